#pragma once
// Looping strips of scene decoration: a row (scroll_obj_list, drifting left)
// or a column (scroll_obj_list_y, drifting up) of sprite pieces laid once
// across the strip's area and the camera's view. Each frame every piece
// drifts by the speed times the unscaled frame time, so the strip keeps
// moving at any game speed and while paused, and the first piece that left
// the area goes to the far end, overlapping its neighbour by 0.05; at most
// one piece a frame.
//
// Both strips run one algorithm along their axis: a coordinate u that grows
// toward the far end (x for a row, -y for a column).
#include <string>
#include <vector>

#include "battle/controls/scroll_obj.h"
#include "engine/physics.h"
#include "engine/ref.h"

namespace ns_scene_ingame {

class scroll_obj_list_abstract : public engine::component {
 public:
  static constexpr float DEFAULT_VEL = 0.2f;
  // Added to every step along the axis: neighbours overlap by 0.05.
  static constexpr float OVERLAP = -0.05f;

  struct parts {
    std::vector<std::string> template_items;  // template paths, in order
    engine::box_collider* box_collider = nullptr;
    float vel = DEFAULT_VEL;
    float padding = 0.0f;
  };
  // Set by the scene template before the object wakes.
  void set_parts(const parts& in_parts);

  // Lays the pieces once; false without templates or collider, or when
  // already laid.
  bool init();
  // One frame's drift by in_distance (speed times unscaled time): nothing
  // for a distance that is not above 0.
  void step(float in_distance);

  const std::vector<engine::ref<scroll_obj>>& items() const { return items_; }
  float vel() const { return vel_; }
  void set_vel(float in_vel) { vel_ = in_vel; }

 protected:
  void awake() override { init(); }
  void update() override;

  // The axis: where the area begins and how long it is, the camera's
  // length along it, a piece's centre, length and far edge.
  virtual float area_start(const engine::bounds& in_area) const = 0;
  virtual float area_length(const engine::bounds& in_area) const = 0;
  virtual float camera_length() const = 0;
  virtual scroll_obj* piece_of(engine::game_object* in_obj) const = 0;
  virtual float center_of(const scroll_obj& in_piece) const = 0;
  virtual void set_center(scroll_obj& in_piece, float in_center) const = 0;
  virtual float length_of(const scroll_obj& in_piece) const = 0;

  float bound_start() const { return bound_start_; }
  float bound_end() const { return bound_end_; }

 private:
  // A set-up piece of the template, or null.
  scroll_obj* make_item(const std::string& in_path, float in_start_edge);
  // The piece's centre goes half its length past the edge (plus the overlap).
  void set_pos(scroll_obj& io_piece, float in_start_edge, bool in_with_offset) const;
  float far_edge(const scroll_obj& in_piece) const { return center_of(in_piece) + length_of(in_piece) * 0.5f; }
  // One pass over the templates from in_edge; the edge after it.
  float lay_pass(float in_edge, float* out_max_length);

  std::vector<std::string> template_items_;
  engine::ref<engine::box_collider> box_collider_;
  float vel_ = DEFAULT_VEL;
  float padding_ = 0.0f;
  std::vector<engine::ref<scroll_obj>> items_;
  float bound_start_ = 0.0f;
  float bound_end_ = 0.0f;
  bool did_init_ = false;
};

class scroll_obj_list : public scroll_obj_list_abstract {
 public:
  static constexpr float OFFSET_X = OVERLAP;
  float bound_left() const { return bound_start(); }
  float bound_right() const { return bound_end(); }

 protected:
  float area_start(const engine::bounds& in_area) const override;
  float area_length(const engine::bounds& in_area) const override { return in_area.size.x; }
  float camera_length() const override;
  scroll_obj* piece_of(engine::game_object* in_obj) const override;
  float center_of(const scroll_obj& in_piece) const override { return in_piece.x(); }
  void set_center(scroll_obj& in_piece, float in_center) const override { in_piece.set_x(in_center); }
  float length_of(const scroll_obj& in_piece) const override { return in_piece.width(); }
};

class scroll_obj_list_y : public scroll_obj_list_abstract {
 public:
  static constexpr float OFFSET_Y = -OVERLAP;
  float bound_top() const { return -bound_start(); }
  float bound_btm() const { return -bound_end(); }

 protected:
  float area_start(const engine::bounds& in_area) const override;
  float area_length(const engine::bounds& in_area) const override { return in_area.size.y; }
  float camera_length() const override;
  scroll_obj* piece_of(engine::game_object* in_obj) const override;
  float center_of(const scroll_obj& in_piece) const override;
  void set_center(scroll_obj& in_piece, float in_center) const override;
  float length_of(const scroll_obj& in_piece) const override;
};

}  // namespace ns_scene_ingame
