#pragma once
// What the world and UI skeleton wrappers share: the runtime pieces they
// bind to, the entry the last play started, and the forwarding of that
// entry's events and completion to the wrapper's own two events. Only the
// entry started by the latest play reports, and only until its first
// completion has been reported.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton.h"
#include "engine/ui_graphic.h"
#include "frame/disposable_interface.h"
#include "frame/multicast_event.h"

namespace model {

class model_spine_base : public disposable_interface {
 public:
  using delegate_event = void(const std::string& in_event_name, int32_t in_value);
  using delegate_complete = void(const std::string& in_ani_name);

  model_spine_base() = default;
  // The runtime calls back into this object, so it stays where it was made.
  model_spine_base(const model_spine_base&) = delete;
  model_spine_base& operator=(const model_spine_base&) = delete;
  ~model_spine_base() override;

  // An animation event of the current entry.
  multicast_event<delegate_event> event_event;
  // The current entry finished its animation (reported once per play).
  multicast_event<delegate_complete> event_complete;

  // The current entry's animation; empty without one or once it completed.
  std::string current_ani_name() const;
  // The skeleton's tint; white without a skeleton. Setting does nothing without one.
  engine::color color() const;
  void set_color(const engine::color& in_color);
  // The tint's alpha (0 without a skeleton); setting keeps red, green and blue.
  float alpha() const;
  void set_alpha(float in_alpha);

  // The runtime's callbacks (public so a test can drive them directly).
  void onEvent(engine::track_entry* in_entry, const engine::skeleton_event* in_event);
  void onComplete(engine::track_entry* in_entry);

 protected:
  // Takes the pose, data and state, and subscribes to the state. False,
  // binding nothing, when a piece is missing.
  bool bind(const std::shared_ptr<engine::skeleton>& in_skeleton,
            const std::shared_ptr<engine::animation_state>& in_state);
  // Empties every track and forgets the entry; false without a state.
  bool clear_tracks();
  void unbind_listeners();

  std::weak_ptr<engine::skeleton> skeleton_;
  std::weak_ptr<engine::animation_state> ani_state_;
  engine::skeleton_data_ptr skeleton_data_;
  engine::track_entry_ptr track_entry_;

 private:
  int event_listener_id_ = 0;
  int complete_listener_id_ = 0;
};

}  // namespace model
