#include "tools/map_tool/scene_map_tool.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui_canvas.h"
#include "engine/ui_event_system.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "tools/map_tool/map_tool_controller.h"
#include "tools/map_tool/map_view.h"

namespace ns_map_tool {

namespace {

// The panel's width on the right of the 1860-pixel window.
constexpr float CONTROL_WIDTH = 480.0f;

engine::rect_transform* stretched(engine::game_object* in_obj) {
  engine::rect_transform* rt = in_obj->add_component<engine::rect_transform>();
  rt->set_anchor_min({0.0f, 0.0f});
  rt->set_anchor_max({1.0f, 1.0f});
  return rt;
}

}  // namespace

void build_scene_map_tool() {
  engine::game_object* root = engine::create_object(std::string(SCENE_NAME));
  engine::create_object("event_system", root)->add_component<engine::event_system>();
  engine::game_object* canvas = engine::create_object("canvas", root);
  canvas->add_component<engine::canvas>();
  canvas->add_component<engine::graphic_raycaster>();
  stretched(canvas);

  engine::game_object* view = engine::create_object("map", canvas);
  stretched(view);
  engine::rect_transform* contents = stretched(engine::create_object("contents", view));

  engine::game_object* control = engine::create_object("control", canvas);
  engine::rect_transform* control_rt = control->add_component<engine::rect_transform>();
  control_rt->set_anchor_min({1.0f, 0.0f});
  control_rt->set_anchor_max({1.0f, 1.0f});
  control_rt->set_pivot({1.0f, 0.5f});
  control_rt->set_size_delta({CONTROL_WIDTH, 0.0f});
  control->add_component<engine::image>();

  view->add_component<map>()->set_info(contents, control, nullptr);
  root->add_component<controller>()->set_control(control);
}

}  // namespace ns_map_tool
