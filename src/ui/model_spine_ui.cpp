/*
 * Wraps playback on track 0 of a skeleton graphic. init stores the graphic and binds its state,
 * and the playback calls then lock ani_state_ and do nothing when it is gone. Pausing, resuming
 * and setting the speed all write the same time scale, so the last call wins.
 */
#include "ui/model_spine_ui.h"

#include "engine/game_object.h"

namespace model {

bool model_spine_ui::init(engine::skeleton_graphic* in_skeleton_graphic) {
  if (in_skeleton_graphic == nullptr) return false;
  // Stored before bind, so the raycast and transform accessors reach the graphic even when bind
  // returns false.
  skeleton_graphic_ = in_skeleton_graphic;
  return bind(in_skeleton_graphic->get_skeleton(), in_skeleton_graphic->state());
}

bool model_spine_ui::play(std::string_view in_name, bool in_is_loop) {
  const auto state = ani_state_.lock();
  // An unknown name is refused before set_animation, so the current track keeps playing.
  if (!state || !skeleton_data_ || in_name.empty() || !skeleton_data_->find_animation(in_name)) return false;
  track_entry_ = state->set_animation(0, in_name, in_is_loop);
  return true;
}

bool model_spine_ui::stop() { return clear_tracks(); }

bool model_spine_ui::pause() {
  const auto state = ani_state_.lock();
  if (!state) return false;
  state->set_time_scale(0.0f);
  return true;
}

bool model_spine_ui::resume() {
  const auto state = ani_state_.lock();
  if (!state) return false;
  // Always 1, not the speed before the pause: after set_speed(2), pause and resume, the state runs
  // at 1.
  state->set_time_scale(1.0f);
  return true;
}

float model_spine_ui::speed() const {
  const auto state = ani_state_.lock();
  return state ? state->time_scale() : -1.0f;
}

void model_spine_ui::set_speed(float in_speed) {
  if (const auto state = ani_state_.lock()) state->set_time_scale(in_speed);
}

bool model_spine_ui::raycast_target() const {
  engine::skeleton_graphic* g = skeleton_graphic_.get();
  return g != nullptr && g->raycast_target();
}

void model_spine_ui::set_raycast_target(bool in_target) {
  if (engine::skeleton_graphic* g = skeleton_graphic_.get()) g->set_raycast_target(in_target);
}

engine::game_object* model_spine_ui::animation_transform() const {
  engine::skeleton_graphic* g = skeleton_graphic_.get();
  return g ? g->owner() : nullptr;
}

engine::rect_transform* model_spine_ui::rect_transform() const {
  engine::skeleton_graphic* g = skeleton_graphic_.get();
  return g ? g->get_component<engine::rect_transform>() : nullptr;
}

void model_spine_ui::dispose() {
  clear_tracks();
  event_event.clear();
  event_complete.clear();
}

}  // namespace model
