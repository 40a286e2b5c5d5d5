/*
 * Lays sprite pieces end to end and recycles them as they drift. init() runs passes over the
 * templates until the strip is long enough, and step() then moves the pieces towards the start and
 * sends one that left to the far end. The shared code works on a single coordinate, and the two
 * subclasses translate it to x or to -y through the virtual methods. set_parts() has to come
 * before init(), which reads the templates and the collider.
 */
#include "battle/controls/scroll_obj_list.h"

#include <algorithm>

#include "engine/templates.h"
#include "frame/game_mgr.h"
#include "ui/camera_mgr.h"

namespace ns_scene_ingame {

namespace {

// The far edge a wrapped piece follows, before any piece is looked at.
constexpr float NO_EDGE = -999.0f;

}  // namespace

void scroll_obj_list_abstract::set_parts(const parts& in_parts) {
  template_items_ = in_parts.template_items;
  box_collider_ = in_parts.box_collider;
  vel_ = in_parts.vel;
  padding_ = in_parts.padding;
}

bool scroll_obj_list_abstract::init() {
  const engine::box_collider* collider = box_collider_.get();
  // Missing parts leave did_init_ unset, so init() can still succeed after a later set_parts().
  if (did_init_ || template_items_.empty() || collider == nullptr) return false;
  did_init_ = true;
  const engine::bounds area = collider->bounds();
  bound_start_ = area_start(area);
  float widest = 0.0f;
  float edge = lay_pass(bound_start_, &widest);
  // One widest piece is added so the view stays covered while a piece is on its way out. Area 10
  // wide at the origin, camera 12, pieces of 4: -5 + 12 + 4 = 11.
  bound_end_ = bound_start_ + std::max(area_length(area), camera_length()) + widest;
  // A pass that does not advance (pieces of no length) would never reach the end.
  for (float before = bound_start_; edge < bound_end_ && edge > before;) {
    before = edge;
    edge = lay_pass(edge, nullptr);
  }
  return true;
}

float scroll_obj_list_abstract::lay_pass(float in_edge, float* out_max_length) {
  for (const std::string& path : template_items_) {
    scroll_obj* piece = make_item(path, in_edge);
    if (piece == nullptr) continue;
    const float length = length_of(*piece);
    if (out_max_length != nullptr) *out_max_length = std::max(*out_max_length, length);
    // A piece of length 4 without padding moves the edge by 3.95. A template that gave no piece
    // does not move it.
    in_edge += length + padding_ + OVERLAP;
  }
  return in_edge;
}

scroll_obj* scroll_obj_list_abstract::make_item(const std::string& in_path, float in_start_edge) {
  engine::game_object* made = engine::has_template(in_path) ? engine::instantiate(in_path, owner()) : nullptr;
  scroll_obj* piece = made != nullptr ? piece_of(made) : nullptr;
  if (piece == nullptr) {
    if (made != nullptr) engine::destroy(made);
    return nullptr;
  }
  // Has to precede set_pos(), which needs the measured length; an unmeasured piece has length 0
  // and would be centred on the edge.
  piece->init();
  set_pos(*piece, in_start_edge, false);
  items_.emplace_back(piece);
  return piece;
}

void scroll_obj_list_abstract::set_pos(scroll_obj& io_piece, float in_start_edge, bool in_with_offset) const {
  // Edge -5 and length 4 give centre -3. Laying passes false because lay_pass() already put the
  // overlap into the edge; a wrap passes true.
  set_center(io_piece, in_start_edge + length_of(io_piece) * 0.5f + (in_with_offset ? OVERLAP : 0.0f));
}

void scroll_obj_list_abstract::update() {
  if (vel_ == 0.0f || items_.empty()) return;
  step(vel_ * game_mgr::instance().time_elapsed_origin());
}

void scroll_obj_list_abstract::step(float in_distance) {
  // Written this way round, the test also turns away NaN.
  if (!(in_distance > 0.0f)) return;
  float far_most = NO_EDGE;
  scroll_obj* gone = nullptr;
  for (const engine::ref<scroll_obj>& entry : items_) {
    scroll_obj* piece = entry.get();
    if (piece == nullptr) continue;
    set_center(*piece, center_of(*piece) - in_distance);
    const float edge = far_edge(*piece);
    far_most = std::max(far_most, edge);
    if (gone == nullptr && edge < bound_start_) gone = piece;
  }
  // Done after the loop, when far_most covers the moved positions of all pieces. With a far edge
  // of 6.8 the wrapped piece starts at 6.75.
  if (gone != nullptr) set_pos(*gone, far_most, true);
}

float scroll_obj_list::area_start(const engine::bounds& in_area) const {
  return in_area.center.x - in_area.size.x * 0.5f;
}

float scroll_obj_list::camera_length() const { return ns_camera::camera_mgr::instance().camera_width(); }

scroll_obj* scroll_obj_list::piece_of(engine::game_object* in_obj) const { return in_obj->get_component<scroll_obj>(); }

float scroll_obj_list_y::area_start(const engine::bounds& in_area) const {
  // The top edge negated: centre 0 and height 12 give -6, and bound_top() turns it back into 6.
  return -(in_area.center.y + in_area.size.y * 0.5f);
}

float scroll_obj_list_y::camera_length() const { return ns_camera::camera_mgr::instance().camera_height(); }

scroll_obj* scroll_obj_list_y::piece_of(engine::game_object* in_obj) const {
  // Accepting only scroll_obj_y is what makes the static_casts below valid.
  return in_obj->get_component<scroll_obj_y>();
}

float scroll_obj_list_y::center_of(const scroll_obj& in_piece) const {
  return -static_cast<const scroll_obj_y&>(in_piece).y();
}

void scroll_obj_list_y::set_center(scroll_obj& in_piece, float in_center) const {
  static_cast<scroll_obj_y&>(in_piece).set_y(-in_center);
}

float scroll_obj_list_y::length_of(const scroll_obj& in_piece) const {
  return static_cast<const scroll_obj_y&>(in_piece).height();
}

}  // namespace ns_scene_ingame
