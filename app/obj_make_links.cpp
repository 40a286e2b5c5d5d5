// Object making joined to the client: its two tables' load steps, the
// stage table's recipe questions, basic-info steps 44 to 47, the scene
// switch's stop of its countdown, the reward take's recipe path, the reward
// names and overviews of recipes, the map's recipe alarm, the popups and the
// ways into the warehouse.
#include "obj_make_links.h"

#include "frame/scene_countdown_owners.h"
#include "frame/table_load_order.h"
#include "goods/reward_data.h"
#include "goods/reward_name_links.h"
#include "goods/reward_overview_links.h"
#include "goods/reward_take_links.h"
#include "items/obj_make_connect_mgr.h"
#include "items/obj_make_info_mgr.h"
#include "items/obj_make_links.h"
#include "items/obj_make_mgr.h"
#include "items/obj_make_popup_templates.h"
#include "items/obj_make_tables.h"
#include "items/warehouse_manage.h"
#include "items/warehouse_mgr.h"
#include "items/warehouse_templates.h"
#include "goods/reward_box_links.h"
#include "ui/popup_mgr.h"
#include "network/basic_info_steps.h"
#include "parties/obj_make_condition.h"
#include "world_map/map_menu.h"
#include "world_map/scene_map_links.h"
#include "world_map/world_map_links.h"

