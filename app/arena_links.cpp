/*
 * Fills the slots through which scenes, party screens, the world map and the reward overview reach
 * the arena managers. Each lambda finds its manager when called and casts between plain integers
 * and arena enums where the slot carries int32_t. Beyond the slots it sets the builder of the
 * select popup's party part, registers the arena screen templates and gives the countdown owners a
 * way to stop the season-end timer.
 */
#include "arena_links.h"

#include "arena/pvp/pvp_basic_connect_mgr.h"
#include "arena/pvp/pvp_basic_mgr.h"
#include "arena/pvp/pvp_basic_season_end_cooltime_info_mgr.h"
#include "arena/pvp/pvp_mgr.h"
#include "arena/screens/arena_screen_templates.h"
#include "goods/reward_overview_links.h"
#include "parties/party_set_templates.h"
#include "parties/party_warning_links.h"
#include "ui/popup_mgr.h"
#include "frame/scene_countdown_owners.h"
#include "frame/scene_links.h"
#include "parties/party_links.h"
#include "parties/party_set_links.h"
#include "world_map/scene_map_links.h"
#include "world_map/stage_select_links.h"

namespace client {

void connect_arena_links() {
  using ns_pvp_basic::pvp_basic_mgr;
  // This slot and the party one below use the same str_set, so a set has one name on both sides.
  ns_scene::scene_links::instance().pvp_set_label = [](int in_set) { return pvp_basic_mgr::str_set(in_set); };
  ns_party::party_links::instance().arena_set_name = [](int32_t in_set) { return pvp_basic_mgr::str_set(in_set); };
  map::stage_select::party_set::party_set_links::instance().pvp_basic_is_play_enable = [](bool in_is_show_popup) {
    return pvp_basic_mgr::is_play_enable(in_is_show_popup);
  };
  // The world map reports a reserved result: after the login scene or the
  // lobby with no opponent ("-1"), after the arena scene for the matched one.
  ns_scene_map::scene_map_links& map = ns_scene_map::scene_map_links::instance();
  map.pvp_end = [](int32_t in_result) {
    ns_pvp_basic::pvp_basic_connect_mgr::instance().pvp_end("-1",
                                                            static_cast<ns_pvp::pvp_enum::battle_result>(in_result));
  };
  map.pvp_set_result = [](int32_t in_result) {
    pvp_basic_mgr::instance().set_result(static_cast<ns_pvp::pvp_enum::battle_result>(in_result));
  };
  map.pvp_reward_get = [] { ns_pvp_basic::pvp_basic_connect_mgr::instance().reward_get(); };
  // The map names a hero to open the popup with; the warning and reward slots below have none to
  // name and pass -1.
  map.pvp_show_select_popup = [](int32_t in_hero_index) {
    pvp_basic_mgr::instance().show_select_popup(pvp_basic_mgr::STAGE, in_hero_index);
  };
  ns_scene::scene_links::instance().is_pvp_select_shown = [] {
    return ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::PVP_BASIC_SELECT);
  };
  // Opens the popup on its PARTY part, while the map and the reward overview open it on STAGE.
  ns_party::warning::party_warning_links::instance().show_pvp_basic_select = [] {
    pvp_basic_mgr::instance().show_select_popup(pvp_basic_mgr::PARTY, -1);
  };
  ns_reward::reward_overview_links::instance().show_pvp_select = [] {
    return pvp_basic_mgr::instance().show_select_popup(pvp_basic_mgr::STAGE, -1);
  };
  // The overview draws the arena's battle field for the arena's battle type.
  map::stage_select::stage_select_links::instance().pvp_battle_type = [](int32_t in_scene_index) {
    return static_cast<int32_t>(ns_pvp::pvp_mgr::get_battle_type(in_scene_index));
  };
  // The select popup's PARTY part is the formation editor.
  ns_pvp_basic::set_party_part_builder([](engine::game_object& io_party) {
    map::stage_select::party_set::build_party_set_template(io_party,
                                                           map::stage_select::party_set::editor_kind::GENERAL);
  });
  // Comes after set_party_part_builder, so the builder is already in place when the templates are
  // registered.
  ns_pvp_basic::register_arena_screen_templates();
  ns_scene::scene_countdown_owners::instance().set_stop(ns_scene::scene_countdown_owners::PVP_SEASON_END, [] {
    ns_pvp_basic::pvp_basic_season_end_cooltime_info_mgr::instance().stop_timer();
  });
}

}  // namespace client
