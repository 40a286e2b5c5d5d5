/*
 * Connects the dark eye managers to logout, scene switching, the world map, stage selection,
 * battle and party editing by storing lambdas in their link objects. Callers pass a scene or stage
 * index, and the lambdas fetch the matching data when they are called. Where the data pointer is
 * tested and found null, the answer is -1, an empty list or an empty optional, depending on the
 * link. The scene name link wraps the function already stored there, so the order of connecting
 * matters.
 */
#include "dark_eye_links.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "arena/dark_eye/dark_eye_cooltime_mgr.h"
#include "arena/dark_eye/dark_eye_info_mgr.h"
#include "arena/dark_eye/dark_eye_mgr.h"
#include "arena/modes/mode_scene.h"
#include "arena/dark_eye/screens/dark_eye_start.h"
#include "arena/dark_eye/screens/dark_eye_templates.h"
#include "battle/sides/reserved_mode_links.h"
#include "engine/game_object.h"
#include "frame/scene_countdown_owners.h"
#include "frame/scene_links.h"
#include "frame/text_refresh_order.h"
#include "network/logout_resets.h"
#include "parties/party_links.h"
#include "parties/party_set_links.h"
#include "ui/popup_mgr.h"
#include "world_map/scene_map_links.h"
#include "world_map/stage_select_links.h"
#include "world_map/world_map_links.h"

