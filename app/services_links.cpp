// The missions, the mail box and the coupons joined to the client: their
// tables' load and text-refresh steps, their basic-info steps, the daily
// countdown's scene stop, every reporter the lower subsystems left open,
// the world map's requests and marks, and their popups.
#include "services_links.h"

#include <vector>

#include "battle/frame/battle_frame_links.h"
#include "frame/scene_countdown_owners.h"
#include "frame/table_load_order.h"
#include "frame/text_refresh_order.h"
#include "battle_modes/pattern/mode_links.h"
#include "goods/goods_store_links.h"
#include "heroes/hero_links.h"
#include "heroes/soldier_mgr_links.h"
#include "items/card_links.h"
#include "items/equipment_links.h"
#include "network/basic_info_steps.h"
#include "services/converter_mission_monster_index_mgr.h"
#include "arena/pvp/pvp_links.h"
#include "services/message_box_connect_mgr.h"
#include "services/message_box_info_mgr.h"
#include "services/message_box_mgr.h"
#include "services/mission_connect_mgr.h"
#include "services/mission_daily_connect_mgr.h"
#include "services/mission_daily_info_mgr.h"
#include "services/mission_daily_mgr.h"
#include "services/mission_daily_reset_time_mgr.h"
#include "services/mission_data.h"
#include "services/mission_enum.h"
#include "services/mission_info_mgr.h"
#include "services/mission_mgr.h"
#include "services/services_templates.h"
#include "ui/option_links.h"
#include "world_map/map_menu.h"
#include "world_map/scene_map_links.h"
#include "world_map/stage_connect_links.h"

