#pragma once
// The plain nodes the party popups' object trees are made of.
#include "engine/game_object.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "ui/dropdown_list.h"

namespace ns_party::templates {

// A child with a rectangle.
inline engine::game_object* node(engine::game_object* in_parent, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name, in_parent);
  obj->add_component<engine::rect_transform>();
  return obj;
}

// A child with a rectangle and an image.
inline engine::image* image_node(engine::game_object* in_parent, const char* in_name) {
  return node(in_parent, in_name)->add_component<engine::image>();
}

// A chooser (a sort_abstract) over its own drop-down, whose face a tap opens;
// listed once the drop-down is set.
template <class Chooser>
Chooser* chooser_node(engine::game_object* in_parent, const char* in_name) {
  engine::game_object* obj = node(in_parent, in_name);
  engine::dropdown* dropdown = ns_ui::make_tappable_dropdown(*obj);
  auto* chooser = obj->add_component<Chooser>();
  chooser->set_dropdown(dropdown);
  chooser->init();
  return chooser;
}

}  // namespace ns_party::templates
