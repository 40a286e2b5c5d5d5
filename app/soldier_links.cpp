// The soldier rules joined to the client: the soldier table's load and text
// steps, the login rows, the battle context's soldier and slot stores, the
// requests the stores and records send, and the reward take's and reward
// names' soldier entries.
#include "soldier_links.h"

#include "combat/global_buff_links.h"
#include "combat/skill_links.h"
#include "combat/util_ability_refresh.h"
#include "frame/battle_mgr.h"
#include "frame/startup_links.h"
#include "frame/table_load_order.h"
#include "frame/text_refresh_order.h"
#include "goods/reward_name_links.h"
#include "goods/reward_take_links.h"
#include "heroes/soldier_buff.h"
#include "heroes/soldier_catalogue.h"
#include "heroes/soldier_connect_mgr.h"
#include "heroes/soldier_equip_connect_mgr.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_local_data.h"
#include "heroes/soldier_mgr.h"
#include "heroes/soldier_mgr_links.h"
#include "heroes/soldier_record_links.h"
#include "heroes/soldier_stat.h"
#include "heroes/soldier_unit.h"
#include "items/equipment_mgr.h"
#include "network/basic_info_steps.h"
#include "network/session.h"
#include "ui/picture_links.h"
#include "units/unit_mgr.h"

