/*
 * Lets the login sequence, the hero, soldier, tactics and chemistry code, the pictures and the
 * world map reach the party and soldier stores through function slots. connect_party_links runs
 * the fillers once; after that each slot looks up its singleton and the wanted set when it is
 * called, so answers follow the store's present state and nothing is cached here. Teams and scenes
 * cross these links as plain integers, and a team number is cast to team_enum::team_type to choose
 * that side's store. A set that does not exist is reported as nullopt, false or a null pointer,
 * depending on the link, so callers must check before reading.
 */
#include "party_links.h"

#include <memory>
#include <optional>
#include <vector>

#include "abilities/chemistry_links.h"
#include "combat/global_buff_mgr.h"
#include "abilities/tactics_links.h"
#include "frame/startup_links.h"
#include "hero_screens/sort_hero.h"
#include "heroes/hero_links.h"
#include "heroes/soldier_equip_connect_mgr.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr.h"
#include "heroes/soldier_mgr_links.h"
#include "items/equipment_mgr.h"
#include "parties/equipment_party_utils.h"
#include "network/basic_info_steps.h"
#include "parties/party_connect_mgr.h"
#include "parties/party_info_mgr.h"
#include "parties/party_links.h"
#include "parties/party_manage_templates.h"
#include "parties/party_replace_templates.h"
#include "parties/party_mgr.h"
#include "parties/party_popup_templates.h"
#include "parties/party_set_links.h"
#include "parties/party_warning_links.h"
#include "parties/party_total_mgr.h"
#include "ui/picture_links.h"
#include "ui/ui_input_links.h"
#include "units/unit_mgr.h"
#include "world_map/holly_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/map_mgr_links.h"
#include "world_map/scene_map_links.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_select.h"
#include "world_map/stage_exp_data.h"

