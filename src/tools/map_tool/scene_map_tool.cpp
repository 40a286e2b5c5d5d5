#include "tools/map_tool/scene_map_tool.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/game_object.h"
#include "engine/ui_canvas.h"
#include "engine/ui_event_system.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "engine/templates.h"
#include "goods/reward_templates.h"
#include "tools/map_tool/control.h"
#include "tools/map_tool/line.h"
#include "tools/map_tool/map_tool_controller.h"
#include "tools/map_tool/map_view.h"
#include "tools/map_tool/panel_build.h"
#include "tools/map_tool/reward_debug_popups.h"
#include "tools/map_tool/stage_item.h"
#include "tools/map_tool/stage_list.h"
#include "tools/map_tool/tab_build.h"
#include "ui/part_looks.h"
#include "ui/popup_templates.h"
#include "ui/scroll_ui.h"
#include "ui/ui_place.h"
#include "world_map/map_scene_templates.h"

namespace ns_map_tool {

namespace {

// The panel's width on the right of the 1860-pixel window.
constexpr float CONTROL_WIDTH = 480.0f;
// The sheet the stages lie on, which the view pans over.
constexpr engine::vec2 SHEET_SIZE{4000.0f, 3000.0f};
constexpr engine::vec2 TOGGLE_SIZE{120.0f, 40.0f};

engine::rect_transform* stretched(engine::game_object* in_obj) {
  engine::rect_transform* rt = in_obj->add_component<engine::rect_transform>();
  rt->set_anchor_min({0.0f, 0.0f});
  rt->set_anchor_max({1.0f, 1.0f});
  rt->set_size_delta({0.0f, 0.0f});
  return rt;
}

// A parent of no size at the content's top left corner: its children's
// anchored positions are content coordinates.
void at_origin(engine::game_object& io_obj) {
  engine::rect_transform* rt = io_obj.add_component<engine::rect_transform>();
  rt->set_anchor_min({0.0f, 1.0f});
  rt->set_anchor_max({0.0f, 1.0f});
  rt->set_size_delta({0.0f, 0.0f});
  rt->set_anchored_position({0.0f, 0.0f});
}

constexpr float ITEM_SIZE = 60.0f;

void build_stage_item(engine::game_object& in_root) {
  engine::rect_transform* rt = in_root.add_component<engine::rect_transform>();
  rt->set_size_delta({ITEM_SIZE, ITEM_SIZE});
  engine::image* img = in_root.add_component<engine::image>();
  engine::game_object* caption = engine::create_object("txt_info", &in_root);
  caption->add_component<engine::rect_transform>()->set_anchored_position({0.0f, -ITEM_SIZE});
  engine::text* txt = caption->add_component<engine::text>();
  // The boss icon above the picture, the reward picture to its right, the flag to its left.
  const std::pair<std::string_view, engine::vec2> anchors[] = {
      {stage_item::ENEMY, {0.0f, ITEM_SIZE * 0.5f}},
      {stage_item::REWARD, {ITEM_SIZE * 0.5f, 0.0f}},
      {stage_item::FLAG, {-ITEM_SIZE * 0.5f, ITEM_SIZE * 0.5f}}};
  for (const auto& [name, pos] : anchors)
    engine::create_object(std::string(name), &in_root)->add_component<engine::rect_transform>()->set_anchored_position(pos);
  in_root.add_component<stage_item>()->set_parts(img, rt, txt);
  in_root.add_component<stage_item_drag>();
}

// A thin picture that starts at the source item: pivot on its left edge.
void build_line(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_pivot({0.0f, 0.5f});
  in_root.add_component<engine::image>();
  in_root.add_component<line>();
}

}  // namespace

void register_map_tool_templates() {
  // The items' boss icons, flags, stage-kind objects and reward pictures.
  ns_scene_map::register_map_scene_templates();
  ns_reward::register_reward_pic_templates();
  control::register_tab_row_templates();
  ::map::register_reward_debug_templates();
  if (!engine::has_template(stage_list::PREFAB_STAGE)) engine::register_template(stage_list::PREFAB_STAGE, build_stage_item);
  if (!engine::has_template(stage_list::PREFAB_LINE)) engine::register_template(stage_list::PREFAB_LINE, build_line);
}

engine::game_object* build_scene_map_tool(bool in_with_event_system) {
  register_map_tool_templates();
  engine::game_object* root = engine::create_object(std::string(SCENE_NAME));
  if (in_with_event_system) engine::create_object("event_system", root)->add_component<engine::event_system>();
  engine::game_object* canvas = engine::create_object("canvas", root);
  canvas->add_component<engine::rect_transform>();
  // Fitted now: the panel's parts are pinned in the screen's rectangle.
  canvas->add_component<engine::canvas>()->fit_to_screen();
  canvas->add_component<engine::graphic_raycaster>();

  engine::game_object* view = engine::create_object("map", canvas);
  engine::rect_transform* view_rt = stretched(view);
  // The content's origin is its top left corner, the view's: the stages'
  // positions, the zoom and the scroll all count from it, so a point at
  // the view's centre is where the stage list puts a new stage.
  engine::game_object* contents_obj = engine::create_object("contents", view);
  engine::rect_transform* contents = stretched(contents_obj);
  contents->set_pivot({0.0f, 1.0f});
  contents->set_anchored_position({0.0f, 0.0f});
  // The sheet under the stages takes the pans: the right button drags the
  // map, the left one stays for dragging stages.
  engine::game_object* sheet = ns_ui::add_part(*contents_obj, "touch");
  engine::rect_transform* sheet_rt = ns_ui::pin_in_parent(*sheet, ns_ui::at::MIDDLE, {}, SHEET_SIZE);
  sheet->add_component<engine::image>()->set_color({0.0f, 0.0f, 0.0f, 0.0f});
  // Lines first, so the items are drawn over them.
  engine::game_object* lines = engine::create_object("lines", contents_obj);
  at_origin(*lines);
  engine::game_object* stages = engine::create_object("stages", contents_obj);
  at_origin(*stages);

  engine::game_object* control = engine::create_object("control", canvas);
  engine::rect_transform* control_rt = control->add_component<engine::rect_transform>();
  control_rt->set_anchor_min({1.0f, 0.0f});
  control_rt->set_anchor_max({1.0f, 1.0f});
  control_rt->set_size_delta({CONTROL_WIDTH, 0.0f});
  control_rt->set_anchored_position({-CONTROL_WIDTH / 2.0f, 0.0f});
  // The editor's panel: a panel's ground, not a fresh image's white.
  ns_ui::make_panel(*control->add_component<engine::image>());
  engine::game_object* block = control::build_panel(*control);
  control->add_component<control::control>()->set_block(block);

  auto* scroll = view->add_component<ns_scroll::scroll_ui>(contents, sheet_rt, view_rt, engine::key_code::mouse1);
  view->add_component<map>()->set_info(contents, control, scroll);
  view->add_component<stage_list>()->set_info(contents, stages, lines);
  auto* scene_controller = root->add_component<controller>();
  scene_controller->set_control(control);

  // Outside the panel, so it can bring a hidden panel back.
  engine::game_object* toggle = ns_popup::build_label_button(*canvas, "btn_control_toggle");
  ns_ui::pin_in_parent(*toggle, ns_ui::at::TOP_RIGHT, {-CONTROL_WIDTH - 10.0f, -10.0f}, TOGGLE_SIZE);
  toggle->find_child("txt")->get_component<engine::text>()->set_text("Control");
  toggle->get_component<engine::button>()->add_on_click(
      [scene_controller] { scene_controller->onControlToggleClick(); });
  return canvas;
}

}  // namespace ns_map_tool
