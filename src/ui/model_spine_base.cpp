/*
 * Links a wrapper to the skeleton runtime. bind registers two listeners on the animation state;
 * they call onEvent and onComplete, which compare the reporting entry with track_entry_ and pass
 * matches on to the subscribers. track_entry_ is thus the gate for all reports: a derived class
 * sets it when it plays, and a reported completion or clear_tracks empties it. The listeners
 * capture this, so they have to be removed before the object dies or binds to another state.
 */
#include "ui/model_spine_base.h"

namespace model {

model_spine_base::~model_spine_base() { unbind_listeners(); }

std::string model_spine_base::current_ani_name() const {
  // The count matters because an entry stays stored after completing when event_complete has no
  // subscribers.
  if (!track_entry_ || track_entry_->completion_count() > 0 || !track_entry_->animation()) return {};
  return track_entry_->animation()->name;
}

engine::color model_spine_base::color() const {
  const auto pose = skeleton_.lock();
  return pose ? pose->get_color() : engine::color{};
}

void model_spine_base::set_color(const engine::color& in_color) {
  if (const auto pose = skeleton_.lock()) pose->set_color(in_color);
}

float model_spine_base::alpha() const {
  const auto pose = skeleton_.lock();
  return pose ? pose->get_color().a : 0.0f;
}

void model_spine_base::set_alpha(float in_alpha) {
  const auto pose = skeleton_.lock();
  if (!pose) return;
  engine::color c = pose->get_color();
  c.a = in_alpha;
  pose->set_color(c);
}

void model_spine_base::onEvent(engine::track_entry* in_entry, const engine::skeleton_event* in_event) {
  if (in_event == nullptr || event_event.empty()) return;
  // A replaced entry can still fire events while it mixes out; it is no longer track_entry_, so
  // they are dropped here.
  if (in_entry == nullptr || in_entry != track_entry_.get()) return;
  if (in_event->data == nullptr) return;
  event_event.dispatch(in_event->data->name, in_event->int_value);
}

void model_spine_base::onComplete(engine::track_entry* in_entry) {
  // Without subscribers the entry is kept, so a looping animation goes on forwarding its events
  // after the first cycle.
  if (in_entry == nullptr || event_complete.empty() || in_entry != track_entry_.get()) return;
  if (!in_entry->animation()) return;
  // Forgotten before the listeners run: a listener that plays the next
  // animation from here must keep the entry it just started.
  const std::string name = in_entry->animation()->name;
  // This may drop the last reference to the entry, so in_entry is not used past this point and the
  // name was copied first.
  track_entry_.reset();
  event_complete.dispatch(name);
}

bool model_spine_base::bind(const std::shared_ptr<engine::skeleton>& in_skeleton,
                            const std::shared_ptr<engine::animation_state>& in_state) {
  // All pieces are checked before the old listeners go, so a failed bind leaves an earlier binding
  // working.
  if (!in_skeleton || !in_skeleton->data() || !in_state) return false;
  // Must come before ani_state_ is replaced, since it removes the listeners from the state stored
  // there.
  unbind_listeners();
  skeleton_ = in_skeleton;
  skeleton_data_ = in_skeleton->data();
  ani_state_ = in_state;
  event_listener_id_ = in_state->add_event_listener(
      [this](engine::track_entry* in_entry, const engine::skeleton_event& in_event) { onEvent(in_entry, &in_event); });
  complete_listener_id_ =
      in_state->add_complete_listener([this](engine::track_entry* in_entry) { onComplete(in_entry); });
  return true;
}

bool model_spine_base::clear_tracks() {
  const auto state = ani_state_.lock();
  // Forgotten before the tracks are emptied, so nothing reported during the clearing passes the
  // entry check. It also happens when the state is already gone.
  track_entry_.reset();
  if (!state) return false;
  state->clear_tracks();
  return true;
}

void model_spine_base::unbind_listeners() {
  // The wrapper never unsubscribes while it lives; this only keeps a state
  // that outlives it from calling into freed memory.
  if (const auto state = ani_state_.lock()) {
    state->remove_listener(event_listener_id_);
    state->remove_listener(complete_listener_id_);
  }
  // Reset even when the state is gone, so its ids are not later used on another state.
  event_listener_id_ = 0;
  complete_listener_id_ = 0;
}

}  // namespace model
