/*
 * Fills the callback slots through which the map, party, battle, reward and login code reach the
 * dungeons. Connecting stores callbacks and registers the select templates; the dungeon managers
 * are looked up when a callback runs, so the callbacks hold no pointer to them. Small helpers
 * shared by several slots keep their answers alike, such as the last played level behind both a
 * dungeon's name and its battle source. Where a data row is looked up here, an unknown dungeon
 * comes back as -1, an empty list or an empty optional.
 */
#include "dungeon_links.h"

#include <optional>
#include <string>
#include <vector>

#include "arena/dungeon/dungeon_connect_mgr.h"
#include "arena/dungeon/dungeon_info_mgr.h"
#include "arena/dungeon/dungeon_key_cooltime_mgr.h"
#include "arena/dungeon/dungeon_links.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "arena/dungeon/dungeon_progress_links.h"
#include "arena/modes/mode_scene.h"
#include "arena/dungeon/screens/dungeon_select_list.h"
#include "arena/dungeon/screens/dungeon_select_templates.h"
#include "battle/frame/battle_frame_links.h"
#include "battle/sides/reserved_mode_links.h"
#include "battle/stage_battle/stage_result_links.h"
#include "engine/game_object.h"
#include "frame/scene_countdown_owners.h"
#include "frame/scene_links.h"
#include "frame/text_refresh_order.h"
#include "goods/goods_store_links.h"
#include "goods/reward_overview_links.h"
#include "network/basic_info_steps.h"
#include "parties/party_links.h"
#include "parties/party_set_links.h"
#include "parties/party_warning_links.h"
#include "services/mission_daily_info_mgr.h"
#include "services/mission_enum.h"
#include "ui/popup_mgr.h"
#include "world_map/scene_map_links.h"
#include "world_map/stage_select_links.h"
#include "world_map/world_map_links.h"

