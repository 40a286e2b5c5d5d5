/*
 * Reads and edits the rectangles of UI elements through engine::rect_transform. The walk towards
 * the root sums, element by element, what anchored_under and calc_size report. The four edge
 * setters share one path: read the current offset pair, replace one component, and let
 * set_offset_min or set_offset_max turn the pair into a size delta and an anchored position. The
 * functions that take an element pointer test it for null, themselves or through the one they
 * delegate to; the static offset helpers take references, so a caller must have tested first.
 */
#include "frame/util_rect_transform.h"

#include "engine/game_object.h"

namespace {

engine::vec2 add(engine::vec2 a, engine::vec2 b) { return {a.x + b.x, a.y + b.y}; }
engine::vec2 sub(engine::vec2 a, engine::vec2 b) { return {a.x - b.x, a.y - b.y}; }
engine::vec2 mul(engine::vec2 a, engine::vec2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr engine::vec2 k_one{1.0f, 1.0f};

// The anchored position the element would have under other anchors, the
// element itself not moving (its own position is what anchors are read against).
engine::vec2 anchored_under(engine::rect_transform& io_rt, engine::vec2 in_min, engine::vec2 in_max) {
  // The element is changed for a moment to get the answer, so everything touched is saved first. A
  // return added between here and the restoring lines would leave the element with the borrowed
  // anchors.
  const engine::vec2 keep_min = io_rt.anchor_min();
  const engine::vec2 keep_max = io_rt.anchor_max();
  const engine::vec3 keep_pos = io_rt.owner()->local_position();
  io_rt.set_anchor_min(in_min);
  io_rt.set_anchor_max(in_max);
  // Putting the saved position back makes the anchored position below describe the same spot
  // against the new anchors, whatever the anchor setters did to it. For an element anchored at
  // (10, -5) from the centre of a 200 by 100 parent, anchors at the bottom left give (110, 45).
  io_rt.owner()->set_local_position(keep_pos);
  const engine::vec2 anchored = io_rt.anchored_position();
  io_rt.set_anchor_min(keep_min);
  io_rt.set_anchor_max(keep_max);
  // Written after the anchors, so that the saved position has the last word.
  io_rt.owner()->set_local_position(keep_pos);
  return anchored;
}

}  // namespace

util_rect_transform& util_rect_transform::instance() {
  static util_rect_transform util;
  return util;
}

engine::vec2 util_rect_transform::calc_pos_anchored(const engine::rect_transform* in_rect_transform) const {
  return in_rect_transform ? in_rect_transform->anchored_position() : engine::vec2{};
}

engine::vec2 util_rect_transform::calc_pos_anchored(const engine::rect_transform* in_rect_transform,
                                                    engine::vec2 in_scale) const {
  // Tested before dividing, so a zero scale cannot yield infinity; negative scales are refused
  // too.
  if (in_scale.x <= 0.0f || in_scale.y <= 0.0f) return {};
  const engine::vec2 pos = calc_pos_anchored(in_rect_transform);
  return {pos.x / in_scale.x, pos.y / in_scale.y};
}

engine::vec2 util_rect_transform::calc_size(const engine::rect_transform* in_rect_transform) const {
  if (!in_rect_transform) return {};
  const engine::vec2 size = in_rect_transform->size();
  // The element's own scale alone counts, not that of its parents: 50 by 20 under a local scale of
  // (2, 1, 1) gives 100 by 20.
  const engine::vec3 scale = in_rect_transform->owner()->local_scale();
  return {size.x * scale.x, size.y * scale.y};
}

engine::vec2 util_rect_transform::calc_pos_using_root(engine::rect_transform* in_rect_transform,
                                                      engine::vec2 in_target_pivot,
                                                      engine::vec2 in_target_anchor_min,
                                                      engine::vec2 in_target_anchor_max) const {
  engine::vec2 result{};
  if (!in_rect_transform) return result;
  const engine::game_object* root = in_rect_transform->owner()->root();
  engine::rect_transform* current = in_rect_transform;
  while (current) {
    engine::game_object* parent = current->owner()->parent();
    engine::rect_transform* parent_rt = parent ? parent->get_component<engine::rect_transform>() : nullptr;
    // An element whose parent is missing or has no rectangle adds nothing, so passing the root
    // itself gives (0, 0).
    if (!parent_rt) break;
    result = add(result, anchored_under(*current, in_target_anchor_min, in_target_anchor_max));
    // Shifts the result from the element's own pivot to the target one. A scaled width of 100 with
    // pivot 0.5 and target 0 adds 100 * (0 - 0.5) = -50.
    result = add(result, mul(calc_size(current), sub(in_target_pivot, current->pivot())));
    // Tested after the sums, so the root's direct child still counts while the root does not.
    if (parent == root) break;
    current = parent_rt;
  }
  return result;
}

engine::vec2 util_rect_transform::calc_pos_using_root(engine::rect_transform* in_rect_transform,
                                                      engine::vec2 in_target_pivot,
                                                      logic::enums::ANCHOR_PRESET::value in_target_anchor_preset) const {
  return calc_pos_using_root(in_rect_transform, in_target_pivot, logic::enums::get_anchor_min(in_target_anchor_preset),
                             logic::enums::get_anchor_max(in_target_anchor_preset));
}

int util_rect_transform::set_pos_ui(engine::game_object* in_game_obj, engine::vec2 in_pos) const {
  engine::rect_transform* rt = in_game_obj ? in_game_obj->get_component<engine::rect_transform>() : nullptr;
  if (!rt) return 0;
  rt->set_anchored_position(in_pos);
  return 1;
}

std::optional<std::array<engine::vec3, 4>> util_rect_transform::get_corner_world_pos(
    const engine::rect_transform* in_rect_transform) const {
  if (!in_rect_transform) return std::nullopt;
  return in_rect_transform->world_corners();
}

engine::vec3 util_rect_transform::get_center_world_pos(const engine::rect_transform* in_rect_transform) const {
  const auto corners = get_corner_world_pos(in_rect_transform);
  if (!corners) return {};
  // Corners 0 and 2 lie on a diagonal, so their midpoint is the centre in x and y even for a
  // rotated rectangle.
  const engine::vec3& a = (*corners)[0];
  const engine::vec3& c = (*corners)[2];
  return {a.x + (c.x - a.x) * 0.5f, a.y + (c.y - a.y) * 0.5f, a.z};
}

int util_rect_transform::set_left(engine::rect_transform* in_rect_transform, float in_value) const {
  if (!in_rect_transform) return 0;
  // Passing the current y back makes the vertical difference zero in set_offset_min, so this call
  // moves the left edge alone.
  set_offset_min(*in_rect_transform, {in_value, offset_min(*in_rect_transform).y});
  return 1;
}

int util_rect_transform::set_right(engine::rect_transform* in_rect_transform, float in_value) const {
  if (!in_rect_transform) return 0;
  // The upper-right offset grows to the right, so an inset of 20 from the right anchor is stored
  // as -20.
  set_offset_max(*in_rect_transform, {-in_value, offset_max(*in_rect_transform).y});
  return 1;
}

int util_rect_transform::set_top(engine::rect_transform* in_rect_transform, float in_value) const {
  if (!in_rect_transform) return 0;
  set_offset_max(*in_rect_transform, {offset_max(*in_rect_transform).x, -in_value});
  return 1;
}

int util_rect_transform::set_bottom(engine::rect_transform* in_rect_transform, float in_value) const {
  if (!in_rect_transform) return 0;
  set_offset_min(*in_rect_transform, {offset_min(*in_rect_transform).x, in_value});
  return 1;
}

// The pivot splits the size delta around the anchored position. With x position -5, size delta -30
// and pivot 0.5, this gives -5 + 15 = 10 and offset_max gives -5 - 15 = -20.
engine::vec2 util_rect_transform::offset_min(const engine::rect_transform& in_rect_transform) {
  return sub(in_rect_transform.anchored_position(), mul(in_rect_transform.size_delta(), in_rect_transform.pivot()));
}

engine::vec2 util_rect_transform::offset_max(const engine::rect_transform& in_rect_transform) {
  return add(in_rect_transform.anchored_position(),
             mul(in_rect_transform.size_delta(), sub(k_one, in_rect_transform.pivot())));
}

// Moving one edge keeps the other: the size changes by the move and the
// pivot point follows by the share of the move on its side.
void util_rect_transform::set_offset_min(engine::rect_transform& io_rect_transform, engine::vec2 in_offset) {
  const engine::vec2 d = sub(in_offset, offset_min(io_rect_transform));
  // Computed before the size delta is written, so the result does not depend on what that setter
  // does to the position. From position 0, size delta 0 and pivot 0.5, a left offset of 10 gives
  // position 5 and size delta -10; the right offset stays 5 - 5 = 0.
  const engine::vec2 pos = add(io_rect_transform.anchored_position(), mul(d, sub(k_one, io_rect_transform.pivot())));
  io_rect_transform.set_size_delta(sub(io_rect_transform.size_delta(), d));
  io_rect_transform.set_anchored_position(pos);
}

void util_rect_transform::set_offset_max(engine::rect_transform& io_rect_transform, engine::vec2 in_offset) {
  const engine::vec2 d = sub(in_offset, offset_max(io_rect_transform));
  // The mirror case weighs the move by the pivot itself. Going on from position 5 and size delta
  // -10, a right offset of -20 gives position -5 and size delta -30, and the left offset is still
  // 10.
  const engine::vec2 pos = add(io_rect_transform.anchored_position(), mul(d, io_rect_transform.pivot()));
  io_rect_transform.set_size_delta(add(io_rect_transform.size_delta(), d));
  io_rect_transform.set_anchored_position(pos);
}