namespace client {
namespace {

using ns_mission::daily::mission_daily_enum;
using ns_mission::mission::mission_enum;

// The numbers under which these steps are registered with the basic info. Each reset has the
// number just below its reader: 63 then 64 for the daily missions, 65 then 66 for the missions.
constexpr int STEP_MAIL_COUNT = 62;
constexpr int STEP_RESET_DAILY = 63;
constexpr int STEP_DAILY = 64;
constexpr int STEP_RESET_MISSIONS = 65;
constexpr int STEP_MISSIONS = 66;

// Shorthands for the two info managers, which hold the values and the counts. The refresh events
// come from other singletons, mission_mgr and mission_daily_mgr.
ns_mission::mission::mission_info_mgr& missions() { return ns_mission::mission::mission_info_mgr::instance(); }
ns_mission::daily::mission_daily_info_mgr& daily() { return ns_mission::daily::mission_daily_info_mgr::instance(); }

// Three tables join the load order, but only two of them join the text refresh; local_level_data
// has no refresh step here. The third text step belongs to the message box texts, which are not
// joined to the load order here.
void connect_tables() {
  table_load_order& order = table_load_order::instance();
  ns_mission::daily::local_data& daily_table = ns_mission::daily::local_data::instance();
  ns_mission::mission::local_data& mission_table = ns_mission::mission::local_data::instance();
  order.join(daily_table);
  order.join(mission_table);
  order.join(ns_mission::mission::local_level_data::instance());
  text_refresh_order& texts = text_refresh_order::instance();
  // daily_table is itself a reference to the singleton, so the capture names that store and not a
  // local of this function, and the step can run long after the function has returned. The same
  // holds for mission_table below.
  texts.join(text_refresh_order::MISSION_DAILY, [&daily_table] { return daily_table.reset_str(); });
  texts.join(text_refresh_order::MISSION, [&mission_table] { return mission_table.reset_str(); });
  texts.join(text_refresh_order::MESSAGE_BOX_TEXT,
             [] { return ns_message_box::message_box_text_info_mgr::instance().reset(); });
}

void connect_basic_info() {
  ns_game::basic_info_registry& registry = ns_game::basic_info_registry::instance();
  // A reader passes the packet and io_index straight through. The index is a reference, so any
  // change the manager makes to it reaches the registry, and the manager's result is returned
  // unchanged.
  registry.set_reader(STEP_MAIL_COUNT, [](const lib_network::packet* in_fields, int& io_index) {
    return ns_message_box::message_box_connect_mgr::instance().count_retrieve(in_fields, io_index);
  });
  // An action, unlike a reader, gets neither packet nor index, so a reset consumes no fields of
  // the answer.
  registry.set_action(STEP_RESET_DAILY, [] { daily().reset(); });
  registry.set_reader(STEP_DAILY, [](const lib_network::packet* in_fields, int& io_index) {
    return ns_mission::daily::mission_daily_connect_mgr::instance().mission_daily_retrieve(in_fields, io_index);
  });
  registry.set_action(STEP_RESET_MISSIONS, [] { missions().reset(); });
  registry.set_reader(STEP_MISSIONS, [](const lib_network::packet* in_fields, int& io_index) {
    return ns_mission::mission::mission_connect_mgr::instance().mission_retrieve(in_fields, io_index);
  });
  // Lets the scene's countdown owner stop the daily reset timer without knowing the mission
  // classes.
  ns_scene::scene_countdown_owners::instance().set_stop(
      ns_scene::scene_countdown_owners::DAILY_MISSION_RESET,
      [] { ns_mission::daily::mission_daily_reset_time_mgr::instance().stop_timer(); });
}

// The heroes number their missions with an enum of their own, so each value is translated by name
// rather than cast. A new enumerator needs a case here, otherwise it falls out of the switch and
// is reported as NONE.
int32_t hero_mission_index(ns_unit::hero::hero_mission in_mission) {
  using H = ns_unit::hero::hero_mission;
  switch (in_mission) {
    case H::HERO_PICK: return mission_enum::HERO_PICK;
    case H::HERO_STAR_ADD: return mission_enum::HERO_STAR_ADD;
    case H::HERO_AWAKENING: return mission_enum::HERO_AWAKENING;
    case H::HERO_TRANSCEDENCE: return mission_enum::HERO_TRANSCEDENCE;
  }
  return mission_enum::NONE;
}

// The soldiers' counterpart of hero_mission_index, with the same fall through to NONE for a value
// without a case.
int32_t soldier_mission_index(ns_unit::soldier::soldier_mission in_mission) {
  using S = ns_unit::soldier::soldier_mission;
  switch (in_mission) {
    case S::SOLDIER_BUY: return mission_enum::SOLDIER_BUY;
    case S::SOLDIER_JOB_CHANGE: return mission_enum::SOLDIER_JOB_CHANGE;
    case S::SOLDIER_TRANSCEDENCE: return mission_enum::SOLDIER_TRANSCEDENCE;
  }
  return mission_enum::NONE;
}

// Fills the callbacks the lower subsystems expose, so they report progress without depending on
// the missions. Each callback looks its manager up when it is called and captures nothing. Running
// this again replaces the callbacks rather than adding a second set, so no progress would be
// counted twice.
void connect_reporters() {
  ns_unit::hero::hero_links& heroes = ns_unit::hero::hero_links::instance();
  // The heroes have two separate callbacks: this one sets a mission's value for every kind of hero
  // mission, while the next adds to a daily one.
  heroes.mission_set_value = [](ns_unit::hero::hero_mission in_mission, int32_t in_value) {
    missions().set_value(hero_mission_index(in_mission), in_value);
  };
  // Only hero picks count toward a daily mission.
  heroes.daily_mission_add = [](ns_unit::hero::hero_mission in_mission, int32_t in_value) {
    if (in_mission == ns_unit::hero::hero_mission::HERO_PICK) daily().add_value(mission_daily_enum::HERO_PICK, in_value);
  };
  ns_unit::soldier::soldier_mgr_links::instance().mission_set_value =
      [](ns_unit::soldier::soldier_mission in_mission, int32_t in_value) {
        missions().set_value(soldier_mission_index(in_mission), in_value);
      };
  // The index is handed on without translation, so the caller must already use the numbering of
  // mission_enum; the card, option and mode callbacks below rely on the same. This is the only one
  // of them that reports back, and it gives true only when set_value returns 1.
  ns_equipment::equipment_links::instance().mission_set_value = [](int32_t in_mission, int32_t in_value) {
    return missions().set_value(in_mission, in_value) == 1;
  };
  ns_card::card_links::instance().mission_set_value = [](int32_t in_mission, int32_t in_value) {
    missions().set_value(in_mission, in_value);
  };
  option::option_links::instance().mission_set_value = [](int in_mission, int in_value) {
    missions().set_value(in_mission, in_value);
  };
  ns_battle_mode::mode_links& modes = ns_battle_mode::mode_links::instance();
  modes.mission_set = [](int32_t in_mission, int32_t in_value) { missions().set_value(in_mission, in_value); };
  // Daily progress is added while mission progress is set, so a mode passes an increment here and
  // a value to mission_set.
  modes.daily_add = [](int32_t in_daily_mission, int32_t in_value) { daily().add_value(in_daily_mission, in_value); };
  ns_goods::goods_store_links::instance().mission_flag = [](int32_t in_value) {
    missions().set_value(mission_enum::FLAG, in_value);
  };
  // The battle knows only the monster's index, so the converter finds the mission that counts it.
  // A monster that maps to NONE is dropped before it reaches the store.
  ns_scene_ingame::battle_frame_links::instance().mission_count_monster = [](int32_t in_monster, int32_t in_value) {
    const int32_t mission =
        ns_mission::mission::converter_mission_monster_index_mgr::instance().get_mission_index(in_monster);
    if (mission != mission_enum::NONE) missions().set_value(mission, in_value);
  };
  map::stage_connect_links& stages = map::stage_connect_links::instance();
  stages.add_daily_stage_clear = [](int32_t in_count) {
    // A zero or negative count is ignored, so a daily value cannot be lowered through this
    // callback.
    if (in_count <= 0) return;
    // Two daily missions count the same clears, so each gets the full amount: a count of 3 adds 3
    // to both.
    daily().add_value(mission_daily_enum::STAGE_CLEAR, in_count);
    daily().add_value(mission_daily_enum::STAGE_CLEAR_2, in_count);
  };
  // Starts the same request as the arena's callback below, but drops the result, which the arena's
  // hands back to its caller.
  stages.refresh_mail_count = [] { ns_message_box::message_box_connect_mgr::instance().count_get(); };
  // An arena reward claim lands in the mail box.
  ns_pvp::pvp_links::instance().mail_count_get = [] {
    return ns_message_box::message_box_connect_mgr::instance().count_get();
  };
}

// The map's marks recount on the stores' events; the handles live as long
// as the client.
std::vector<subscription>& alarm_handles() {
  static std::vector<subscription> handles;
  return handles;
}

// Sends only the kind of mark, cast because the event carries an int32_t. The numbers are offered
// separately, through mission_take_enable_count and message_box_alarm_count.
void raise_menu_alarm(ns_scene_map::menu_alarm_kind in_kind) {
  ns_scene_map::scene_map_events::instance().event_menu_alarm_refresh.dispatch(static_cast<int32_t>(in_kind));
}

void connect_world_map() {
  ns_scene_map::scene_map_links& map = ns_scene_map::scene_map_links::instance();
  map.mission_daily_refresh = [] { ns_mission::daily::mission_daily_connect_mgr::instance().refresh(); };
  map.message_box_count_get = [] { ns_message_box::message_box_connect_mgr::instance().count_get(); };
  // One mark stands for both stores: 2 missions and 3 daily missions ready to take give 5. That is
  // why a refresh of either store raises the same MISSION alarm below.
  map.mission_take_enable_count = [] { return missions().take_enable_count() + daily().take_enable_count(); };
  map.message_box_alarm_count = [] { return ns_message_box::message_box_info_mgr::instance().alarm_count(); };
  using K = ns_scene_map::menu_alarm_kind;
  // Shared by both mission stores. The event's argument is ignored, since the alarm tells only
  // that something changed.
  auto on_mission = [](int32_t) { raise_menu_alarm(K::MISSION); };
  std::vector<subscription>& handles = alarm_handles();
  // The previous handles are dropped first, so a second call leaves one set of three and not two.
  handles.clear();
  handles.push_back(ns_mission::mission::mission_mgr::instance().event_refresh.connect(on_mission));
  handles.push_back(ns_mission::daily::mission_daily_mgr::instance().event_refresh.connect(on_mission));
  handles.push_back(ns_message_box::message_box_mgr::instance().event_count_refresh.connect(
      [] { raise_menu_alarm(K::MESSAGE_BOX); }));
}

}  // namespace

// Wires everything once at start-up. The callbacks and steps set here do their work later, when a
// subsystem, the registry or an event calls them. A new mission source joins through
// connect_reporters, and a new map mark through connect_world_map.
void connect_services_links() {
  connect_tables();
  connect_basic_info();
  connect_reporters();
  connect_world_map();
  ns_services::register_services_popup_templates();
}

}  // namespace client