namespace client {
namespace {

using ns_dungeon::dungeon_mgr;

dungeon_mgr& dungeons() { return dungeon_mgr::instance(); }
ns_dungeon::dungeon_connect_mgr& requests() { return ns_dungeon::dungeon_connect_mgr::instance(); }
int32_t last_played_lv(int32_t in_scene) { return ns_dungeon::dungeon_info_mgr::instance().get_last_play_lv(in_scene); }
// Stage select and the battle banner both use this, so they show the same name and level.
std::string name_with_last_lv(int32_t in_scene) { return dungeons().str_name_with_lv(in_scene, last_played_lv(in_scene)); }
int32_t battle_type_of(int32_t in_scene) {
  const ns_dungeon::dungeon_data* data = dungeons().get_data(in_scene);
  return data ? static_cast<int32_t>(data->battle_type()) : -1;
}
bool open_select(int32_t in_scene) { return dungeons().show_select_popup(in_scene); }

template <class List>
List copy_of(const List* in_list) {
  // A null list turns into an empty one, so callers can loop without a test. The caller owns the
  // returned list, though pointer entries in it still lead to the same objects.
  return in_list ? *in_list : List{};
}

// Requests, login rows, countdowns, texts and the daily mission.
void connect_requests() {
  ns_dungeon::dungeon_progress_links& progress = ns_dungeon::dungeon_progress_links::instance();
  progress.cooltime_sub = [](int32_t in_scene) { return requests().cooltime_sub(in_scene); };
  progress.dungeon_refresh = [] { return requests().dungeon_refresh(); };
  ns_goods::goods_store_links::instance().dungeon_key_refresh = [] { dungeons().dispatch_key_refresh(); };
  // The field index is passed on by reference, so dungeon_retrieve() can move it past what it has
  // read.
  ns_game::basic_info_registry::instance().set_reader(
      15, [](const lib_network::packet* f, int& i) { return requests().dungeon_retrieve(f, i); });
  ns_scene::scene_countdown_owners::instance().set_stop(ns_scene::scene_countdown_owners::DUNGEON_KEY_RESET, [] {
    ns_dungeon::dungeon_key_cooltime_mgr::instance().stop_timer();
  });
  text_refresh_order::instance().join(text_refresh_order::DUNGEON, [] { return dungeons().reset_str(); });
  // Adds to the daily mission's value instead of setting it, so in_value is an increase, not a new
  // total.
  ns_dungeon::dungeon_links::instance().mission_daily_play = [](int32_t in_value) {
    ns_mission::daily::mission_daily_info_mgr::instance().add_value(ns_mission::daily::mission_daily_enum::DUNGEON_PLAY,
                                                                   in_value);
  };
}

// What the world map, its scene and the stage select widgets read of a dungeon.
void connect_map_readers() {
  map::world_map_links::instance().set_dungeon_stage_index = [](int32_t in_scene, int32_t in_stage) {
    dungeons().set_stage_index(in_scene, in_stage);
  };
  ns_scene_map::scene_map_links& scene_map = ns_scene_map::scene_map_links::instance();
  scene_map.dungeon_index_list = [] { return dungeons().get_index_list(); };
  // The reverse of dungeon_stage_index: from a stage to its dungeon, or -1 when no dungeon is
  // found for that stage.
  scene_map.dungeon_scene_of_stage = [](int32_t in_stage) {
    const ns_dungeon::dungeon_data* data = dungeons().get_data_using_stage_index(in_stage);
    return data ? data->dungeon_index() : -1;
  };
  scene_map.dungeon_stage_index = [](int32_t in_scene) { return dungeons().get_stage_index(in_scene); };
  scene_map.dungeon_name = [](int32_t in_scene) { return dungeons().str_name(in_scene); };
  // The caller chooses in_show_popup here; the party's lock question below makes the same call
  // with false.
  scene_map.dungeon_check_clear_prev_stage = [](int32_t in_scene, bool in_show_popup) {
    return dungeons().check_clear_prev_stage(in_scene, in_show_popup);
  };
  scene_map.dungeon_show_select_popup = [](int32_t in_scene) { open_select(in_scene); };
  map::stage_select::stage_select_links& select = map::stage_select::stage_select_links::instance();
  select.dungeon_str_name_with_lv = name_with_last_lv;
  select.dungeon_battle_type = battle_type_of;
  select.dungeon_overview_path = [](int32_t in_scene, bool in_is_field) {
    return in_is_field ? dungeons().get_path_overview_field(in_scene) : dungeons().get_path_overview_bg(in_scene);
  };
  select.dungeon_max_lv = [](int32_t in_scene) { return dungeons().get_max_lv(in_scene); };
  select.dungeon_last_played_lv = last_played_lv;
  // The list comes out empty both for an unknown dungeon and for a level without a list.
  select.dungeon_reward_list = [](int32_t in_scene, int32_t in_lv) {
    const ns_dungeon::dungeon_data* data = dungeons().get_data(in_scene);
    return copy_of(data ? data->get_reward_item(in_lv) : nullptr);
  };
  select.dungeon_enemy_list = [](int32_t in_scene, int32_t in_lv) {
    const ns_dungeon::dungeon_data* data = dungeons().get_data(in_scene);
    return copy_of(data ? data->get_enemy_item(in_lv) : nullptr);
  };
  select.dungeon_enemy_lv = [](int32_t in_scene, int32_t in_lv) {
    const ns_dungeon::dungeon_data* data = dungeons().get_data(in_scene);
    return data ? data->get_enemy_lv(in_lv) : -1;
  };
  ns_scene::scene_links& scenes = ns_scene::scene_links::instance();
  scenes.dungeon_select_scene = [] {
    // The viewed index counts only while the popup is on screen; otherwise the answer is -1,
    // whatever index the manager holds.
    const bool shown = ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::DUNGEON_SELECT);
    return shown ? static_cast<int>(dungeons().viewing_scene_index()) : -1;
  };
  // The dark eye puts its own names in front (app/dark_eye_links.cpp).
  scenes.battle_scene_table_name = [](int in_scene) {
    // is_dungeon() is asked first, so another mode's scene gets an empty name and str_name() is
    // not called for it.
    return ns_modes::is_dungeon(in_scene) ? dungeons().str_name(in_scene) : std::string();
  };
}

// The battles, the party editor and the popups that lead back to the select popup.
void connect_battle_and_popups() {
  ns_team::reserved_mode_links::instance().dungeon = [](int32_t in_scene) -> std::optional<ns_team::dungeon_source> {
    const ns_dungeon::dungeon_data* data = dungeons().get_data(in_scene);
    if (!data) return std::nullopt;
    // Read once, so that the level, the enemy level and the enemy list agree. With a last played
    // level of 4, the source holds 4, the enemy level for 4 and the enemies for 4.
    const int32_t lv = last_played_lv(in_scene);
    ns_team::dungeon_source source{lv, data->get_enemy_lv(lv), {}};
    // The loop keeps the returned copy alive until it ends. Null entries are skipped and the rest
    // are copied by value, so the source holds no pointer to the dungeon's own entries.
    for (const auto& entry : copy_of(data->get_enemy_item(lv)))
      if (entry) source.enemy_items.push_back(*entry);
    return source;
  };
  ns_scene_ingame::battle_frame_links::instance().dungeon_banner =
      [](int32_t in_scene) -> std::optional<ns_scene_ingame::stage_banner> {
    // Tested here so that an unknown dungeon gives no banner at all, not one with a battle type of
    // -1.
    if (!dungeons().get_data(in_scene)) return std::nullopt;
    return ns_scene_ingame::stage_banner{name_with_last_lv(in_scene), battle_type_of(in_scene)};
  };
  ns_scene_game::stage_result_links::instance().dungeon_stage_index = [](int32_t in_scene) {
    return dungeons().get_stage_index(in_scene);
  };
  map::stage_select::party_set::party_set_links::instance().dungeon_start_refresh =
      [](engine::game_object* in_panel, int32_t in_scene) {
        // Without a panel nothing happens. The start face is asked for again on each refresh and
        // not kept here, so a destroyed panel leaves no stale pointer in this slot.
        if (in_panel) ns_dungeon::build_dungeon_start_face(*in_panel)->refresh(in_scene);
      };
  ns_party::party_links& party = ns_party::party_links::instance();
  party.is_dungeon_locked = [](int32_t in_scene) {
    // A scene outside the dungeons is never locked by this, because is_dungeon() ends the test
    // before the stage check.
    return ns_modes::is_dungeon(in_scene) && !dungeons().check_clear_prev_stage(in_scene, false);
  };
  party.dungeon_enter = [](int32_t in_scene) { return dungeons().dispatch_dungeon_enter(in_scene); };
  ns_party::warning::party_warning_links::instance().show_dungeon_select = [](int32_t in_scene) { open_select(in_scene); };
  ns_reward::reward_overview_links& overview = ns_reward::reward_overview_links::instance();
  overview.show_dungeon_select = open_select;
  overview.str_dungeon_name = [](int32_t in_scene) { return dungeons().str_name(in_scene); };
}

}  // namespace

void connect_dungeon_links() {
  connect_requests();
  connect_map_readers();
  connect_battle_and_popups();
  ns_dungeon::register_dungeon_select_templates();
}

}  // namespace client
