#pragma once
// The plain nodes the party popups' object trees are made of.
#include "engine/game_object.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "ui/dropdown_list.h"
#include "ui/part_looks.h"
#include "ui/ui_place.h"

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

// A picture widget on the child "pic", its portrait "img_pic" filling it.
template <class Pic>
Pic* picture_node(engine::game_object* in_parent) {
  engine::game_object* obj = node(in_parent, "pic");
  engine::image* portrait = image_node(obj, "img_pic");
  ns_ui::stretch_over_parent(*portrait->owner());
  auto* pic = obj->add_component<Pic>();
  pic->set_img_pic(portrait);
  return pic;
}

// Lays out a check box row of in_size: a face that takes the tap, a frame at
// its left that shows while it is clear with the tick ("img_check") over it,
// the caption ("txt") beside them.
inline void place_check_row(engine::game_object& io_box, engine::vec2 in_size) {
  constexpr engine::color FACE{0.2f, 0.28f, 0.42f, 1.0f};
  constexpr engine::color FRAME{0.45f, 0.47f, 0.52f, 1.0f};
  io_box.get_or_add_component<engine::rect_transform>()->set_size_delta(in_size);
  auto* face = io_box.get_or_add_component<engine::image>();
  face->set_color(FACE);
  face->set_raycast_target(true);
  ns_ui::add_pinned(io_box, "img_frame", ns_ui::at::LEFT, {8.0f, 0.0f}, {24.0f, 24.0f})
      ->add_component<engine::image>()
      ->set_color(FRAME);
  if (engine::game_object* tick = io_box.find_child("img_check")) {
    ns_ui::pin_in_parent(*tick, ns_ui::at::LEFT, {12.0f, 0.0f}, {16.0f, 16.0f});
    if (auto* mark = tick->get_component<engine::image>()) ns_ui::make_check_mark(*mark);
    tick->set_as_last_sibling();
  }
  if (engine::game_object* label = io_box.find_child("txt")) {
    ns_ui::pin_in_parent(*label, ns_ui::at::LEFT, {40.0f, 0.0f}, {in_size.x - 48.0f, in_size.y});
    label->get_component<engine::text>()->set_alignment(engine::text_anchor::middle_left);
  }
  ns_ui::make_decoration(io_box);
}

}  // namespace ns_party::templates
