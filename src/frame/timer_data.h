#pragma once
// One running timer: its record (id, type, completion callback, object list) and
// the counting state that the service steps once a frame.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "frame/logic_enums.h"
#include "frame/timer_enum.h"

namespace ns_timer {

// The list of objects handed unchanged to a timer's callbacks; may be null.
using timer_obj_list = logic::enums::obj_list;
// A completion or update callback; receives the list given at the start. One
// callable, not a handler list: each timer calls back exactly one receiver.
using timer_callback = std::function<void(const timer_obj_list&)>;

// The counting state of one timer (what a per-frame routine would hold).
struct timer_routine {
  enum class kind : uint8_t { FRAMES, SECONDS };

  kind kind_ = kind::FRAMES;
  int64_t start_frame_ = 0;  // not counted in this frame
  int32_t delay_frame_ = 0;
  int32_t frames_counted_ = 0;
  float sec_ = 0.0f;
  bool use_origin_time_ = false;  // true: unscaled frame time
  float sec_counted_ = 0.0f;
  float sec_since_update_ = 0.0f;
  timer_callback update_callback_;  // may be empty

  static timer_routine frames(int64_t in_start_frame, int32_t in_delay_frame);
  static timer_routine seconds(int64_t in_start_frame, float in_sec, bool in_use_origin_time,
                               timer_callback in_update_callback);
};

class timer_data {
 public:
  timer_data(int32_t in_id, timer_enum::type in_type, timer_routine in_routine,
             timer_callback in_callback, timer_obj_list in_obj_list);

  int32_t id() const { return id_; }
  timer_enum::type type() const { return type_; }
  const timer_routine& routine() const { return routine_; }
  timer_routine& routine() { return routine_; }
  const timer_callback& callback() const { return callback_; }
  const timer_obj_list& obj_list() const { return obj_list_; }

 private:
  int32_t id_ = -1;
  timer_enum::type type_ = timer_enum::NONE;
  timer_routine routine_;
  timer_callback callback_;
  timer_obj_list obj_list_;
};

}  // namespace ns_timer