namespace client {

namespace {

using ns_party::party_info_mgr;
using ns_party::party_info_mgr_my;
using ns_team::team_enum;

// Step 16 empties the player's store, and the readers numbered 17 to 19 bring in the parties, the
// jokers and the sets. parties is itself a reference to the singleton, so the by-reference
// captures stay bound to that object after this function has returned; a local object captured the
// same way would be gone.
void plug_login_steps() {
  ns_game::basic_info_registry& steps = ns_game::basic_info_registry::instance();
  const auto& parties = ns_party::party_connect_mgr::instance();
  steps.set_action(16, [] { party_info_mgr_my::instance().reset(); });
  steps.set_reader(17, [&parties](const lib_network::packet* f, int& i) { return parties.party_retrieve(f, i); });
  steps.set_reader(18, [&parties](const lib_network::packet* f, int& i) { return parties.joker_retrieve(f, i); });
  steps.set_reader(19, [&parties](const lib_network::packet* f, int& i) { return parties.set_retrieve(f, i); });
  ns_scene_login::startup_links::instance().repair_party_sets = [] { party_info_mgr_my::instance().check_exception(); };
}

// A set as chemistry reads it: every party slot in order with its hero.
ns_chemistry::party_view view_of(const ns_party::party_info_abstract& in_set) {
  // The view holds copied values and no pointer into the set, so it does not follow later changes
  // to the party. Slots keep the order of party_index_list: slot 0 with hero 12 and slot 1 with
  // hero 7 become {0, 12} and {1, 7}. Jokers are not part of it.
  ns_chemistry::party_view view;
  view.is_party_full = in_set.is_party_full();
  view.set_index = in_set.set_index();
  for (int32_t slot : in_set.party_index_list()) view.slots.push_back({slot, in_set.get_party_hero_index(slot)});
  return view;
}

void fill_chemistry_links() {
  auto& chemistry = ns_chemistry::chemistry_links::instance();
  // The total manager looks the set up by team, scene, stage and set together. nullopt says that
  // there is no such set, which chemistry can tell apart from a set that exists but is not full.
  chemistry.party_of = [](int32_t in_team, int32_t in_scene, int32_t in_stage, int32_t in_set) {
    const auto* set = ns_party::party_total_mgr::instance().get_party_info(static_cast<team_enum::team_type>(in_team),
                                                                          in_scene, in_stage, in_set);
    return set ? std::optional(view_of(*set)) : std::nullopt;
  };
  chemistry.current_set_index = [](int32_t in_team, int32_t in_scene) -> std::optional<int32_t> {
    return party_info_mgr::get_info_mgr(static_cast<team_enum::team_type>(in_team)).get_current_set_index(in_scene);
  };
}

void fill_hero_links() {
  auto& heroes = ns_unit::hero::hero_links::instance();
  // True for the player's and the enemy's team and false for other numbers. Hero code can ask this
  // before it goes through is_party, which casts the team number straight to a store.
  heroes.has_party_store = [](int32_t in_team) { return in_team == team_enum::MY_TEAM || in_team == team_enum::ENEMY_TEAM; };
  // The link carries no set index, so -1 is passed in its place; party_place below is the one that
  // asks about a particular set.
  heroes.is_party = [](int32_t in_team, int32_t in_scene, int32_t in_hero) {
    return party_info_mgr::get_info_mgr(static_cast<team_enum::team_type>(in_team)).is_party(in_scene, -1, in_hero);
  };
  heroes.current_set = [](int32_t in_scene) { return party_info_mgr_my::instance().get_current_set_index(in_scene); };
  // Reads the player's store only. The party is asked first, so a hero found both in the party and
  // among the jokers is reported as PARTY; NONE is left for a hero in neither.
  heroes.party_place = [](int32_t in_scene, int32_t in_set, int32_t in_hero) {
    using place = ns_unit::hero::hero_party_place;
    const party_info_mgr& store = party_info_mgr_my::instance();
    if (store.is_party(in_scene, in_set, in_hero)) return place::PARTY;
    return store.is_joker(in_scene, in_set, in_hero) ? place::JOKER : place::NONE;
  };
}

void fill_ui_links() {
  auto& pictures = ns_ui::picture_links::instance();
  // Unlike party_place, these two picture questions take a team, so they can be asked about either
  // side. Party and joker are separate questions here, and a caller that wants to show both marks
  // has to ask both.
  pictures.is_party = [](int32_t in_team, int32_t in_scene, int32_t in_hero) {
    return party_info_mgr::get_info_mgr(static_cast<team_enum::team_type>(in_team)).is_party(in_scene, -1, in_hero);
  };
  pictures.is_joker = [](int32_t in_team, int32_t in_scene, int32_t in_hero) {
    return party_info_mgr::get_info_mgr(static_cast<team_enum::team_type>(in_team)).is_joker(in_scene, -1, in_hero);
  };
  ns_ui::input_links::instance().dispatch_party_equip_cancel = [] {
    return ns_party::party_mgr::instance().dispatch_party_equip_cancel();
  };
}

// The party warning's party line opens the stage select popup on its party view.
void fill_warning_links() {
  ns_party::warning::party_warning_links::instance().show_stage_select = [](int32_t in_stage) {
    map::map_mgr::instance().show_stage_select(in_stage, map::stage_select::stage_select::PARTY, -1, false);
  };
}

void fill_world_map_links() {
  // One hero entry per party slot, in slot order and without filtering, so the list is as long as
  // party_index_list. Whatever the set answers for an unfilled slot is passed on, and jokers are
  // left out. A missing set gives nullopt rather than an empty list.
  ns_tactics::tactics_links::instance().party_heroes = [](int in_scene) -> std::optional<std::vector<int>> {
    const auto* set = party_info_mgr_my::instance().get_party_info(in_scene, -1);
    if (!set) return std::nullopt;
    std::vector<int> heroes;
    for (int32_t slot : set->party_index_list()) heroes.push_back(set->get_party_hero_index(slot));
    return heroes;
  };
  ns_party::party_links::instance().str_stage_name = [](int32_t in_stage) {
    return map::map_mgr::instance().str_stage_name(in_stage);
  };
  // The party manager hands out the experience and reports who gained what; this link only copies
  // that report into the record type the map side uses, keeping heroes and soldiers in separate
  // lists.
  map::map_mgr_links::instance().party_add_exp = [](int32_t in_scene, int32_t in_exp) {
    const auto gains = ns_party::party_mgr::instance().add_exp(in_scene, in_exp);
    // The empty pointer is written with its full type because both returns of the lambda must
    // deduce the same type; a bare nullptr here would not compile.
    if (!gains) return std::shared_ptr<map::stage_exp_data>();
    auto record = std::make_shared<map::stage_exp_data>();
    for (const auto& [hero, exp] : gains->heroes) record->add_hero_list(hero, exp);
    for (const auto& [soldier, exp] : gains->soldiers) record->add_soldier_list(soldier, exp);
    return record;
  };
  auto& scene_map = ns_scene_map::scene_map_links::instance();
  scene_map.party_hero_highest_lv = [] { return party_info_mgr_my::instance().find_hero_highest_lv(-1, -1); };
  scene_map.party_show_manage = [](int32_t in_scene) { ns_party::party_mgr::instance().show_manage(in_scene, -1); };
}

// The player's soldier slots as the party load and experience read them.
void fill_soldier_slot_links(ns_party::party_links& io_links) {
  using ns_soldier_equip::soldier_equip_info_mgr_my;
  // Each entry joins the slot, the inventory index of the soldier in it and its position type. A
  // hero without an equip record gives an empty list, the same answer as a record with no slots.
  io_links.soldier_slots = [](int32_t in_scene, int32_t in_hero) {
    std::vector<ns_party::party_links::soldier_slot> slots;
    const auto* record = soldier_equip_info_mgr_my::instance().get_equip_info(in_scene, in_hero, false);
    if (!record) return slots;
    for (int32_t slot : record->index_list())
      slots.push_back({slot, record->get_inventory_index(slot), record->get_pos_type(slot)});
    return slots;
  };
  // The reverse of soldier_slots: it goes from a soldier's inventory index to the hero index
  // recorded for it in that scene.
  io_links.soldier_holder = [](int32_t in_scene, int32_t in_inventory_index) {
    return soldier_equip_info_mgr_my::instance().get_hero_index(in_scene, in_inventory_index);
  };
  // Clears the player's soldier records of one scene only; other scenes are not named in the call.
  // soldier_retrieve below is the link that reads records from a packet, with the field index
  // passed by reference so that reading can go on from where it stopped.
  io_links.soldier_reset_scene = [](int32_t in_scene) { soldier_equip_info_mgr_my::instance().reset_item(in_scene); };
  io_links.soldier_retrieve = [](const lib_network::packet* in_fields, int& io_index) {
    return ns_soldier_equip::soldier_equip_connect_mgr::instance().equip_retrieve(in_fields, io_index);
  };
}

void fill_soldier_links() {
  using ns_unit::soldier::soldier_info_mgr_my;
  using ns_unit::soldier::soldier_mgr;
  ns_party::party_links& links = ns_party::party_links::instance();
  fill_soldier_slot_links(links);
  // A battle's experience: no cost, save or request per soldier.
  links.soldier_add_exp = [](int32_t in_inventory_index, int32_t in_exp) {
    return soldier_info_mgr_my::instance().add_exp(in_inventory_index, in_exp, 0, false, -1, -1, false);
  };
  // The add above is told not to save, so gains stay unsaved until this is called. Experience for
  // five soldiers takes five adds and then one save.
  links.soldier_save = [] { soldier_info_mgr_my::instance().save(); };
  links.soldier_refresh_global_buff = [](int32_t in_scene, int32_t in_team) {
    soldier_mgr::instance().refresh_global_buff(in_scene, in_team, false, true, false);
  };
  links.soldier_check_warning = [](int32_t in_scene, int32_t in_stage) {
    return soldier_mgr::instance().check_warning(in_scene, in_stage);
  };
}

// The soldiers' view of a side's current party set.
void fill_soldier_party_links() {
  auto& soldiers = ns_unit::soldier::soldier_mgr_links::instance();
  // Heroes are appended to out_heroes, which is not cleared first, so the caller should pass in an
  // empty one; a reused object would keep the earlier heroes as well. When the side has no set the
  // answer is false and out_heroes is left untouched.
  soldiers.current_party = [](int32_t in_scene, int32_t in_team, ns_unit::soldier::soldier_party_heroes& out_heroes) {
    const auto* set =
        party_info_mgr::get_info_mgr(static_cast<team_enum::team_type>(in_team)).get_party_info(in_scene, -1);
    if (!set) return false;
    for (int32_t slot : set->party_index_list()) out_heroes.party.push_back(set->get_party_hero_index(slot));
    for (int32_t slot : set->joker_index_list()) out_heroes.joker.push_back(set->get_joker_hero_index(slot));
    return true;
  };
  // The scene comes first and the team second here, while the hero and picture links of the same
  // name take the team first. All of these are int32_t, so swapped arguments would compile and
  // quietly ask about the wrong side.
  soldiers.is_party = [](int32_t in_scene, int32_t in_team, int32_t in_hero) {
    return party_info_mgr::get_info_mgr(static_cast<team_enum::team_type>(in_team)).is_party(in_scene, -1, in_hero);
  };
}

// The worn items' part of the team-wide buffs, made by a hero.
void fill_team_buff_links() {
  using ns_global_buff::global_buff_mgr;
  ns_party::party_links& links = ns_party::party_links::instance();
  // Takes team, scene and part in that order, while add_global_buff below starts with scene and
  // part and has the team after the ability. Check the order at each call, as the compiler cannot
  // tell these integers apart.
  links.reset_global_part = [](int32_t in_team, int32_t in_scene, int32_t in_part) {
    global_buff_mgr::instance().reset_part(in_team, in_scene, in_part);
  };
  links.add_global_buff = [](int32_t in_scene, int32_t in_part, const ns_ability::ability_stat_data& in_ability,
                             int32_t in_team, int32_t in_maker_unit_id, int32_t in_hero_index) {
    // The braces build the record of who made the buff. Its unit kind is fixed to HERO, since this
    // link is for items worn by heroes; the team, unit id and hero index come from the caller. The
    // ability goes on by address, without a copy being made here.
    global_buff_mgr::instance().add(in_scene, in_part, &in_ability,
                                    {in_team, in_maker_unit_id, ns_unit::unit_enum::HERO, in_hero_index, -1});
  };
  links.dispatch_refresh_stat = [] { ns_unit::unit_mgr::instance().dispatch_refresh_stat(-1); };
  links.reset_did_refresh_stat = [] { ns_unit::unit_mgr::instance().reset_did_refresh_stat(); };
}

// The formation editor asks the stage table whether a stage exists and
// sorts its hero lists with the hero screens' chooser; the world map's and
// the modes' widgets fill the rest when they are built.
void fill_editor_links() {
  auto& links = map::stage_select::party_set::party_set_links::instance();
  // Reduces the table lookup to yes or no, so the editor's link does not have to carry the stage
  // row's type.
  links.has_stage = [](int32_t in_stage) { return map::stage_data_mgr::instance().get_item(in_stage) != nullptr; };
  links.make_hero_sort = &ns_hero_ui::sort_hero::make;
}

// The scene chooser leaves out a special place (the arena) whose world-map
// stage is not cleared; the party popups' templates.
void fill_party_popup_links() {
  // Both conditions must hold for a lock. A scene without special-place data is never locked, and
  // because that test stands first, check_clear_prev_stage is not asked about such scenes at all.
  // A special place whose stage is cleared answers false too.
  ns_party::party_links::instance().is_special_place_locked = [](int32_t in_scene) {
    const auto scene = static_cast<ns_scene::scene_enum::index>(in_scene);
    const ns_holly::holly_mgr& places = ns_holly::holly_mgr::instance();
    return places.get_data(scene) != nullptr && !places.check_clear_prev_stage(scene, false);
  };
  ns_party::register_party_manage_templates();
  ns_party::relace::register_party_replace_templates();
}

}  // namespace

// The slots of ns_party::party_links are spread over four of these fillers: world map, soldiers,
// team buffs and party popups. Each assigns different slots, so their order among themselves does
// not matter, but a slot assigned in two of them would keep only the later function.
void connect_party_links() {
  plug_login_steps();
  ns_equipment::equipment_mgr::instance().set_utils(ns_equipment::make_party_equipment_utils());
  fill_chemistry_links();
  fill_hero_links();
  fill_ui_links();
  fill_world_map_links();
  fill_soldier_links();
  fill_soldier_party_links();
  fill_team_buff_links();
  fill_editor_links();
  fill_party_popup_links();
  fill_warning_links();
  ns_party::register_party_popup_templates();
}

}  // namespace client