namespace client {
namespace {

using namespace ns_unit::soldier;
using ns_soldier_equip::soldier_equip_connect_mgr;
using ns_soldier_equip::soldier_equip_info_mgr;
using ns_soldier_equip::soldier_equip_info_mgr_enemy;
using ns_soldier_equip::soldier_equip_info_mgr_my;

// Registry keys for the soldier part of the basic info. 22 and 25 are actions that clear the
// soldier and slot stores, and 23, 24 and 26 are readers that take fields from the packet. The
// advertisement steps 60 and 61 share this registry, so the numbers must stay distinct across
// both.
constexpr int STEP_RESET_SOLDIERS = 22;
constexpr int STEP_SOLDIER_INVENTORY = 23;
constexpr int STEP_SOLDIERS = 24;
constexpr int STEP_RESET_SLOTS = 25;
constexpr int STEP_SLOTS = 26;

soldier_connect_mgr& connect() { return soldier_connect_mgr::instance(); }
// An index without a row gives an empty string. Reward texts and skill texts both use this
// function, so neither has to handle a null row.
std::string name_of(int32_t in_index) {
  const auto row = local_data::instance().get_data_using_index(in_index);
  return row ? row->name() : std::string();
}

void connect_table() {
  local_data& table = local_data::instance();
  table_load_order::instance().join(table);
  // The captured reference names the table singleton and not a local object, so the closure stays
  // valid after this function returns.
  text_refresh_order::instance().join(text_refresh_order::SOLDIER, [&table] { return table.reset_str(); });
  // Static because the unit manager is given its address: an ordinary local would be gone once
  // this function returned.
  static const soldier_catalogue catalogue;
  ns_unit::unit_mgr::instance().set_catalogue(ns_unit::unit_enum::SOLDIER, &catalogue);
}

void connect_basic_info() {
  ns_game::basic_info_registry& registry = ns_game::basic_info_registry::instance();
  registry.set_action(STEP_RESET_SOLDIERS, [] { soldier_info_mgr_my::instance().reset(); });
  // The registry expects a number, and the soldier retrieves answer with a yes or no, so success
  // is reported as 1 and failure as 0. io_index is passed by reference so that the next reader can
  // go on from where this one stopped.
  registry.set_reader(STEP_SOLDIER_INVENTORY, [](const lib_network::packet* in_fields, int& io_index) {
    return connect().inventory_retrieve(in_fields, io_index) ? 1 : 0;
  });
  registry.set_reader(STEP_SOLDIERS, [](const lib_network::packet* in_fields, int& io_index) {
    return connect().soldier_retrieve(in_fields, io_index) ? 1 : 0;
  });
  registry.set_action(STEP_RESET_SLOTS, [] { soldier_equip_info_mgr_my::instance().reset(); });
  // Unlike the two readers above, the slot retrieve's result is passed on as it is, with no
  // mapping to 1 or 0.
  registry.set_reader(STEP_SLOTS, [](const lib_network::packet* in_fields, int& io_index) {
    return soldier_equip_connect_mgr::instance().equip_retrieve(in_fields, io_index);
  });
}

void connect_stores() {
  // Takes a copy of the battle manager's current store links and changes the four soldier entries.
  // Filling a fresh set instead would clear the stores that other subsystems have joined.
  battle_mgr::store_links stores = battle_mgr::instance().current_store_links();
  // The player's and the enemy's stores are handed out as pointers to their common base, so battle
  // code can read either side in the same way. They are singletons, and the receiver must not
  // delete them.
  stores.soldier_info_mgr_my = []() -> soldier_info_mgr* { return &soldier_info_mgr_my::instance(); };
  stores.soldier_info_mgr_enemy = []() -> soldier_info_mgr* { return &soldier_info_mgr_enemy::instance(); };
  stores.soldier_equip_info_mgr_my = []() -> soldier_equip_info_mgr* { return &soldier_equip_info_mgr_my::instance(); };
  stores.soldier_equip_info_mgr_enemy = []() -> soldier_equip_info_mgr* {
    return &soldier_equip_info_mgr_enemy::instance();
  };
  // The copy takes effect here; entries changed after this line would be lost.
  battle_mgr::instance().set_store_links(stores);
  ns_scene_login::startup_links::instance().repair_soldier_equip_sets = [] {
    soldier_equip_info_mgr_my::instance().check_exception();
  };
}

void connect_requests() {
  soldier_store_links& store = soldier_store_links::instance();
  // The store passes the soldier by reference and the request takes a pointer. The address is that
  // of the caller's object, which is sure to live only as long as the caller keeps it.
  store.send_add = [](const soldier_info& in_soldier, int32_t in_goods_type, int32_t in_goods_index,
                      int64_t in_goods_value, bool in_is_buy, bool in_is_force) {
    return connect().soldier_add(&in_soldier, in_goods_type, in_goods_index, in_goods_value, in_is_buy, in_is_force);
  };
  store.send_exp_add = [](int32_t in_inventory_index, int32_t in_exp, int64_t in_cost, int32_t in_goods_type,
                          int32_t in_goods_index) {
    return connect().exp_add(in_inventory_index, in_exp, in_cost, in_goods_type, in_goods_index);
  };
  // The stores and records do not call soldier_mgr themselves; their refresh events reach it
  // through this entry and event_refresh_item below.
  store.event_inventory_refresh = [] { soldier_mgr::instance().dispatch_inventory_refresh(); };
  soldier_record_links& record = soldier_record_links::instance();
  record.refresh_stat = [](const soldier_stat_request& in_request) { return util_stat::refresh_stat(in_request); };
  record.save_my_store = [] { soldier_info_mgr_my::instance().save(); };
  // The record names both jobs by plain index, and the request wants the soldier enumeration, so
  // the casts sit here. Order matters: the previous job comes first and the next one second, and
  // both have the same type.
  record.send_job_change = [](int32_t in_prev, int32_t in_next, const soldier_info& in_soldier) {
    return connect().job_change(static_cast<soldier_enum::index>(in_prev), static_cast<soldier_enum::index>(in_next),
                                &in_soldier);
  };
  record.send_lock_set = [](int32_t in_inventory_index, bool in_is_lock) {
    return connect().lock_set(in_inventory_index, in_is_lock);
  };
  record.server_error = [](const char* in_reason) { ns_network::session::instance().server_error(in_reason); };
  record.noti_toggle_lock = [](bool in_is_lock) { ns_equipment::equipment_mgr::instance().noti_toggle_lock(in_is_lock); };
  record.event_refresh_item = [](int32_t in_inventory_index) {
    soldier_mgr::instance().dispatch_refresh_item(in_inventory_index);
  };
  record.is_party = [](int32_t in_scene, int32_t in_team, int32_t in_inventory_index) {
    return soldier_mgr::instance().is_party(in_scene, in_team, in_inventory_index);
  };
}

void connect_names() {
  ns_reward::reward_name_links::instance().soldier_name = name_of;
  ns_skill::skill_links::instance().soldier_name = name_of;
  ns_ui::picture_links& pictures = ns_ui::picture_links::instance();
  // The team selects which side's store is searched. An item that is not there gives an empty
  // optional; otherwise its values are copied, so the picture keeps no hold on the store. The team
  // in the record is the one asked for, not one read from the item.
  pictures.owned_soldier = [](int32_t in_team, int32_t in_index) -> std::optional<ns_ui::soldier_record> {
    const auto info =
        soldier_info_mgr::get_info_mgr(static_cast<ns_team::team_enum::team_type>(in_team)).get_item(in_index);
    if (!info) return std::nullopt;
    return ns_ui::soldier_record{info->soldier_index(), info->lv(), info->inventory_index(), in_team, info->is_lock()};
  };
  // The team picks the slot store, and the scene and index are then looked up inside it. All three
  // are plain integers, so an exchanged pair would compile and find the wrong hero.
  pictures.soldier_hero = [](int32_t in_team, int32_t in_scene, int32_t in_index) {
    return soldier_equip_info_mgr::get_info_mgr(in_team).get_hero_index(in_scene, in_index);
  };
}

void connect_rewards() {
  ns_reward::reward_take_links& take = ns_reward::reward_take_links::instance();
  // A reward soldier: no goods index, no cost, not bought.
  take.soldier_add = [](int32_t in_index, bool in_need_save, bool in_is_force) {
    return soldier_info_mgr_my::instance().add_item(static_cast<soldier_enum::index>(in_index), -1, 0, in_need_save,
                                                     in_is_force, false);
  };
  // The count goes along with the question, so a reward of several soldiers can be checked in one
  // call before they are added.
  take.is_soldier_full = [](int32_t in_count) { return soldier_info_mgr_my::instance().is_inventory_max(in_count); };
}

// A soldier's abilities and buffed stats, built by the combat and unit rules.
void connect_stat_rules() {
  soldier_mgr_links& links = soldier_mgr_links::instance();
  // Rebuilds a soldier's abilities in two stages, both given the request's ability_data: first
  // those from the skills in the table row, then the team-wide buffs. A soldier index without a
  // row ends the refresh before anything is touched.
  links.refresh_ability = [](const soldier_stat_request& in_request) {
    const auto row = local_data::instance().get_data_using_index(in_request.soldier_index);
    if (!row) return;
    ns_unit::util_ability_refresh::instance().refresh_ability_using_skill(row->base_stat(), in_request.ability_data,
                                                                          in_request.team, in_request.unit_id);
    // Without this flag the refresh stops after the soldier's own skills, and the team-wide buffs
    // are not asked for.
    if (!in_request.use_global_buff) return;
    ns_unit::unit_mgr::instance().refresh_global_buff_ability(
        in_request.ability_data, in_request.team, ns_unit::unit_enum::SOLDIER, in_request.soldier_index,
        in_request.scene, nullptr, in_request.inventory_index, in_request.battle_unit);
  };
  // Takes the ability data as an input, so a refresh_ability for the same request belongs before
  // it; otherwise the stats are built from older abilities.
  links.refresh_buff_stat = [](const soldier_stat_request& in_request) {
    ns_unit::unit_mgr::instance().refresh_buff_stat(in_request.team, in_request.scene, ns_unit::unit_enum::SOLDIER,
                                                    in_request.soldier_index, in_request.stat,
                                                    in_request.ability_data, true);
  };
  // The team-wide buffs' full rebuild asks the soldiers for their part, forced and without dispatch.
  ns_global_buff::global_buff_links::instance().refresh_soldiers = [](int32_t in_scene, int32_t in_team,
                                                                      bool in_use_unit_id) {
    soldier_mgr::instance().refresh_global_buff(in_scene, in_team, false, true, in_use_unit_id);
  };
}

// The SOLDIER part of the team-wide buffs and the soldier battle unit's factory for the soldier lists.
void connect_battle_unit() {
  // The same link set that connect_stat_rules fills, but different entries, so neither step
  // overwrites the other.
  soldier_mgr_links& links = soldier_mgr_links::instance();
  links.refresh_global_buff = [](int32_t in_scene, int32_t in_team, bool in_need_dispatch, bool in_need_force,
                                 bool in_use_unit_id) {
    return soldier_buff_rules().refresh_global_buff(in_scene, in_team, in_need_dispatch, in_need_force,
                                                    in_use_unit_id);
  };
  // Makes a new factory on every call and passes its ownership to the caller, so soldier lists do
  // not share one.
  links.make_factory = []() -> std::unique_ptr<ns_unit::unit_factory> { return std::make_unique<soldier_factory>(); };
}

}  // namespace

// Joins the soldier rules step by step. The steps mostly store closures that run later, so the
// stores and tables behind them need not be loaded yet. connect_stores is the one that reads an
// existing link set and writes it back, so code that replaces the battle manager's store links
// outright has to run before it.
void connect_soldier_links() {
  connect_table();
  connect_basic_info();
  connect_stores();
  connect_requests();
  connect_names();
  connect_rewards();
  connect_stat_rules();
  connect_battle_unit();
}

}  // namespace client
