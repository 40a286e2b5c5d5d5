#pragma once
// The components that own a skeleton and its animation state:
//   skeleton_animation  a skeleton placed in the world (drawn as a mesh; the
//                       mesh_renderer of engine/renderer.h on the same object has
//                       its sorting order)
//   skeleton_graphic    a skeleton drawn as a UI graphic on a canvas
//
// Frame order: every animation state advances once a frame in the app's
// tick_phase::skeletons (after the tweens), by the scaled frame time, in the
// order their skeletons were set; each fires its events, then completions,
// as engine/skeleton.h says. Only components that are enabled and active in
// the hierarchy advance. A skeleton set during the phase first advances in
// the next frame. Main thread only.
#include <memory>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/figure_set.h"
#include "engine/renderer.h"
#include "engine/skeleton.h"
#include "engine/ui_graphic.h"
#include "engine/vec.h"

namespace engine {

// Shared by both components: the pose and the state made from one description.
class skeleton_holder {
 public:
  const std::shared_ptr<skeleton>& get_skeleton() const noexcept { return skeleton_; }
  const std::shared_ptr<animation_state>& state() const noexcept { return state_; }
  skeleton_data_ptr data() const { return skeleton_ ? skeleton_->data() : nullptr; }
  // The figure "figure/..." of the art set drawn for the skeleton (set after
  // the data); 0 when the set has none of that name, which draws the stand-in.
  int set_figure(std::string_view in_name);

 protected:
  // Replaces pose and state (the old state's listeners go with it) and
  // registers the new state with the frame tick. 0 for null data.
  int set_data(component* in_owner, skeleton_data_ptr in_data);

 private:
  std::shared_ptr<skeleton> skeleton_;
  std::shared_ptr<animation_state> state_;
};

// The frame a figure shows now: track 0's animation's series at its track
// time, looping as the entry loops; series null when the skeleton has no
// figure or the figure no series.
struct figure_pose {
  const figure_series* series = nullptr;
  size_t frame = 0;
  friend bool operator==(const figure_pose&, const figure_pose&) = default;
};
figure_pose current_figure_pose(const skeleton& in_skeleton, const animation_state& in_state);
// The figure a skeleton set by name draws until it is given another:
// "figure/skeleton/<name>".
std::string skeleton_figure_name(std::string_view in_skeleton);

class skeleton_animation : public component, public skeleton_holder {
 public:
  // The description "skeleton/<name>" (engine/skeleton_data.h), drawn as
  // its skeleton's figure (skeleton_figure_name); 0 when missing.
  int set_skeleton_data(std::string_view in_name);
  int set_skeleton_data(skeleton_data_ptr in_data) { return set_data(this, std::move(in_data)); }
  // The bone's position in the world: the object's position plus the bone's
  // skeleton-space position times the object's scale (rotation is not
  // applied). 0 (out unchanged) for
  // no skeleton or an unknown bone.
  int bone_world_position(std::string_view in_bone_name, vec2& out_position) const;
};

class skeleton_graphic : public graphic, public skeleton_holder {
 public:
  int set_skeleton_data(std::string_view in_name);
  int set_skeleton_data(skeleton_data_ptr in_data) { return set_data(this, std::move(in_data)); }
};

}  // namespace engine
