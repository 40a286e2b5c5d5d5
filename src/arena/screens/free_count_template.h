#pragma once
// The free-attack counter of the arena's and the dungeons' selects, built
// one way for both: a row of marks lined up from the counter's left edge
// and, at its right, the clock to the next free attack.
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/ui_layout.h"
#include "engine/ui_rect_transform.h"
#include "ui/part_looks.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_arena_ui {

// The counter "free_count" pinned at the parent's bottom right, its marks
// made from the mark template.
template <class Count, class List, class Time>
void build_free_count(engine::game_object& in_parent, const char* in_mark_template, float in_edge) {
  using namespace ns_ui::at;
  engine::game_object* root = ns_ui::add_part(in_parent, "free_count");
  ns_ui::pin_in_parent(*root, BOTTOM_RIGHT, {-in_edge, in_edge + 80.0f}, {240.0f, 40.0f});
  engine::game_object* marks = ns_ui::add_part(*root, "list");
  ns_ui::pin_in_parent(*marks, LEFT, {0.0f, 0.0f}, {150.0f, 30.0f});
  marks->add_component<engine::horizontal_layout_group>()->set_spacing(4.0f);
  auto* list = marks->add_component<List>();
  list->set_parts(in_mark_template);
  engine::game_object* clock = ns_popup::build_text(*root, "time");
  ns_ui::pin_in_parent(*clock, RIGHT, {0.0f, 0.0f}, {80.0f, 30.0f});
  auto* time = clock->add_component<Time>();
  time->set_parts(clock->get_component<engine::text>());
  root->add_component<Count>()->set_parts(list, time);
}

// A mark, anchored at its row's left edge, so the row's marks line up from
// there and stay clear of the clock.
template <class Item>
void build_free_count_mark(engine::game_object& in_root) {
  auto* rect = in_root.add_component<engine::rect_transform>();
  rect->set_anchor_min(ns_ui::at::LEFT);
  rect->set_anchor_max(ns_ui::at::LEFT);
  rect->set_size_delta({24.0f, 24.0f});
  in_root.add_component<Item>()->set_parts(ns_ui::make_check_mark(*in_root.add_component<engine::image>()));
}

}  // namespace ns_arena_ui
