/*
 * Fills callback slots held by singletons, so that calls from the login, the world map and the
 * formation editor land in the idle stay's managers or on the stage select's widgets. The lambdas
 * capture nothing and look up their singletons when called, so connecting only stores them. The
 * editor passes bare game objects; a shared helper finds or attaches the right widget before use.
 * Once the links are set, the popup and result templates are registered.
 */
#include "stage_select_links.h"

#include "battle/frame/offline_mode_result_template.h"
#include "battle/stage_battle/result_templates.h"
#include "engine/game_object.h"
#include "network/basic_info_steps.h"
#include "parties/party_set_links.h"
#include "parties/party_set_templates.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_select_buttons.h"
#include "world_map/stage_select_links.h"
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
        // The parse result becomes the reader's 1 or 0. io_index goes through by reference, so the
        // caller sees any advance the parse makes.
        return ns_offline_mode::offline_mode_connect_mgr::instance().offline_mode_retrieve(in_fields, io_index) ? 1
                                                                                                               : 0;
      });
  ns_scene_map::scene_map_links& map = ns_scene_map::scene_map_links::instance();
  map.offline_take_reward = [] { ns_offline_mode::offline_mode_mgr::instance().take_reward(); };
  map.offline_mode_set = [](int32_t in_stage_index, int32_t in_is_auto) {
    // The link carries the flag as a number: 0 is false, and 1 or any other non-zero value is
    // true.
    ns_offline_mode::offline_mode_connect_mgr::instance().offline_mode_set(in_stage_index, in_is_auto != 0);
  };
}

namespace mid = map::stage_select::stage::mid;

// The editor's place nodes take the stage select's widgets the first time they are shown.
template <class widget>
widget* widget_on(engine::game_object* in_obj) {
  // A null node gives a null widget, which the callers test, so a link called for a missing node
  // does nothing.
  if (in_obj == nullptr) return nullptr;
  widget* found = in_obj->get_component<widget>();
  // Looking before adding keeps one widget per node: a second bg_set_scene on the same object
  // changes the first picture instead of stacking another.
  return found != nullptr ? found : in_obj->add_component<widget>();
}

// The stage store keeps the record alive.
const map::stage_data* stage_of(int32_t in_stage) { return map::stage_data_mgr::instance().get_item(in_stage).get(); }

void set_start_text(engine::game_object* in_btn_start, const std::string& in_text) {
  if (mid::btn_start* start = widget_on<mid::btn_start>(in_btn_start)) start->set_text(in_text);
}

// The formation editor's backdrop, field and start button are the stage select's.
void connect_editor_place_links() {
  auto& links = map::stage_select::party_set::party_set_links::instance();
  links.bg_set_scene = [](engine::game_object* in_bg, int32_t in_scene) {
    if (mid::bg* picture = widget_on<mid::bg>(in_bg)) picture->set_info(in_scene);
  };
  // Same widget as bg_set_scene, but set_info gets the stage's record instead of a scene number;
  // if the store hands back null, that null is passed on.
  links.bg_set_stage = [](engine::game_object* in_bg, int32_t in_stage) {
    if (mid::bg* picture = widget_on<mid::bg>(in_bg)) picture->set_info(stage_of(in_stage));
  };
  links.field_set_scene = [](engine::game_object* in_field, int32_t in_scene) {
    if (mid::field* picture = widget_on<mid::field>(in_field)) picture->set_info(in_scene);
  };
  links.field_set_stage = [](engine::game_object* in_field, int32_t in_stage) {
    if (mid::field* picture = widget_on<mid::field>(in_field)) picture->set_info(stage_of(in_stage));
  };
  links.start_refresh = [](engine::game_object* in_btn_start, int32_t in_stage) {
    if (mid::btn_start* start = widget_on<mid::btn_start>(in_btn_start)) start->refresh(stage_of(in_stage));
  };
  links.start_refresh_dungeon = [](engine::game_object* in_btn_start, int32_t in_scene) {
    // The slot is read at call time, so it may be filled after this function has run. While it is
    // empty the button gets an empty text.
    const auto& name = map::stage_select::stage_select_links::instance().dungeon_str_name_with_lv;
    set_start_text(in_btn_start, name ? name(in_scene) : std::string());
  };
  // The floor argument is ignored: the name slot takes none and works out the floor itself.
  links.start_refresh_infinity_tower = [](engine::game_object* in_btn_start, int32_t) {
    const auto& name = map::stage_select::stage_select_links::instance().infinity_tower_str_name_with_floor;
    set_start_text(in_btn_start, name ? name() : std::string());
  };
  links.start_button = [](engine::game_object* in_btn_start) -> engine::component* {
    // Asking for the button also attaches the widget if the node has none yet, so this is not a
    // pure read.
    const mid::btn_start* start = widget_on<mid::btn_start>(in_btn_start);
    return start != nullptr ? start->btn() : nullptr;
  };
}

}  // namespace

void connect_stage_select_links() {
  map::stage_select::party_set::register_party_set_templates();
  connect_offline_mode();
  connect_editor_place_links();
  // The popup's PARTY part is the formation editor.
  map::stage_select::set_party_part_builder([](engine::game_object& io_party) {
    map::stage_select::party_set::build_party_set_template(io_party,
                                                           map::stage_select::party_set::editor_kind::GENERAL);
  });
  map::stage_select::register_stage_select_templates();
  ns_scene_ingame::result::register_offline_mode_result_templates();
  ns_scene_game::result::register_result_templates();
}

}  // namespace client
