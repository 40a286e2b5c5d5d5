#include "world_map/map_ui_build.h"

#include "engine/ui_art_frame.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "ui/ui_place.h"
#include "world_map/map_stage_list.h"
#include "world_map/map_ui.h"

namespace ns_scene_map {

namespace {

// The map's ground under the nodes: dark, so the nodes, links and labels read on it.
constexpr engine::color GROUND{0.13f, 0.22f, 0.17f, 1.0f};

engine::rect_transform* rect_child(engine::game_object& in_parent, const char* in_name, engine::vec2 in_size) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  auto* rect = obj->add_component<engine::rect_transform>();
  rect->set_size(in_size);
  return rect;
}

engine::rect_transform* spanning_child(engine::game_object& in_parent, const char* in_name) {
  return ns_ui::stretch_over_parent(*engine::create_object(in_name, &in_parent));
}

}  // namespace

map_ui* build_map_view(engine::game_object& in_parent, engine::vec2 in_map_size) {
  // The view spans its parent (the screen's canvas), so the map's ground reaches every edge of the screen.
  engine::rect_transform* view = spanning_child(in_parent, "map");
  engine::rect_transform* scroll = spanning_child(*view->owner(), "scroll");
  // The content spans the view; the touch area under it is the map.
  engine::rect_transform* contents = spanning_child(*scroll->owner(), "contents");
  engine::rect_transform* touch = rect_child(*contents->owner(), "touch", in_map_size);
  touch->owner()->add_component<engine::image>()->set_color(GROUND);
  touch->owner()->add_component<engine::art_frame>()->set_picture(GROUND_PICTURE);
  engine::rect_transform* layer = rect_child(*contents->owner(), "stage", in_map_size);
  // The links lie under the nodes, so they never cross a node's picture or label.
  engine::create_object("line_list", layer->owner());
  engine::create_object("stage_list", layer->owner());
  rect_child(*layer->owner(), "mask", in_map_size);
  layer->owner()->add_component<stage::list>();
  engine::create_object("txt_debug", view->owner())->add_component<engine::text>();
  scroll->owner()->add_component<ns_scroll::scroll_ui>(contents, touch, view);
  return view->owner()->add_component<map_ui>();
}

}  // namespace ns_scene_map
