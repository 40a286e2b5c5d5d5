/*
 * Gives the battle, skill, popup, party and map code its view of the infinity tower through
 * callback slots, and plugs in the dungeon's basic-info steps. Most readers start from the current
 * floor in the tower's info manager and derive level, monsters, boss state or battle type from it
 * on each call. Slots that return an optional use a floor below 1 to mean there is no tower data.
 * The openers pass map and scene requests on to the tower manager.
 */
#include "tower_links.h"

#include <optional>
#include <vector>

#include "arena/dungeon/dungeon_info_mgr.h"
#include "arena/dungeon/dungeon_startup.h"
#include "arena/tower/infinity_tower_cooltime_mgr.h"
#include "arena/tower/infinity_tower_info_mgr.h"
#include "arena/tower/infinity_tower_mgr.h"
#include "arena/tower/tower_links.h"
#include "arena/tower/screens/tower_screen_templates.h"
#include "battle/frame/battle_frame_links.h"
#include "battle/sides/reserved_mode_links.h"
#include "combat/unit_skill_links.h"
#include "frame/scene_countdown_owners.h"
#include "frame/scene_enum.h"
#include "frame/scene_links.h"
#include "network/basic_info_steps.h"
#include "parties/party_links.h"
#include "parties/party_set_templates.h"
#include "services/mission_enum.h"
#include "services/mission_info_mgr.h"
#include "ui/popup_mgr.h"
#include "world_map/scene_map_links.h"
#include "world_map/stage_select_links.h"
#include "world_map/world_map_links.h"

namespace client {
namespace {

using ns_infinity_tower::infinity_tower_mgr;

infinity_tower_mgr& tower() { return infinity_tower_mgr::instance(); }
int32_t current_floor() { return ns_infinity_tower::infinity_tower_info_mgr::instance().current_lv(); }
// A floor without a monster list gives an empty vector, so callers cannot tell it from a list with
// no entries.
std::vector<int32_t> monsters_of(int32_t in_floor) { return tower().make_monster_index_list(in_floor).value_or(std::vector<int32_t>{}); }

// What the battle scenes, the select popups' widgets and the skills read of the floor.
void connect_floor_readers() {
  // The return type is spelled out because nullopt and the source struct are different types,
  // which a lambda cannot deduce together.
  ns_team::reserved_mode_links::instance().infinity_tower = []() -> std::optional<ns_team::infinity_tower_source> {
    const int32_t floor = current_floor();
    // Floor 0 or below yields no source, so the level and monster lookups run only for floors from
    // 1 up.
    if (floor < 1) return std::nullopt;
    return ns_team::infinity_tower_source{floor, infinity_tower_mgr::get_enemy_lv(floor), monsters_of(floor)};
  };
  ns_unit::unit_skill_links& skills = ns_unit::unit_skill_links::instance();
  skills.infinity_tower_floor = []() -> std::optional<ns_unit::tower_floor_info> {
    const int32_t floor = current_floor();
    if (floor < 1) return std::nullopt;
    // Either kind of boss floor sets the one flag, so the skills cannot tell a big boss from a
    // normal one.
    const bool is_boss = infinity_tower_mgr::is_big_boss_stage(floor) || infinity_tower_mgr::is_normal_boss_stage(floor);
    return ns_unit::tower_floor_info{floor, ns_infinity_tower::infinity_tower_info_mgr::instance().best_lv(), is_boss};
  };
  skills.dungeon_last_played_lv = [](int32_t in_scene_index) {
    return ns_dungeon::dungeon_info_mgr::instance().get_last_play_lv(in_scene_index);
  };
  map::stage_select::stage_select_links& select = map::stage_select::stage_select_links::instance();
  // Hands out the raw floor without the check for 1 used by the optional readers, so a value below
  // 1 reaches the caller as it is.
  select.infinity_tower_floor = current_floor;
  select.infinity_tower_battle_type = [](int32_t in_floor) {
    return static_cast<int32_t>(infinity_tower_mgr::get_battle_type(in_floor));
  };
  // No floor is passed in: the name comes from the tower manager's own state.
  select.infinity_tower_str_name_with_floor = [] { return tower().str_name_lv(); };
  select.infinity_tower_monster_list = monsters_of;
  ns_scene_ingame::battle_frame_links::instance().infinity_tower_banner =
      []() -> std::optional<ns_scene_ingame::stage_banner> {
    const int32_t floor = current_floor();
    if (floor < 1) return std::nullopt;
    // Name and battle type come from the same calls as the select popup's slots, so both screens
    // describe a given floor alike.
    return ns_scene_ingame::stage_banner{tower().str_name_lv(),
                                         static_cast<int32_t>(infinity_tower_mgr::get_battle_type(floor))};
  };
}

// The world map's ways in: its tower node and HUD button, the way back from the tower scene.
void connect_openers() {
  ns_scene_map::scene_map_links& map = ns_scene_map::scene_map_links::instance();
  map.infinity_tower_check_enable = [] { return tower().is_play_enable(true); };
  map.infinity_tower_show_select_popup = [] { tower().show_select_popup(); };
  ns_scene::scene_links::instance().is_infinity_tower_select_shown = [] {
    return ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::INFINITY_TOWER_SELECT);
  };
  ns_party::party_links::instance().is_infinity_tower_locked = [](int32_t in_scene) {
    // Only the tower scene can be locked here. For another scene the left side is false, the tower
    // is not asked, and the answer is false.
    return in_scene == ns_scene::scene_enum::INFINITY_TOWER && !tower().is_play_enable(false);
  };
  map::world_map_links::instance().set_infinity_tower_stage_index = [](int32_t in_stage_index) {
    tower().set_stage_index(in_stage_index);
  };
}

}  // namespace

// Called once at startup. Besides the links it gives the mission store the tower's clear value and
// registers the cooltime timer's stop with the scene countdowns, so that timer can be ended from
// outside the tower.
void connect_tower_links() {
  connect_floor_readers();
  connect_openers();
  ns_infinity_tower::tower_links::instance().mission_clear = [](int32_t in_value) {
    ns_mission::mission::mission_info_mgr::instance().set_value(
        ns_mission::mission::mission_enum::INFINITY_TOWER_CLEAR, in_value);
  };
  ns_scene::scene_countdown_owners::instance().set_stop(ns_scene::scene_countdown_owners::INFINITY_TOWER_COOLTIME, [] {
    ns_infinity_tower::infinity_tower_cooltime_mgr::instance().stop_timer();
  });
  ns_dungeon::plug_basic_info(ns_game::basic_info_registry::instance());
  // The select popup's PARTY part is the formation editor.
  ns_infinity_tower::set_party_part_builder([](engine::game_object& io_party) {
    // Uses the same builder and GENERAL kind as the stage select popup, so a change to that editor
    // kind shows in both popups.
    map::stage_select::party_set::build_party_set_template(io_party,
                                                           map::stage_select::party_set::editor_kind::GENERAL);
  });
  ns_infinity_tower::register_tower_screen_templates();
}

}  // namespace client
