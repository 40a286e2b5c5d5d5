#pragma once
// Canvases, their scalers and groups, and the graphic raycaster.
//
// A root canvas (one with no canvas above it) covers the screen: an overlay
// canvas in screen pixels, a camera canvas in its camera's world units. It
// keeps its own rectangle fitted to the screen (at wake, in every frame in
// which anything the fit reads has changed, and before each raycast or
// conversion). A nested canvas is laid out like any
// rectangle and, unless it overrides sorting, draws and is hit with its root's
// sorting layer and order.
//
// Draw and hit order, front to back: higher sorting-layer rank first (see
// engine/ui_screen.h), then higher sorting order, then later in the hierarchy
// (a child is in front of its parent, a later sibling in front of an earlier
// one, a later root in front of an earlier root).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/look_serial.h"
#include "engine/ref.h"
#include "engine/ui_camera.h"
#include "engine/ui_graphic.h"
#include "engine/vec.h"

namespace engine {

enum class render_mode { overlay, camera };

class canvas : public component {
 public:
  canvas();
  ~canvas() override;

  render_mode mode() const noexcept { return mode_; }
  void set_mode(render_mode in_mode) noexcept { set_place(mode_, in_mode); }
  // The camera of a camera canvas; without one the canvas behaves as overlay.
  camera* world_camera() const noexcept { return camera_.get(); }
  void set_world_camera(camera* in_camera) noexcept {
    if (camera_.get() == in_camera) return;
    camera_ = in_camera;
    note_place_change();
  }

  const std::string& sorting_layer_name() const noexcept { return sorting_layer_name_; }
  void set_sorting_layer_name(std::string_view in_name) { set_place(sorting_layer_name_, in_name); }
  int sorting_order() const noexcept { return sorting_order_; }
  void set_sorting_order(int in_order) noexcept { set_place(sorting_order_, in_order); }
  bool override_sorting() const noexcept { return override_sorting_; }
  void set_override_sorting(bool in_override) noexcept { set_place(override_sorting_, in_override); }

  // The layer rank and order this canvas draws with (its root's unless it
  // is a root or overrides sorting).
  int effective_sorting_rank() const;
  int effective_sorting_order() const;

  bool is_root() const;
  // The topmost canvas above (or this one).
  const canvas* root_canvas() const;
  canvas* root_canvas() { return const_cast<canvas*>(static_cast<const canvas*>(this)->root_canvas()); }
  // Pixels per canvas unit, from a canvas_scaler on the root (1 without one).
  float scale_factor() const;

  // A screen point on this canvas's plane in world units, and back.
  vec2 screen_to_world(vec2 in_screen) const;
  vec2 world_to_screen(vec2 in_world) const;

  // Fits a root canvas's rectangle and scale to the screen; nothing for a nested one.
  void fit_to_screen();

 protected:
  void awake() override;
  // Fits a root canvas when anything the fit reads differs from what the last one left.
  void update() override;

 private:
  struct fit_record;

  camera* effective_camera() const;
  void fit_root(vec2 in_screen);

  render_mode mode_ = render_mode::overlay;
  ref<camera> camera_;
  std::string sorting_layer_name_ = "Default";
  int sorting_order_ = 0;
  bool override_sorting_ = false;
  std::unique_ptr<fit_record> last_fit_;
};

// Scales a root canvas: a fixed factor, or one that fits a reference
// resolution to the screen, blending width and height by `match` (0 width,
// 1 height) in log space.
class canvas_scaler : public component {
 public:
  enum class scale_mode { constant_pixel_size, scale_with_screen_size };

  scale_mode mode() const noexcept { return mode_; }
  void set_mode(scale_mode in_mode) noexcept { set_place(mode_, in_mode); }
  float scale_factor() const noexcept { return scale_factor_; }
  void set_scale_factor(float in_factor) noexcept { set_place(scale_factor_, in_factor); }
  vec2 reference_resolution() const noexcept { return reference_resolution_; }
  void set_reference_resolution(vec2 in_resolution) noexcept { set_place(reference_resolution_, in_resolution); }
  float match_width_or_height() const noexcept { return match_; }
  void set_match_width_or_height(float in_match) noexcept { set_place(match_, in_match); }

  // The factor in force for the current screen; 1 for unusable settings.
  float effective_scale_factor() const;
  // The same for a given screen size.
  float effective_scale_factor(vec2 in_screen) const;

 private:
  scale_mode mode_ = scale_mode::constant_pixel_size;
  float scale_factor_ = 1.0f;
  vec2 reference_resolution_{800.0f, 600.0f};
  float match_ = 0.0f;
};

// Alpha and input switches for a whole subtree. Groups multiply their alpha
// and combine their switches up to the first one that ignores its parents;
// disabled or inactive groups do not count.
class canvas_group : public component {
 public:
  float alpha() const noexcept { return alpha_; }
  void set_alpha(float in_alpha) noexcept { set_look(alpha_, in_alpha); }
  bool interactable() const noexcept { return interactable_; }
  void set_interactable(bool in_interactable) noexcept { set_place(interactable_, in_interactable); }
  bool blocks_raycasts() const noexcept { return blocks_raycasts_; }
  void set_blocks_raycasts(bool in_blocks) noexcept { set_place(blocks_raycasts_, in_blocks); }
  bool ignore_parent_groups() const noexcept { return ignore_parent_groups_; }
  void set_ignore_parent_groups(bool in_ignore) noexcept { set_place(ignore_parent_groups_, in_ignore); }

  // The combined values at an object (1 / true without groups).
  static float alpha_at(const game_object* in_object);
  static bool interactable_at(const game_object* in_object);
  static bool blocks_raycasts_at(const game_object* in_object);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
  bool ignore_parent_groups_ = false;
};

// One hit of a UI raycast.
struct raycast_result {
  ref<game_object> object;       // the object of the graphic hit
  ref<graphic> target;
  vec2 screen_position{};        // the pointer position that was cast
  vec2 world_position{};         // that point on the hit canvas's plane
  int sorting_rank = 0;
  int sorting_order = 0;
  std::vector<int> depth;        // hierarchy path; greater is in front
};

// Orders hits front to back (see the top of this file); equal hits keep their order.
void sort_front_to_back(std::vector<raycast_result>& io_hits);

// Hit-tests the graphics whose nearest canvas is the canvas on its own
// object (nested canvases have raycasters of their own).
class graphic_raycaster : public component {
 public:
  // Appends the hits under the screen point, front to back, and returns how
  // many; 0 without a canvas on the object or when it is not active and enabled.
  int raycast(vec2 in_screen, std::vector<raycast_result>& out_hits) const;

 private:
  // The graphics whose nearest canvas is this one, active or not, read from
  // the tree's shape and kept while it stays (the shape changes before any
  // of them is freed): a hit test walks no tree while nothing was added,
  // moved or removed.
  mutable std::vector<graphic*> graphics_;
  mutable const canvas* graphics_canvas_ = nullptr;
  mutable uint64_t graphics_serial_ = 0;
};

}  // namespace engine
