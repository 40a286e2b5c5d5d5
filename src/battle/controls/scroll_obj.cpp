/*
 * Measures a sprite piece once and moves it along one axis. The sizes are cached with their
 * halves, which the edge getters add to the current position, so a size set after init() counts
 * only after calc_width() or calc_rect() runs again.
 */
#include "battle/controls/scroll_obj.h"

#include "engine/game_object.h"

namespace ns_scene_ingame {

bool scroll_obj::init() {
  if (did_init_) return false;
  did_init_ = true;
  calc_width();
  return true;
}

engine::vec2 scroll_obj::measured_size() const {
  const engine::sprite_renderer* renderer = sprite_renderer_.get();
  if (renderer == nullptr || renderer->get_sprite() == nullptr) return {};
  return sprite_size_;
}

void scroll_obj::calc_width() {
  width_ = measured_size().x;
  width_h_ = width_ * 0.5f;
}

float scroll_obj::x() const { return owner()->local_position().x; }

void scroll_obj::set_x(float in_x) {
  engine::vec3 at = owner()->local_position();
  at.x = in_x;
  owner()->set_local_position(at);
}

bool scroll_obj_y::init() {
  if (did_init_y_) return false;
  // A flag of its own, since the base init() called next uses did_init_ for itself.
  did_init_y_ = true;
  scroll_obj::init();
  calc_rect();
  return true;
}

void scroll_obj_y::calc_rect() {
  calc_width();
  height_ = measured_size().y;
  height_h_ = height_ * 0.5f;
}

float scroll_obj_y::y() const { return owner()->local_position().y; }

void scroll_obj_y::set_y(float in_y) {
  engine::vec3 at = owner()->local_position();
  at.y = in_y;
  owner()->set_local_position(at);
}

}  // namespace ns_scene_ingame
