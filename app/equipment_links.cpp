// The equipment subsystem joined to the client: its ten tables' load steps
// and two text steps, the login lists (steps 36 to 41), the free-ticket
// announcement, and the equipment entries that the pictures, the reward
// take, the reward names and overviews and the unit stats left open.
#include "equipment_links.h"

#include <any>
#include <memory>

#include "combat/hurt_links.h"
#include "frame/table_load_order.h"
#include "frame/text_refresh_order.h"
#include "abilities/ability_links.h"
#include "goods/goods_store_links.h"
#include "goods/reward_name_links.h"
#include "goods/reward_overview_links.h"
#include "goods/reward_take_links.h"
#include "items/equipment_base_data.h"
#include "items/equipment_connect_mgr.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "items/equipment_tables.h"
#include "network/basic_info_steps.h"
#include "ui/picture_links.h"
#include "units/unit_links.h"

namespace ns_equipment {
class equipment_info;
}

namespace client {
namespace {

using ns_equipment::equipment_mgr;

// 36 and 41 are registered as actions that take no packet, 37 to 40 as readers that take the
// packet and a running field index.
constexpr int STEP_RESET = 36;
constexpr int STEP_SLOTS = 37;
constexpr int STEP_ITEMS = 38;
constexpr int STEP_STATS = 39;
constexpr int STEP_ABILITIES = 40;
constexpr int STEP_AFTER_LOAD = 41;

ns_equipment::equipment_info_mgr& my_store() { return ns_equipment::equipment_info_mgr_my::instance(); }
ns_equipment::equipment_connect_mgr& connect() { return ns_equipment::equipment_connect_mgr::instance(); }

// Joins the tables to the load order at once, touching their instances now. The base and set
// tables are joined a second time, to the text refresh order, because their strings have a
// reset_str() that can run apart from loading.
void join_tables() {
  table_load_order& order = table_load_order::instance();
  order.join(ns_equipment::local_ability_data::instance());
  order.join(ns_equipment::local_stat_weapon_data::instance());
  order.join(ns_equipment::local_stat_shield_data::instance());
  order.join(ns_equipment::local_stat_ring_data::instance());
  order.join(ns_equipment::local_stat_necklace_data::instance());
  order.join(ns_equipment::local_base_data::instance());
  order.join(ns_equipment::local_data::instance());
  order.join(ns_equipment::local_set_data::instance());
  order.join(ns_equipment::local_deck_data::instance());
  order.join(ns_equipment::local_hidden_data::instance());
  text_refresh_order::instance().join(text_refresh_order::EQUIPMENT_BASE,
                                      [] { return ns_equipment::local_base_data::instance().reset_str(); });
  text_refresh_order::instance().join(text_refresh_order::EQUIPMENT_SET,
                                      [] { return ns_equipment::local_set_data::instance().reset_str(); });
}

void connect_basic_info() {
  ns_game::basic_info_registry& registry = ns_game::basic_info_registry::instance();
  registry.set_action(STEP_RESET, [] { my_store().reset_items(); });
  registry.set_reader(STEP_SLOTS, [](const lib_network::packet* in_fields, int& io_index) {
    // The result becomes 1 or 0 here and in the three readers below. io_index goes on by
    // reference, which lets the retrieve call move it past the fields it has read.
    return connect().inventory_retrieve(in_fields, io_index) ? 1 : 0;
  });
  registry.set_reader(STEP_ITEMS, [](const lib_network::packet* in_fields, int& io_index) {
    return connect().equipment_retrieve(in_fields, io_index) ? 1 : 0;
  });
  registry.set_reader(STEP_STATS, [](const lib_network::packet* in_fields, int& io_index) {
    return connect().equipment_stat_retrieve(in_fields, io_index) ? 1 : 0;
  });
  registry.set_reader(STEP_ABILITIES, [](const lib_network::packet* in_fields, int& io_index) {
    return connect().equipment_ability_retrieve(in_fields, io_index) ? 1 : 0;
  });
  registry.set_action(STEP_AFTER_LOAD, [] { my_store().set_after_load(); });
}

// Copies the fields into a record of its own, so the pictures hold no pointer into the store and a
// record does not follow later changes of the item. An inventory index without an item gives an
// empty optional.
std::optional<ns_ui::equipment_record> record_of(int32_t in_team, int32_t in_inventory_index) {
  const auto item =
      ns_equipment::equipment_info_mgr::get_info_mgr(in_team).get_info_using_inventory_index(in_inventory_index);
  if (!item) return std::nullopt;
  ns_ui::equipment_record record;
  record.base_index = item->base_index();
  record.grade = item->grade();
  record.name = item->name();
  record.reinforcement_lv = item->reinforcement_lv();
  record.inventory_index = item->inventory_index();
  record.is_hidden = item->is_hidden();
  record.is_lock = item->is_lock();
  return record;
}

void connect_pictures() {
  ns_ui::picture_links& pictures = ns_ui::picture_links::instance();
  pictures.equipment_pic = [](int32_t in_base_index) { return equipment_mgr::instance().get_pic(in_base_index); };
  pictures.owned_equipment = record_of;
  // Takes an equipment index, not a base index: the row found gives the base index, which
  // equipment_base_data can then turn into a name. For example, if index 12 has a row with base
  // index 3 and grade 2, the answer is {3, 2}.
  pictures.equipment_data = [](int32_t in_equipment_index) -> std::optional<ns_ui::equipment_row> {
    const auto row = equipment_mgr::instance().get_data(in_equipment_index);
    if (!row) return std::nullopt;
    return ns_ui::equipment_row{row->base_index(), row->grade()};
  };
  pictures.equipment_base_data = [](int32_t in_base_index) -> std::optional<ns_ui::equipment_base_row> {
    const auto base = equipment_mgr::instance().get_base_data(in_base_index);
    if (!base) return std::nullopt;
    return ns_ui::equipment_base_row{base->index(), base->name()};
  };
  pictures.slot_symbol_pic = [](int32_t in_type, int32_t in_sub_type) {
    return equipment_mgr::get_pic_slot_symbol(in_type, in_sub_type);
  };
}

// An equipment object in the reward's payload: a shared item or a pointer to one.
const ns_equipment::equipment_info* item_in(const std::any& in_object) {
  // any_cast on a pointer gives null instead of throwing and matches only the exact type, so the
  // two forms are tried in turn. A shared pointer to a const item, or a raw pointer to a non-const
  // one, is not recognised. The result is borrowed: nothing here extends the item's life.
  if (const auto* shared = std::any_cast<std::shared_ptr<ns_equipment::equipment_info>>(&in_object))
    return shared->get();
  if (const auto* raw = std::any_cast<const ns_equipment::equipment_info*>(&in_object)) return *raw;
  return nullptr;
}

void connect_reward_take() {
  ns_reward::reward_take_links& take = ns_reward::reward_take_links::instance();
  take.equipment_add_copy = [](const std::any& in_object, bool in_need_save, bool in_is_force,
                               bool in_is_send_server) -> std::optional<int32_t> {
    const ns_equipment::equipment_info* item = item_in(in_object);
    // An empty optional means there was no equipment in the payload, which a caller can tell apart
    // from any number add_item() returns. A shared pointer that holds null ends here too.
    if (item == nullptr) return std::nullopt;
    return my_store().add_item(item, in_need_save, in_is_force, in_is_send_server);
  };
  take.equipment_make_add = [](int32_t in_index, bool in_need_save, bool in_is_force, bool in_is_send_server) {
    const auto row = equipment_mgr::instance().get_data(in_index);
    return my_store().add_item(row.get(), in_need_save, in_is_force, in_is_send_server);
  };
  // The two flags change places: this slot takes force before save, add_item_hidden() save before
  // force. A call with (7, true, false) reaches the store as (7, false, true), which is force
  // without save both times.
  take.equipment_hidden_add = [](int32_t in_hidden_index, bool in_is_force, bool in_need_save) {
    return my_store().add_item_hidden(in_hidden_index, in_need_save, in_is_force);
  };
  take.equipment_hidden_list = [](int32_t in_type) {
    return ns_equipment::local_hidden_data::instance().get_index_list_using_type(in_type);
  };
  // Goes from an owned item to its hidden row: the item's base index for hidden finds the row,
  // whose own index is the answer. -1 covers three cases: no item at that inventory index, an item
  // that is not hidden, and no matching row.
  take.equipment_hidden_index_of_item = [](int32_t in_inventory_index) -> int32_t {
    const auto item = my_store().get_info_using_inventory_index(in_inventory_index);
    if (!item || !item->is_hidden()) return -1;
    const auto hidden = equipment_mgr::instance().get_hidden_data_using_base_index(item->base_index_for_hidden());
    return hidden ? hidden->index() : -1;
  };
  take.is_equipment_full = [](int32_t in_count) {
    return equipment_mgr::instance().check_inventory_max(in_count, false) == 1;
  };
}

void connect_reward_names() {
  ns_reward::reward_name_links& names = ns_reward::reward_name_links::instance();
  names.equipment_type_name = [](int32_t in_type) { return equipment_mgr::instance().str_equipment(in_type); };
  // Looks up by equipment index, while equipment_base_name below looks up by base index; mixing
  // the two keys could name another item or none. Both give an empty string when no row is found.
  names.equipment_name = [](int32_t in_equipment_index) {
    const auto base = equipment_mgr::instance().get_base_data_using_index(in_equipment_index);
    return base ? base->name() : std::string();
  };
  names.equipment_base_name = [](int32_t in_base_index) {
    const auto base = equipment_mgr::instance().get_base_data(in_base_index);
    return base ? base->name() : std::string();
  };
  // The pick type is first turned into a grade, and the grade picks the symbol.
  names.equipment_free_symbol = [](int32_t in_pick_type) {
    return equipment_mgr::get_pic_symbol(equipment_mgr::get_grade(in_pick_type));
  };
  names.hidden_base_equipment = [](int32_t in_hidden_index) {
    const auto hidden = equipment_mgr::instance().get_hidden_data(in_hidden_index);
    return hidden ? hidden->base_index() : -1;
  };
  ns_reward::reward_overview_links& overviews = ns_reward::reward_overview_links::instance();
  // The manager's answer is compared with 1, so any other value becomes false, here and in the
  // three slots below.
  overviews.show_equipment = [](int32_t in_index) { return equipment_mgr::instance().show_overview(in_index) == 1; };
  overviews.show_equipment_free = [](int32_t in_pick_type) {
    return equipment_mgr::instance().show_pick_free(in_pick_type) == 1;
  };
  overviews.show_equipment_hidden = [](int32_t in_base_index, int32_t in_inventory_index) {
    return equipment_mgr::instance().show_overview_hidden(in_base_index, in_inventory_index) == 1;
  };
  // Fixed to the player's own team, so an inventory index of the other side is not looked up
  // through this slot.
  overviews.show_equipment_have = [](int32_t in_inventory_index) {
    return equipment_mgr::instance().show_overview_have(in_inventory_index, ns_team::team_enum::MY_TEAM, true) == 1;
  };
}

void connect_open_links() {
  ns_goods::goods_store_links::instance().equipment_free_refresh = [](int32_t in_pick_type) {
    equipment_mgr::instance().dispatch_refresh_free(in_pick_type);
  };
  ns_unit::unit_links::instance().equipment_stats = [](const ns_equipment::equipment_info& in_item,
                                                       int32_t in_hero_index) {
    return equipment_mgr::instance().stat_include_reinforcement_list(&in_item, in_hero_index);
  };
}

}  // namespace

// The tables are joined at once, while in the slots the managers are looked up when a slot is
// called, so the connect calls here do not use one another's results.
void connect_equipment_links() {
  join_tables();
  connect_basic_info();
  connect_pictures();
  connect_reward_take();
  connect_reward_names();
  connect_open_links();
  // A card's or a soldier's lock shows the equipment's notice.
  ns_ability::ability_links::instance().show_lock_notice = [](bool in_is_lock) {
    ns_equipment::equipment_mgr::instance().noti_toggle_lock(in_is_lock);
  };
  // Takes the hero index alone, with no team, unlike owned_equipment, which asks for one.
  ns_unit::hurt_links::instance().weapon_sub_type = [](int32_t in_hero_index) {
    return equipment_mgr::instance().get_weapon_sub_type(in_hero_index);
  };
}

}  // namespace client
