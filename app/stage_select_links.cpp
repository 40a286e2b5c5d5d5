#include "stage_select_links.h"

#include <type_traits>

#include "battle/frame/offline_mode_result_template.h"
#include "engine/game_object.h"
#include "network/basic_info_steps.h"
#include "parties/party_set_links.h"
#include "parties/party_set_templates.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_select_buttons.h"
#include "world_map/stage_select_templates.h"
#include "world_map/team_overview_backdrop.h"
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

// The backdrop or field component on the editor's object shows a stage or a scene.
template <class Backdrop, class Place>
void show_place(engine::game_object* in_obj, Place in_place) {
  Backdrop* picture = in_obj ? in_obj->get_component<Backdrop>() : nullptr;
  if (!picture) return;
  if constexpr (std::is_same_v<Place, const map::stage_data*>) {
    picture->set_info(in_place);
  } else {
    picture->set_info(static_cast<int32_t>(in_place));
  }
}

const map::stage_data* stage_of(int32_t in_stage) { return map::stage_data_mgr::instance().get_item(in_stage).get(); }

map::stage_select::stage::mid::btn_start* start_of(engine::game_object* in_obj) {
  return in_obj ? in_obj->get_component<map::stage_select::stage::mid::btn_start>() : nullptr;
}

// The formation editor's backdrop, field and start button are the stage select's own widgets.
void connect_party_set_widgets() {
  using namespace map::stage_select::stage::mid;
  auto& links = map::stage_select::party_set::party_set_links::instance();
  links.bg_set_scene = [](engine::game_object* in_obj, int32_t in_scene) { show_place<bg>(in_obj, in_scene); };
  links.bg_set_stage = [](engine::game_object* in_obj, int32_t in_stage) { show_place<bg>(in_obj, stage_of(in_stage)); };
  links.field_set_scene = [](engine::game_object* in_obj, int32_t in_scene) { show_place<field>(in_obj, in_scene); };
  links.field_set_stage = [](engine::game_object* in_obj, int32_t in_stage) {
    show_place<field>(in_obj, stage_of(in_stage));
  };
  links.start_refresh = [](engine::game_object* in_obj, int32_t in_stage) {
    if (btn_start* start = start_of(in_obj)) start->refresh(stage_of(in_stage));
  };
  links.start_refresh_dungeon = [](engine::game_object* in_obj, int32_t in_scene) {
    if (btn_start* start = start_of(in_obj)) start->refresh_dungeon(in_scene);
  };
  links.start_refresh_infinity_tower = [](engine::game_object* in_obj, int32_t) {
    if (btn_start* start = start_of(in_obj)) start->refresh_infinity_tower();
  };
  links.start_button = [](engine::game_object* in_obj) -> engine::component* {
    btn_start* start = start_of(in_obj);
    return start ? start->btn() : nullptr;
  };
}

// The stage select's PARTY part: the formation editor with the stage
// select's backdrop, field and start button on its objects.
void build_party_part(engine::game_object& io_party) {
  using namespace map::stage_select::stage::mid;
  namespace ps = map::stage_select::party_set;
  engine::game_object* editor = ps::build_party_set_template(io_party, ps::editor_kind::GENERAL);
  if (!editor) return;
  if (engine::game_object* obj = editor->find_child("bg")) obj->add_component<bg>();
  if (engine::game_object* obj = editor->find_child("field")) obj->add_component<field>();
  if (engine::game_object* obj = editor->find_child("btn_start")) obj->add_component<btn_start>();
}

}  // namespace

void connect_stage_select_links() {
  map::stage_select::party_set::register_party_set_templates();
  map::stage_select::set_party_part_builder(build_party_part);
  connect_offline_mode();
  connect_party_set_widgets();
  map::stage_select::register_stage_select_templates();
  ns_scene_ingame::result::register_offline_mode_result_templates();
}

}  // namespace client
