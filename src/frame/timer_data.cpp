/*
 * Builds the counting state of a frame or seconds timer and the record that owns it; each factory
 * fills in the fields of its kind and leaves the counters at zero.
 */
#include "frame/timer_data.h"

#include <utility>

namespace ns_timer {

timer_routine timer_routine::frames(int64_t in_start_frame, int32_t in_delay_frame) {
  timer_routine r;
  r.kind_ = kind::FRAMES;
  r.start_frame_ = in_start_frame;
  r.delay_frame_ = in_delay_frame;
  return r;
}

timer_routine timer_routine::seconds(int64_t in_start_frame, float in_sec, bool in_use_origin_time,
                                     timer_callback in_update_callback) {
  timer_routine r;
  r.kind_ = kind::SECONDS;
  r.start_frame_ = in_start_frame;
  r.sec_ = in_sec;
  r.use_origin_time_ = in_use_origin_time;
  r.update_callback_ = std::move(in_update_callback);
  return r;
}

// The id is stored as given, without a check or a reservation, so the caller has to have taken it
// already.
timer_data::timer_data(int32_t in_id, timer_enum::type in_type, timer_routine in_routine,
                       timer_callback in_callback, timer_obj_list in_obj_list)
    : id_(in_id),
      type_(in_type),
      routine_(std::move(in_routine)),
      callback_(std::move(in_callback)),
      obj_list_(std::move(in_obj_list)) {}

}  // namespace ns_timer