namespace client {
namespace {

using ns_obj_make::obj_make_connect_mgr;
using ns_obj_make::obj_make_info_mgr;
using ns_obj_make::obj_make_mgr;

// connect_basic_info attaches one handler at each of these numbers. 44 and 47 are actions that
// take nothing from the packet; 45 and 46 are readers that get the packet's fields and the running
// field index.
constexpr int STEP_RESET = 44;
constexpr int STEP_JOBS = 45;
constexpr int STEP_SLOTS = 46;
constexpr int STEP_TIMER = 47;

// Both links look the recipe up at the moment they are called, so filling them here needs no
// loaded rows. Only the joins touch the tables now.
void connect_tables() {
  table_load_order& order = table_load_order::instance();
  order.join(ns_obj_make::local_data::instance());
  order.join(ns_obj_make::local_condition_data::instance());
  map::world_map_links& links = map::world_map_links::instance();
  links.has_recipe = [](int32_t in_recipe_index) {
    return ns_obj_make::local_data::instance().get_data_using_index(in_recipe_index) != nullptr;
  };
  // A recipe index without a row is dropped silently and the caller gets no answer about it;
  // has_recipe is the question that tells the two cases apart.
  links.set_recipe_stage = [](int32_t in_recipe_index, int32_t in_stage_index, int32_t in_stage_lv) {
    const auto recipe = ns_obj_make::local_data::instance().get_data_using_index(in_recipe_index);
    if (!recipe) return;
    recipe->set_stage_index(in_stage_index);
    recipe->set_stage_lv(in_stage_lv);
  };
}

void connect_basic_info() {
  ns_game::basic_info_registry& registry = ns_game::basic_info_registry::instance();
  registry.set_action(STEP_RESET, [] { obj_make_info_mgr::instance().reset_items(); });
  // The field index is passed by reference through to the connect manager, and its result is
  // handed back unchanged, so this layer neither counts fields nor judges the packet.
  registry.set_reader(STEP_JOBS, [](const lib_network::packet* in_fields, int& io_index) {
    return obj_make_connect_mgr::instance().obj_make_retrieve(in_fields, io_index);
  });
  registry.set_reader(STEP_SLOTS, [](const lib_network::packet* in_fields, int& io_index) {
    return obj_make_connect_mgr::instance().obj_make_equipment_retrieve(in_fields, io_index);
  });
  registry.set_action(STEP_TIMER, [] { obj_make_mgr::instance().check_start_timer(); });
  // The counterpart of STEP_TIMER: the timer that step 47 may start is stopped through this hook,
  // on the same manager.
  ns_scene::scene_countdown_owners::instance().set_stop(ns_scene::scene_countdown_owners::OBJECT_MAKE,
                                                         [] { obj_make_mgr::instance().stop_timer(); });
}

void connect_rewards() {
  // add_item answers with a number and only 1 counts as added; whatever else it returns becomes
  // false for the reward code.
  ns_reward::reward_take_links::instance().obj_make_add = [](int32_t in_index, bool in_is_send_server) {
    return obj_make_info_mgr::instance().add_item(in_index, in_is_send_server) == 1;
  };
  ns_reward::reward_take_links::instance().obj_make_has = [](int32_t in_index) {
    return obj_make_info_mgr::instance().get_item(in_index) != nullptr;
  };
  // The caller gets a reward_data object of its own, constructed from the recipe's reward. Null
  // means that either the recipe or its reward is missing.
  ns_reward::reward_name_links::instance().recipe_reward = [](int32_t in_recipe_index) -> ns_reward::reward_data_ptr {
    const auto recipe = obj_make_mgr::instance().get_data(in_recipe_index);
    if (!recipe || !recipe->reward()) return nullptr;
    return std::make_shared<ns_reward::reward_data>(recipe->reward());
  };
  ns_reward::reward_overview_links::instance().show_obj_make = [](int32_t in_recipe_index) {
    return obj_make_mgr::instance().show_overview(in_recipe_index) == 1;
  };
}

// The map's recipe mark counts the jobs not opened yet.
void connect_map_alarm() {
  // Counted afresh on each call, so no stored number has to be kept in step with the jobs. An
  // index whose item is null is skipped: three listed jobs, two of them new, give 2.
  ns_scene_map::scene_map_links::instance().obj_make_new_count = [] {
    const obj_make_info_mgr& jobs = obj_make_info_mgr::instance();
    int32_t count = 0;
    for (int32_t index : jobs.index_list())
      if (const auto job = jobs.get_item(index); job && job->is_new()) ++count;
    return count;
  };
  // Static because the connection has to outlive this function. Calling the function again assigns
  // over the same variable instead of keeping a second subscription beside it. The number the
  // event carries is ignored: each refresh raises the recipe alarm.
  static subscription alarm;
  alarm = obj_make_mgr::instance().event_refresh.connect([](int32_t) {
    ns_scene_map::scene_map_events::instance().event_menu_alarm_refresh.dispatch(
        static_cast<int32_t>(ns_scene_map::menu_alarm_kind::OBJ_MAKE));
  });
}

// The three ways into the warehouse. The map HUD numbers its pages from 1.
void connect_warehouse() {
  using ns_warehouse::manage::warehouse_manage;
  // The links below capture this helper by copy, since the local itself is gone by the time they
  // are called.
  const auto show = [](int32_t in_type, bool in_is_check_empty) {
    return ns_warehouse::warehouse_mgr::instance().show_manage(in_type, in_is_check_empty);
  };
  // The page is shifted to start at 0 and the sub value becomes a flag: page 3 with sub 1 calls
  // show(2, true), page 1 with sub 0 calls show(0, false).
  ns_scene_map::scene_map_links::instance().warehouse_show_manage = [show](int32_t in_page, int32_t in_sub) {
    show(in_page - 1, in_sub != 0);
  };
  ns_reward_box::reward_box_links::instance().show_warehouse_reward_box = [show] {
    show(warehouse_manage::REWARD_BOX, false);
  };
  // The hide has to come before the show, as both concern the warehouse popup; the other way round
  // the page just opened would be closed again. The recipe index passed in is not used, so the
  // page opens without a particular recipe picked.
  ns_reward::reward_overview_links::instance().show_warehouse_obj_make = [show](int32_t) {
    ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::WAREHOUSE_MANAGE, false);
    return show(warehouse_manage::OBJ_MAKE, false);
  };
  ns_warehouse::manage::register_warehouse_templates();
}

}  // namespace

// Apart from the table joins and the template registrations, these calls only store functions that
// run later, so the managers behind them are asked for their data when a link is used.
void connect_obj_make_links() {
  connect_tables();
  connect_basic_info();
  connect_rewards();
  connect_map_alarm();
  ns_obj_make::register_obj_make_popup_templates();
  ns_obj_make::obj_make_links::instance().condition_set_info = ns_obj_make::condition_set_info;
  connect_warehouse();
}

}  // namespace client
