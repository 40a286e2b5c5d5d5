/*
 * Computes anchors, sizes and positions for UI objects and adjusts how they draw and take taps.
 * The placing functions build on each other: a span starts from a full stretch, and repinning
 * wraps pinning between saving and restoring the positions below. Filled grids are placed before
 * the engine's layout pass, and an open list gets its own canvas sorted above its surroundings.
 */
#include "ui/ui_place.h"

#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_canvas.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_event_system.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "engine/ui_layout.h"
#include "engine/ui_outline.h"
#include "engine/ui_rect_transform.h"
#include "ui/grid_place.h"

namespace ns_ui {

engine::rect_transform* stretch_over_parent(engine::game_object& io_obj) {
  auto* rect = io_obj.get_or_add_component<engine::rect_transform>();
  rect->set_anchor_min({0.0f, 0.0f});
  rect->set_anchor_max({1.0f, 1.0f});
  rect->set_pivot({0.5f, 0.5f});
  // Added to the span between the anchors, so zero means exactly the parent's size.
  rect->set_size_delta({0.0f, 0.0f});
  rect->set_anchored_position({0.0f, 0.0f});
  return rect;
}

engine::rect_transform* span_in_parent(engine::game_object& io_obj, float in_from, float in_to) {
  // Supplies the rectangle, the pivot and the zero size delta; only the horizontal anchors then
  // differ. From 0.25 to 0.5 of a 400 wide parent covers x 100 to 200.
  engine::rect_transform* rect = stretch_over_parent(io_obj);
  rect->set_anchor_min({in_from, 0.0f});
  rect->set_anchor_max({in_to, 1.0f});
  // The position is kept as a point: read again from the new anchors.
  rect->set_anchored_position({0.0f, 0.0f});
  return rect;
}

engine::rect_transform* pin_in_parent(engine::game_object& io_obj, engine::vec2 in_anchor, engine::vec2 in_offset,
                                      engine::vec2 in_size) {
  auto* rect = io_obj.get_or_add_component<engine::rect_transform>();
  rect->set_anchor_min(in_anchor);
  rect->set_anchor_max(in_anchor);
  // The pivot stays at the centre, where the parts stretched over this one are measured from.
  rect->set_pivot({0.5f, 0.5f});
  rect->set_size_delta(in_size);
  // Shifts from the pinned point to the centre pivot. At TOP_RIGHT with offset (-10, -10) and size
  // (100, 40) this gives (-60, -30), so the part's top right corner lies 10 in from both edges.
  rect->set_anchored_position({in_offset.x + (0.5f - in_anchor.x) * in_size.x,
                               in_offset.y + (0.5f - in_anchor.y) * in_size.y});
  return rect;
}

namespace {

void collect_anchored(engine::game_object& in_obj, std::vector<std::pair<engine::rect_transform*, engine::vec2>>& out) {
  for (engine::game_object* child : in_obj.children()) {
    if (auto* rect = child->get_component<engine::rect_transform>()) out.emplace_back(rect, rect->anchored_position());
    // Descends even through children without a rectangle, so deeper parts are saved too.
    collect_anchored(*child, out);
  }
}

}  // namespace

engine::rect_transform* repin_in_parent(engine::game_object& io_obj, engine::vec2 in_anchor, engine::vec2 in_offset,
                                        engine::vec2 in_size) {
  std::vector<std::pair<engine::rect_transform*, engine::vec2>> parts;
  // Has to run before pinning, which resizes the rectangle and so shifts the positions to be
  // saved.
  collect_anchored(io_obj, parts);
  engine::rect_transform* rect = pin_in_parent(io_obj, in_anchor, in_offset, in_size);
  for (const auto& [part, position] : parts) part->set_anchored_position(position);
  return rect;
}

engine::game_object* add_part(engine::game_object& in_parent, std::string_view in_name) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  obj->add_component<engine::rect_transform>();
  return obj;
}

