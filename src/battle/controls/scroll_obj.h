#pragma once
// One piece of a looping strip: a sprite whose size it measures once. The
// engine's sprites carry no size of their own, so the piece's template gives
// the sprite's size in world units (set_sprite_size); without a sprite
// renderer or sprite the piece measures 0. Positions are local to the strip.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/renderer.h"
#include "engine/vec.h"

namespace ns_scene_ingame {

class scroll_obj : public engine::component {
 public:
  void set_sprite_renderer(engine::sprite_renderer* in_renderer) { sprite_renderer_ = in_renderer; }
  void set_sprite_size(engine::vec2 in_size) { sprite_size_ = in_size; }

  // Once: measures the sprite; false on later calls.
  virtual bool init();
  void calc_width();

  float width() const { return width_; }
  float x() const;
  // Moves the piece along x only; y and depth keep their values.
  void set_x(float in_x);
  float left() const { return x() - width_h_; }
  float right() const { return x() + width_h_; }

 protected:
  // The sprite's size, zero without a renderer or sprite.
  engine::vec2 measured_size() const;

 private:
  engine::ref<engine::sprite_renderer> sprite_renderer_;
  engine::vec2 sprite_size_{};
  float width_ = 0.0f;
  float width_h_ = 0.0f;
  bool did_init_ = false;
};

class scroll_obj_y : public scroll_obj {
 public:
  // Once: measures width and height; false on later calls.
  bool init() override;
  void calc_rect();

  float height() const { return height_; }
  float y() const;
  void set_y(float in_y);
  float top() const { return y() + height_h_; }
  float btm() const { return y() - height_h_; }

 private:
  float height_ = 0.0f;
  float height_h_ = 0.0f;
  bool did_init_y_ = false;
};

}  // namespace ns_scene_ingame