namespace client {
namespace {

using ns_dark_eye::dark_eye_mgr;

dark_eye_mgr& dark_eyes() { return dark_eye_mgr::instance(); }
// The level comes from the info manager, while the fixed data of a scene comes from dark_eye_mgr;
// several links below need both.
int32_t lv_of(int32_t in_scene) { return ns_dark_eye::dark_eye_info_mgr::instance().get_lv(in_scene); }
int32_t monster_lv_of(int32_t in_scene) {
  const ns_dark_eye::dark_eye_data* data = dark_eyes().get_data(in_scene);
  // The monster level depends on the current level of the scene, so it is worked out anew on each
  // call. A scene without data answers -1.
  return data ? data->get_monster_lv(lv_of(in_scene)) : -1;
}

// The logout, the scene switches' countdown stop, the language change and
// the scene manager's view of the open select popup.
void connect_state() {
  ns_platform::logout_resets::instance().set_reset(ns_platform::logout_resets::DARK_EYE,
                                                   [] { ns_dark_eye::dark_eye_info_mgr::instance().reset(); });
  ns_scene::scene_countdown_owners::instance().set_stop(ns_scene::scene_countdown_owners::DARK_EYE_COOLTIME, [] {
    ns_dark_eye::dark_eye_cooltime_mgr::instance().stop_timer();
  });
  text_refresh_order::instance().join(text_refresh_order::DARK_EYE, [] { return dark_eyes().reset_str(); });
  ns_scene::scene_links& scenes = ns_scene::scene_links::instance();
  scenes.dark_eye_select_scene = [] {
    // The viewed scene index counts only while the select popup is shown; at other times the
    // answer is -1, whatever the manager still holds.
    const bool shown = ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::DARK_EYE_SELECT);
    return shown ? static_cast<int>(dark_eyes().viewing_scene_index()) : -1;
  };
  // The dungeons answer for their scenes; the dark eye for its own.
  scenes.battle_scene_table_name = [dungeons = std::move(scenes.battle_scene_table_name)](int in_scene) {
    // The former function was moved into this lambda before the link was overwritten, which makes
    // a chain: dark eye scenes are answered here, others by the former function, or by an empty
    // name if there was none. The function for the other scenes must therefore be stored before
    // this runs; a plain assignment afterwards would drop the dark eye branch.
    if (ns_modes::is_dark_eye(in_scene)) return dark_eyes().str_name(in_scene);
    return dungeons ? dungeons(in_scene) : std::string();
  };
}

// What the world map, its scene and the stage select widgets read of a dark eye.
void connect_map_readers() {
  map::world_map_links::instance().set_dark_eye_stage_index = [](int32_t in_scene, int32_t in_stage) {
    dark_eyes().set_stage_index(in_scene, in_stage);
  };
  ns_scene_map::scene_map_links& scene_map = ns_scene_map::scene_map_links::instance();
  scene_map.dark_eye_index_list = [] { return dark_eyes().index_list(); };
  scene_map.dark_eye_scene_of_stage = [](int32_t in_stage) {
    // Looks the other way round from the other links: from a stage index to the scene that owns
    // it, or -1 when no data matches.
    const ns_dark_eye::dark_eye_data* data = dark_eyes().get_data_using_stage_index(in_stage);
    return data ? data->scene_index() : -1;
  };
  scene_map.dark_eye_name = [](int32_t in_scene) { return dark_eyes().str_name(in_scene); };
  scene_map.dark_eye_check_clear_prev_stage = [](int32_t in_scene, bool in_show_popup) {
    return dark_eyes().check_clear_prev_stage(in_scene, in_show_popup);
  };
  scene_map.dark_eye_show_select_popup = [](int32_t in_scene) { dark_eyes().show_select_popup(in_scene); };
  map::stage_select::stage_select_links& select = map::stage_select::stage_select_links::instance();
  select.dark_eye_str_name_with_lv = [](int32_t in_scene) {
    return dark_eyes().str_name_with_lv(in_scene, lv_of(in_scene));
  };
  select.dark_eye_overview_path = [](int32_t in_scene, bool in_is_field) {
    // One link serves both pictures, and the flag picks the field path or the background path.
    return in_is_field ? dark_eyes().get_path_overview_field(in_scene) : dark_eyes().get_path_overview_bg(in_scene);
  };
  select.dark_eye_reward_of = [](int32_t in_scene) -> std::optional<map::stage_select::dark_eye_reward> {
    const ns_dark_eye::dark_eye_data* data = dark_eyes().get_data(in_scene);
    // An empty optional tells the caller that there is no such dark eye, which a reward filled
    // with zeros could not.
    if (!data) return std::nullopt;
    return map::stage_select::dark_eye_reward{data->reward_type(), data->reward_index(), data->get_reward_value(0)};
  };
  select.dark_eye_monster_list = [](int32_t in_scene) {
    const ns_dark_eye::dark_eye_data* data = dark_eyes().get_data(in_scene);
    return data ? data->monster_index_list() : std::vector<int32_t>{};
  };
  // The function is stored directly, so the stage select widget and the enemy side below get their
  // monster level from the same calculation.
  select.dark_eye_monster_lv = monster_lv_of;
}

// The enemy side, the party editor's start face and start button.
void connect_battle_and_party() {
  ns_team::reserved_mode_links::instance().dark_eye = [](int32_t in_scene) -> std::optional<ns_team::dark_eye_source> {
    const ns_dark_eye::dark_eye_data* data = dark_eyes().get_data(in_scene);
    if (!data) return std::nullopt;
    // The scene's level comes first and the monsters' level second; both are integers, so the
    // compiler would not notice if they were swapped.
    return ns_team::dark_eye_source{lv_of(in_scene), monster_lv_of(in_scene), data->monster_count(),
                                    data->monster_index_list()};
  };
  map::stage_select::party_set::party_set_links::instance().dark_eye_start_refresh =
      [](engine::game_object* in_panel, int32_t in_scene) {
        // A null panel is skipped. Otherwise the start face is requested for the panel on each
        // refresh, and the returned face is refreshed with the scene.
        if (in_panel) ns_dark_eye::build_dark_eye_start_face(*in_panel)->refresh(in_scene);
      };
  ns_party::party_links& party = ns_party::party_links::instance();
  party.is_dark_eye_locked = [](int32_t in_scene) {
    // A scene that is no dark eye is never locked here, and the stage check is not even asked for
    // it. The false keeps this query from asking for a popup.
    return ns_modes::is_dark_eye(in_scene) && !dark_eyes().check_clear_prev_stage(in_scene, false);
  };
  party.dark_eye_enter = [](int32_t in_scene) { return dark_eyes().dispatch_dark_eye_enter(in_scene); };
}

}  // namespace

void connect_dark_eye_links() {
  connect_state();
  connect_map_readers();
  connect_battle_and_party();
  ns_dark_eye::register_dark_eye_templates();
}

}  // namespace client