engine::game_object* add_pinned(engine::game_object& in_parent, std::string_view in_name, engine::vec2 in_anchor,
                                engine::vec2 in_offset, engine::vec2 in_size) {
  engine::game_object* obj = add_part(in_parent, in_name);
  pin_in_parent(*obj, in_anchor, in_offset, in_size);
  return obj;
}

namespace {

bool is_control(const engine::game_object& in_obj) {
  return in_obj.get_component<engine::pointer_click_handler>() != nullptr ||
         in_obj.get_component<engine::drag_handler>() != nullptr ||
         in_obj.get_component<engine::input_field>() != nullptr || in_obj.get_component<engine::dropdown>() != nullptr;
}

int quiet_graphics(engine::game_object& io_obj) {
  // Ends the walk here, so a control's whole subtree keeps its targets.
  if (is_control(io_obj)) return 0;
  int changed = 0;
  for (engine::graphic* g : io_obj.get_components<engine::graphic>()) {
    // Already off, so not counted: a second run returns 0.
    if (!g->raycast_target()) continue;
    g->set_raycast_target(false);
    ++changed;
  }
  for (engine::game_object* each : io_obj.children()) changed += quiet_graphics(*each);
  return changed;
}

int place_grids(engine::game_object& io_obj) {
  int ran = 0;
  // Children first, so inner grids are settled before the one that holds them.
  for (engine::game_object* each : io_obj.children()) ran += place_grids(*each);
  for (grid_place* grid : io_obj.get_components<grid_place>()) {
    grid->place();
    ++ran;
  }
  return ran;
}

}  // namespace

int make_decoration(engine::game_object& io_obj) { return quiet_graphics(io_obj); }

engine::button* make_clear_tap(engine::game_object& io_obj) {
  auto* area = io_obj.get_or_add_component<engine::image>();
  area->set_color({0.0f, 0.0f, 0.0f, 0.0f});
  // Alpha 0 hides the picture; the raycast target flag is what lets taps land on it.
  area->set_raycast_target(true);
  return io_obj.get_or_add_component<engine::button>();
}

engine::image* make_selection_frame(engine::image& io_frame) {
  constexpr engine::color SELECTION_COLOR{1.0f, 0.84f, 0.2f, 1.0f};
  stretch_over_parent(*io_frame.owner());
  io_frame.set_sprite(nullptr);
  io_frame.set_color(SELECTION_COLOR);
  io_frame.set_raycast_target(false);
  io_frame.owner()->get_or_add_component<engine::outline>();
  return &io_frame;
}

engine::vec3 first_item_at_top_left(engine::vec2 in_view, engine::vec2 in_item) {
  // A 600 by 400 view with 100 by 100 items gives (-250, 150): half the spare room to the left and
  // up.
  return {-(in_view.x - in_item.x) / 2.0f, (in_view.y - in_item.y) / 2.0f, 0.0f};
}

int rebuild_filled(engine::game_object& io_obj) {
  const int grids = place_grids(io_obj);
  return grids + engine::force_rebuild_layout_immediate(io_obj.get_component<engine::rect_transform>());
}

void put_in_front(engine::game_object& io_obj) {
  // The search starts at the parent, so the object's own canvas from an earlier call is not taken
  // for the one below, and repeated calls do not climb.
  const engine::game_object* parent = io_obj.parent();
  // Hidden parents count: a part built hidden still sorts on its canvas's layer.
  const engine::canvas* below = parent ? parent->get_component_in_parent<engine::canvas>(true) : nullptr;
  auto* own = io_obj.get_or_add_component<engine::canvas>();
  own->set_override_sorting(true);
  if (below != nullptr) {
    // A nested canvas without override sorting draws by its root's values, so those are read
    // instead.
    const engine::canvas* sorting = below->is_root() || below->override_sorting() ? below : below->root_canvas();
    own->set_sorting_layer_name(sorting->sorting_layer_name());
    own->set_sorting_order(sorting->sorting_order() + 1);
  }
  // The new canvas needs a raycaster of its own to take taps.
  io_obj.get_or_add_component<engine::graphic_raycaster>();
}

}  // namespace ns_ui
