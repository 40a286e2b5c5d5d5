#include "stage_select_links.h"

#include "network/basic_info_steps.h"
#include "world_map/offline_mode_connect_mgr.h"
#include "world_map/offline_mode_mgr.h"
#include "world_map/scene_map_links.h"
#include "world_map/stage_select_templates.h"

namespace client {
namespace {

constexpr int STEP_OFFLINE_MODE_RETRIEVE = 70;

void connect_offline_mode() {
  ns_game::basic_info_registry::instance().set_reader(
      STEP_OFFLINE_MODE_RETRIEVE, [](const lib_network::packet* in_fields, int& io_index) {
        return ns_offline_mode::offline_mode_connect_mgr::instance().offline_mode_retrieve(in_fields, io_index) ? 1
                                                                                                               : 0;
      });
  ns_scene_map::scene_map_links& map = ns_scene_map::scene_map_links::instance();
  map.offline_take_reward = [] { ns_offline_mode::offline_mode_mgr::instance().take_reward(); };
  map.offline_mode_set = [](int32_t in_stage_index, int32_t in_is_auto) {
    ns_offline_mode::offline_mode_connect_mgr::instance().offline_mode_set(in_stage_index, in_is_auto != 0);
  };
}

}  // namespace

void connect_stage_select_links() {
  connect_offline_mode();
  map::stage_select::register_stage_select_templates();
}

}  // namespace client
