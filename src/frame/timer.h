#pragma once
// The one timer service of the client: typed one-shot timers counted in frames
// or in seconds (scaled or unscaled), each calling its callback back once.
//
// - Nothing advances while the game is paused, whatever the time base.
// - A timer is never counted in the frame it was started in, so nothing fires
//   during a start (except the immediate path of a zero duration, see below).
// - Timers are stepped in the order they were added; inside a step the entry
//   is removed before its callback runs, so the callback no longer sees it
//   and may start, remove or force other timers (also of its own type).
// - Ids are the smallest non-negative integers no running timer uses.
// - Once the service is destroyed (`shutdown`), every start is refused with 0
//   and every query answers 0, false or null; no callback runs any more.
// - As an engine component it steps in its late update (after every update and
//   routine of the frame, so the frame's times are known), keeps its object across
//   scene loads, and a second service made while one lives destroys its own
//   object (the first one stays).
// Main thread only. All operations answer 1 for success and 0 for refusal
// unless said otherwise.
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/component.h"
#include "frame/timer_clock.h"
#include "frame/timer_data.h"
#include "frame/timer_enum.h"
#include "frame/timer_id_pool.h"

namespace ns_timer {

class timer : public engine::component {
 public:
  static constexpr const char* TAG = "timer.timer";

  // The live service: the first one made, until it shuts down; null otherwise.
  static timer* instance();

  // A service reading the frame from `in_clock`; null: the game's clock (the
  // engine's frame and the game's pause). The first service made becomes `instance`.
  explicit timer(std::shared_ptr<const timer_clock> in_clock = nullptr);
  ~timer() override;
  timer(const timer&) = delete;
  timer& operator=(const timer&) = delete;

  // Frame timer: calls `in_callback` after `in_delay_frame` unpaused frames.
  // Refused for `NONE`, an empty callback or a shut-down service. A delay below 1
  // calls back at once and returns 1 without recording a timer or removing any.
  // `in_is_unique` first removes every running timer of the type (no callbacks).
  int start(timer_enum::type in_type, int32_t in_delay_frame, timer_callback in_callback,
            timer_obj_list in_obj_list, bool in_is_unique);

  // Seconds timer: completes after `in_sec` seconds of frame time, unscaled when
  // `in_use_origin_time`, else scaled. Refusals and the immediate path (`in_sec`
  // of 0 or less) as `start`.
  int start_using_sec(timer_enum::type in_type, float in_sec, bool in_use_origin_time,
                      timer_callback in_complete_callback, timer_obj_list in_obj_list,
                      bool in_is_unique);
  // The same with an update callback (may be empty), called each time more than
  // 1 s has gathered since the last one (the excess is dropped), before the
  // completion test of the same frame.
  int start_using_sec(timer_enum::type in_type, float in_sec, bool in_use_origin_time,
                      timer_callback in_complete_callback, timer_callback in_update_callback,
                      timer_obj_list in_obj_list, bool in_is_unique);

  // Removes every running timer of the type, calling nothing. 0 for `NONE`, a
  // shut-down or empty service, or when none has the type.
  int remove_items(timer_enum::type in_type);
  // Removes each non-negative id of the list. 0 for a null or empty list.
  int remove_items(const std::vector<int32_t>* in_list);
  // Removes one timer by id; 0 for a negative or unknown id.
  int remove_item(int32_t in_id);
  // Removes the timer stored under `in_item`'s id; 0 for null or when absent.
  int remove_item(const timer_data* in_item);

  // The running timer with that id; null for a negative or unknown id. Valid
  // until that timer ends.
  const timer_data* get_item(int32_t in_id) const;
  // Stores a record under the id (replacing one there in place). 0 for a null
  // record, a negative id or a shut-down service. Used by the starts.
  int add_item(int32_t in_id, std::unique_ptr<timer_data> in_item);

  // Whether a timer of the type runs; false for `NONE` or an empty service.
  bool is_exist(timer_enum::type in_type) const;
  // Removes the first running timer of the type (in the order added) and calls
  // its callback. 0 when none runs, for `NONE` and for an empty service.
  int complete_force(timer_enum::type in_type);

  // Counts one frame for every running timer and fires the ones that are done.
  // Called once a frame by the engine.
  void step();

  // The running timers' ids in the order they were added.
  std::vector<int32_t> index_list() const;
  int32_t count() const { return count_; }

  // Drops every timer without calling back and refuses everything from now on;
  // what the component does when the engine destroys it.
  void shutdown();
  bool is_shut_down() const { return shut_down_; }

 protected:
  void awake() override;
  void late_update() override;
  void on_destroy() override;

 private:
  int begin(timer_enum::type in_type, timer_routine in_routine, timer_callback in_callback,
            timer_obj_list in_obj_list, bool in_is_unique);
  // Counts one frame for the timer at `in_pos`; true when it is due.
  bool advance(size_t in_pos, const timer_clock& in_clock);
  void fire(size_t in_pos);
  void erase_at(size_t in_pos);
  void compact();

  std::shared_ptr<const timer_clock> clock_;
  // Records in the order added; null where a timer has ended (compacted later).
  std::vector<std::unique_ptr<timer_data>> order_;
  std::unordered_map<int32_t, size_t> pos_of_id_;
  std::array<int32_t, timer_enum::END> count_of_type_{};
  timer_id_pool ids_;
  int32_t count_ = 0;
  int32_t stepping_ = 0;  // nesting depth of `step`; no compaction inside
  bool shut_down_ = false;
};

}  // namespace ns_timer
