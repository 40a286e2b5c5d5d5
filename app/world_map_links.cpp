#include "world_map_links.h"

#include "frame/startup_links.h"
#include "frame/text_refresh_order.h"
#include "network/basic_info_steps.h"
#include "world_map/holly_mgr.h"
#include "world_map/map_stat_info_mgr.h"
#include "world_map/map_stat_overview.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/util_save.h"

namespace client {
namespace {

constexpr int STEP_RESET_MAP_STAT_HAVE_COUNT = 1;

}  // namespace

void connect_world_map_links() {
  // The start-up ignores the answer: a table that did not read stays empty.
  ns_scene_login::startup_links::instance().load_stage_data = [] { map::util_save::load(false); };
  text_refresh_order& order = text_refresh_order::instance();
  order.join(text_refresh_order::STAGE_DATA, [] { return map::stage_data_mgr::instance().reset_str(); });
  order.join(text_refresh_order::HOLLY, [] { return ns_holly::holly_mgr::instance().reset_str(); });
  ns_game::basic_info_registry::instance().set_action(STEP_RESET_MAP_STAT_HAVE_COUNT,
                                                      [] { map::map_stat_info_mgr::instance().reset_have_count(); });
  map::register_map_popup_templates();
}

}  // namespace client
