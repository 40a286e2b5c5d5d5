/*
 * Ties skeletons to the app's frame: a component makes a pose and an animation state from one
 * description, and a system held per app advances the states. set_data builds the pair and
 * registers it; the tick then moves the state on and notes a look change when the shown figure
 * frame differs. The system holds pose and state weakly, so replacing a component's state lets its
 * old entry lapse without an explicit removal.
 */
#include "engine/skeleton_animation.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/app.h"
#include "engine/per_app_state.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/time.h"

namespace engine {
namespace {

// Every skeleton's state of one app, in the order they were set.
class skeleton_system {
 public:
  void add(component* in_owner, std::weak_ptr<skeleton> in_skeleton, std::weak_ptr<animation_state> in_state) {
    entries_.push_back({ref<component>(in_owner), std::move(in_skeleton), std::move(in_state)});
  }

  void tick() {
    std::erase_if(entries_, [](const entry& e) { return !e.owner || e.state.expired(); });
    const float delta = delta_time();
    // A listener run by update may set another skeleton, and add then grows entries_. Walking a
    // copy keeps the loop valid and leaves the new entry for the next tick.
    const std::vector<entry> snapshot = entries_;
    for (const entry& e : snapshot) {
      component* owner = e.owner.get();
      // Checked again here because a listener earlier in this loop may have removed or disabled
      // the owner.
      if (!owner || !owner->is_active_and_enabled()) continue;
      // The lock keeps the state alive through update even if one of its own listeners replaces it
      // through set_data.
      std::shared_ptr<animation_state> state = e.state.lock();
      if (!state) continue;
      const std::shared_ptr<skeleton> pose = figure_frames_watched() ? e.pose.lock() : nullptr;
      if (!pose || !pose->figure()) {
        state->update(delta);
        continue;
      }
      // A figure whose frame changes has something new to draw.
      const figure_pose before = current_figure_pose(*pose, *state);
      state->update(delta);
      if (current_figure_pose(*pose, *state) != before) note_look_change();
    }
  }

 private:
  struct entry {
    ref<component> owner;
    std::weak_ptr<skeleton> pose;
    std::weak_ptr<animation_state> state;
  };
  std::vector<entry> entries_;
};

skeleton_system* current_system() {
  return detail::per_app_state<skeleton_system>(tick_phase::skeletons, [](skeleton_system& s) { s.tick(); });
}

}  // namespace

std::string skeleton_figure_name(std::string_view in_skeleton) { return "figure/skeleton/" + std::string(in_skeleton); }

figure_pose current_figure_pose(const skeleton& in_skeleton, const animation_state& in_state) {
  const figure_row_ptr& figure = in_skeleton.figure();
  if (!figure) return {};
  const track_entry_ptr entry = in_state.get_current(0);
  // With no entry on track 0 the empty name is looked up, and a series found for it shows frame 0.
  const figure_series* series = figure->series(entry && entry->animation() ? entry->animation()->name : std::string_view());
  if (!series) return {};
  return {series, entry ? series->frame_at(entry->track_time(), entry->loop()) : 0};
}

int skeleton_holder::set_figure(std::string_view in_name) {
  if (!skeleton_) return 0;
  figure_row_ptr figure = find_figure(in_name);
  const bool drawn = figure && figure->stand_in.empty();
  skeleton_->set_figure(std::move(figure));
  return drawn ? 1 : 0;
}

int skeleton_holder::set_data(component* in_owner, skeleton_data_ptr in_data) {
  // Null data leaves the previous pose and state in place.
  if (!in_data) return 0;
  skeleton_ = std::make_shared<skeleton>(in_data);
  state_ = std::make_shared<animation_state>(std::move(in_data));
  note_look_change();
  if (skeleton_system* system = current_system()) system->add(in_owner, skeleton_, state_);
  return 1;
}

int skeleton_animation::set_skeleton_data(std::string_view in_name) {
  const int set = set_data(this, load_skeleton_data(in_name));
  if (set) set_figure(skeleton_figure_name(in_name));
  return set;
}

int skeleton_animation::bone_world_position(std::string_view in_bone_name, vec2& out_position) const {
  const std::shared_ptr<skeleton>& pose = get_skeleton();
  const skeleton_bone* bone = pose ? pose->find_bone(in_bone_name) : nullptr;
  if (!bone) return 0;
  const vec3 origin = owner()->position();
  const vec3 scale = owner()->lossy_scale();
  // With the object at x 2, a bone at 0.5 and a scale of -1, x becomes 2 + 0.5 * -1 = 1.5.
  out_position = {origin.x + bone->world_x * scale.x, origin.y + bone->world_y * scale.y};
  return 1;
}

int skeleton_graphic::set_skeleton_data(std::string_view in_name) {
  const int set = set_data(this, load_skeleton_data(in_name));
  if (set) set_figure(skeleton_figure_name(in_name));
  return set;
}

}  // namespace engine
