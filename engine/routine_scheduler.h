#pragma once
// Internal: the app's list of started routines, resumed in start order.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/routine.h"
#include "engine/time.h"

namespace engine::detail {

class routine_scheduler {
 public:
  explicit routine_scheduler(const frame_time& in_clock) noexcept : clock_(in_clock) {}
  ~routine_scheduler();

  // Takes the routine over for in_owner; the caller runs its first step with
  // detail::resume. Null when the routine is empty.
  std::shared_ptr<routine_state> start(component& in_owner, routine in_routine);
  // Records what the routine waits for, as its awaiter asks.
  void await(routine_state& io_state, wait_kind in_kind, float in_seconds) noexcept;
  // The routine phase: next_frame and both kinds of seconds.
  void resume_waits();
  // The end-of-frame phase.
  void resume_end_of_frame();
  // Stops every routine (the app's end).
  void stop_all() noexcept;
  // Routines that have neither ended nor been stopped.
  int running_count() const noexcept;

 private:
  // What the waiting routines wait for, at least: a pass that none of it can
  // have come due for walks nothing. Each wait adds to it; each walk makes it
  // again from the routines that still wait.
  struct due_bounds {
    bool next_frame = false;
    bool end_of_frame = false;
    double time = std::numeric_limits<double>::infinity();
    double realtime = std::numeric_limits<double>::infinity();
  };

  template <class Due>
  void pass(Due in_due);
  void bound(const routine_state& in_state) noexcept;

  const frame_time& clock_;
  int64_t end_of_frame_pass_ = 0;
  due_bounds due_;
  std::vector<std::shared_ptr<routine_state>> entries_;
};

}  // namespace engine::detail
