// The trophies, attendance, notices and guides, the login events and the
// review prompt joined to the client: their tables' load and text steps,
// their basic-info steps, the attendance countdown's scene stop, the reward
// model's and the pictures' trophy entries, the arena opponent's trophies,
// the team-wide buff's trophy source, the world map's and the stage
// result's calls, and their popups.
#include "trophy_links.h"

#include <optional>

#include "arena/pvp/pvp_links.h"
#include "arena/tower/tower_links.h"
#include "battle/stage_battle/stage_result_links.h"
#include "combat/global_buff_links.h"
#include "frame/scene_countdown_owners.h"
#include "frame/table_load_order.h"
#include "frame/text_refresh_order.h"
#include "goods/reward_name_links.h"
#include "goods/reward_overview_links.h"
#include "goods/reward_take_links.h"
#include "network/basic_info_steps.h"
#include "services/attendance_connect_mgr.h"
#include "services/attendance_info_mgr.h"
#include "services/attendance_mgr.h"
#include "services/review_mgr.h"
#include "services/trophy_connect_mgr.h"
#include "services/trophy_info.h"
#include "services/trophy_mgr.h"
#include "services/trophy_templates.h"
#include "ui/picture_links.h"
#include "world_map/scene_map_links.h"

namespace client {
namespace {

// Keys of the basic-info registry. Each reset sits one below its reader, 48 before 49 and 67
// before 68, so a walk in rising order empties a store before refilling it.
constexpr int STEP_TROPHY_RESET = 48;
constexpr int STEP_TROPHY = 49;
constexpr int STEP_ATTENDANCE_RESET = 67;
constexpr int STEP_ATTENDANCE = 68;

ns_trophy::trophy_mgr& trophies() { return ns_trophy::trophy_mgr::instance(); }
// The player's own store, returned as the common base type. The arena opponent's trophies live in
// trophy_info_mgr_enemy, so filling one leaves the other alone.
ns_trophy::trophy_info_mgr& my_trophies() { return ns_trophy::trophy_info_mgr_my::instance(); }

void connect_tables() {
  table_load_order& order = table_load_order::instance();
  ns_trophy::local_data& table = ns_trophy::local_data::instance();
  order.join(table);
  order.join(ns_trophy::local_reward_list_data::instance());
  // The lambda outlives this function. That works because the captured reference names the
  // singleton itself, not a local copy. Only the trophy table refreshes its texts; the reward list
  // joins the loading alone.
  text_refresh_order::instance().join(text_refresh_order::TROPHY, [&table] { return table.reset_str(); });
}

void connect_basic_info() {
  ns_game::basic_info_registry& registry = ns_game::basic_info_registry::instance();
  // An action receives neither packet nor position, so it cannot consume fields. The readers get
  // both, with io_index by reference, so their advance is seen by the caller.
  registry.set_action(STEP_TROPHY_RESET, [] { my_trophies().reset(); });
  registry.set_reader(STEP_TROPHY, [](const lib_network::packet* in_fields, int& io_index) {
    return ns_trophy::trophy_connect_mgr::instance().trophy_retrieve(in_fields, io_index);
  });
  registry.set_action(STEP_ATTENDANCE_RESET, [] { ns_attendance::attendance_info_mgr::instance().reset(); });
  registry.set_reader(STEP_ATTENDANCE, [](const lib_network::packet* in_fields, int& io_index) {
    return ns_attendance::attendance_connect_mgr::instance().reward_retrieve(in_fields, io_index);
  });
  // Registers only the stop; nothing here starts the attendance timer.
  ns_scene::scene_countdown_owners::instance().set_stop(
      ns_scene::scene_countdown_owners::ATTENDANCE_RESET,
      [] { ns_attendance::attendance_reset_time_mgr::instance().stop_timer(); });
}

void connect_rewards() {
  ns_reward::reward_take_links& take = ns_reward::reward_take_links::instance();
  take.trophy_add = [](int32_t in_index, bool in_need_save, bool in_is_send_server) {
    // The caller's two flags are the second and fourth arguments, with a fixed true between them.
    // All three are bools, so a swapped order would still compile. The three -1 values are the
    // same for every trophy added this way.
    return my_trophies().add_item(in_index, in_need_save, true, in_is_send_server, -1, -1, -1);
  };
  // Takes a reward list's index, not a trophy's. trophy_take_random, trophy_list_exists and
  // show_trophy_random use list indices, while the other index slots here take a trophy's own
  // index; both are int32_t, so the compiler does not catch a mix-up.
  take.trophy_take_random = [](int32_t in_list_index) { return trophies().take_random(in_list_index); };
  // Tests whether the trophy has a data row, not whether the player owns it.
  take.trophy_exists = [](int32_t in_index) { return trophies().get_data(in_index) != nullptr; };
  take.trophy_get = [] { return ns_trophy::trophy_connect_mgr::instance().trophy_get(); };
  ns_reward::reward_name_links::instance().trophy_list_exists = [](int32_t in_list_index) {
    return trophies().get_reward_list_data(in_list_index) != nullptr;
  };
  ns_reward::reward_overview_links& overviews = ns_reward::reward_overview_links::instance();
  overviews.show_trophy = [](int32_t in_index) { return trophies().show_overview(in_index); };
  overviews.show_trophy_random = [](int32_t in_list_index) { return trophies().show_overview_random(in_list_index); };
  ns_ui::picture_links& pictures = ns_ui::picture_links::instance();
  pictures.trophy_pic = [](int32_t in_index) { return trophies().get_pic(in_index); };
  pictures.trophy_name = [](int32_t in_index) { return trophies().str_name(in_index); };
  pictures.trophy_data = [](int32_t in_index) -> std::optional<ns_ui::trophy_row> {
    const auto row = trophies().get_data(in_index);
    // An unknown trophy gives no row at all, which differs from a known trophy without an ability.
    if (!row) return std::nullopt;
    const auto* ability = row->ability_data();
    // A trophy without ability data still returns its type, with -1 in place of the ability index.
    // With ability data, the second value is that ability's index as a number.
    return ns_ui::trophy_row{row->type(), ability ? static_cast<int32_t>(ability->ability_data().index()) : -1};
  };
}

void connect_battles() {
  ns_global_buff::global_buff_links::instance().refresh_trophies = [](int32_t in_scene, int32_t in_team) {
    // The scene and team come from the buff code; the last argument is fixed to true for every
    // refresh through this link.
    trophies().refresh_global_buff(in_scene, in_team, true);
  };
  ns_pvp::pvp_links& pvp = ns_pvp::pvp_links::instance();
  // The opponent's store has its own reset and load, so an arena match can replace its contents
  // without touching the player's trophies.
  pvp.enemy_trophy_reset = [] { return ns_trophy::trophy_info_mgr_enemy::instance().reset(); };
  pvp.enemy_trophy_load = [](int32_t in_index, int32_t in_lv) {
    return ns_trophy::trophy_info_mgr_enemy::instance().load_from_server(in_index, in_lv);
  };
  // The tower's start and return-reward boosts are the ratios of two owned trophies.
  ns_infinity_tower::tower_links::instance().trophy_ratio = [](int32_t in_index) {
    return trophies().owned_ratio(in_index);
  };
}

void connect_screens() {
  ns_scene_map::scene_map_links& map = ns_scene_map::scene_map_links::instance();
  map.attendance_refresh = [] { ns_attendance::attendance_connect_mgr::instance().refresh(); };
  map.review_check_show_request = [] { ns_review::review_mgr::instance().check_show_review_request(); };
  map.attendance_show_notice = [] {
    ns_attendance::attendance_mgr::instance().show_manage(false, ns_attendance::attendance_manage_type::GAME_NOTICE);
  };
  // The same check as the map's review link, so both screens leave the decision to show the prompt
  // to review_mgr.
  ns_scene_game::stage_result_links::instance().review_check_show_request = [] {
    ns_review::review_mgr::instance().check_show_review_request();
  };
}

}  // namespace

// Called once at startup. Tables and basic-info steps join first, then the links, then the popup
// templates.
void connect_trophy_links() {
  connect_tables();
  connect_basic_info();
  connect_rewards();
  connect_battles();
  connect_screens();
  ns_services::register_trophy_popup_templates();
}

}  // namespace client
