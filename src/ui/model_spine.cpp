/*
 * Controls one skeleton placed in the world. init finds the animation component and hands its
 * skeleton and state to the base's bind; play then starts an entry on track 0 and stores it as the
 * one whose events and completion the base forwards. Two speeds are kept apart: stop and resume
 * switch the state's time scale between 0 and 1, while set_speed works on the entry's. Skeleton
 * and state are held weakly and locked in each call that needs them.
 */
#include "ui/model_spine.h"

#include "frame/util_mgr.h"

namespace model {

bool model_spine::init(engine::game_object* in_game_obj) {
  if (in_game_obj == nullptr) return false;
  auto* anim = in_game_obj->get_component<engine::skeleton_animation>();
  if (anim == nullptr) return false;
  // Stored before bind runs, so the sorting order can be used even when bind fails for lack of
  // skeleton data.
  animation_ = anim;
  animation_transform_ = anim->owner();
  return bind(anim->get_skeleton(), anim->state());
}

bool model_spine::play(std::string_view in_name, bool in_is_loop, bool in_use_blending) {
  const auto state = ani_state_.lock();
  if (!state || !skeleton_data_ || in_name.empty() || !skeleton_data_->find_animation(in_name)) return false;
  // last_ani_name_ is the last animation that really started, and it outlives completion and
  // dispose. The first play compares against an empty name, so with blending it gets 0.2.
  const float mix = !in_use_blending || in_name == last_ani_name_ ? 0.0f : MIX_DURATION;
  engine::track_entry_ptr entry = state->set_animation(0, in_name, in_is_loop);
  if (!entry) return false;
  track_entry_ = entry;
  entry->set_mix_duration(mix);
  // A new entry does not know the speed set earlier, so it is handed over on each play.
  entry->set_time_scale(time_scale_);
  last_ani_name_ = in_name;
  return true;
}

bool model_spine::stop() {
  const auto state = ani_state_.lock();
  if (!state) return false;
  state->set_time_scale(0.0f);
  return true;
}

bool model_spine::resume() {
  const auto state = ani_state_.lock();
  if (!state) return false;
  state->set_time_scale(1.0f);
  return true;
}

bool model_spine::set_speed(float in_speed) {
  if (!(in_speed >= 0.0f)) return false;  // negative or not a number
  time_scale_ = util_mgr::instance().find_value(in_speed, 0.0f, SPEED_MAX);
  if (track_entry_) track_entry_->set_time_scale(time_scale_);
  return true;
}

bool model_spine::set_flip(bool in_is_flip) {
  const auto pose = skeleton_.lock();
  if (!pose) return false;
  pose->set_scale_x(in_is_flip ? -1.0f : 1.0f);
  return true;
}

bool model_spine::has_ani(std::string_view in_name) const {
  return skeleton_data_ && skeleton_data_->find_animation(in_name) != nullptr;
}

const engine::skeleton_event_data* model_spine::find_event(std::string_view in_event_name) const {
  // Unlike has_ani, this also needs the skeleton itself to be alive, not just its data.
  if (!skeleton_.lock() || !skeleton_data_) return nullptr;
  return skeleton_data_->find_event(in_event_name);
}

const engine::skeleton_bone* model_spine::find_bone(std::string_view in_bone_name) const {
  const auto pose = skeleton_.lock();
  return pose ? pose->find_bone(in_bone_name) : nullptr;
}

void model_spine::dispose() {
  // The binding to the skeleton stays, so play works again after dispose.
  clear_tracks();
  event_event.clear();
  event_complete.clear();
}

bool model_spine::dispose_tracks() { return clear_tracks(); }

int model_spine::sorting_order() const {
  engine::skeleton_animation* anim = animation_.get();
  auto* mesh = anim ? anim->get_component<engine::mesh_renderer>() : nullptr;
  return mesh ? mesh->sorting_order() : -1;
}

void model_spine::set_sorting_order(int in_order) {
  engine::skeleton_animation* anim = animation_.get();
  if (auto* mesh = anim ? anim->get_component<engine::mesh_renderer>() : nullptr) mesh->set_sorting_order(in_order);
}

}  // namespace model
