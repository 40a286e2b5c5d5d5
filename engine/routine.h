#pragma once
// Routines: C++20 coroutines that a component runs over several frames.
//
//   engine::routine my_comp::blink() {
//     for (;;) { set_visible(!visible()); co_await engine::wait_seconds(0.5f); }
//   }
//   handle_ = start_routine(blink());
//
// A routine does nothing until component::start_routine runs it; its first
// step (up to the first co_await) runs inside that call. It then resumes once
// per frame at most, in the frame phase of the wait it awaits (engine/app.h),
// and in the order the routines were started. It ends when its body returns,
// when stopped through its handle, and when its component is disabled or
// destroyed. A stopped routine's frame (its locals) is freed at once, or, if
// the routine stops itself, as soon as it suspends; it never resumes again.
// Awaiting another routine (`co_await child();`) runs the child to its end
// inside the parent, under the parent's handle.
#include <coroutine>
#include <cstdint>
#include <memory>

namespace engine {

class component;

namespace detail {

class routine_scheduler;

enum class wait_kind : uint8_t { none, next_frame, end_of_frame, scaled_seconds, realtime_seconds };

// One started routine, shared by the scheduler and the handles given out.
struct routine_state {
  std::coroutine_handle<> root;     // owned: the routine that was started
  std::coroutine_handle<> current;  // the innermost routine of the chain, resumed next
  component* owner = nullptr;       // cleared when the routine ends
  routine_scheduler* scheduler = nullptr;
  wait_kind wait = wait_kind::none;
  int64_t wait_mark = 0;    // the frame (or end-of-frame pass) of the request
  double wait_until = 0.0;  // scaled or real seconds since start
  bool running = false;     // on the call stack right now
  bool finished = false;    // ended or stopped; the frames are gone or going
  bool stopped = false;
};

// Ends the routine: frees its frames now, or when it next suspends if it is running.
void stop(routine_state& in_state) noexcept;
// Resumes the chain once and frees it if it ended or was stopped meanwhile.
void resume(routine_state& in_state) noexcept;

}  // namespace detail

class routine {
 public:
  struct promise_type;
  using handle_type = std::coroutine_handle<promise_type>;

  struct final_awaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(handle_type in_done) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    detail::routine_state* state = nullptr;
    std::coroutine_handle<> continuation;  // the parent awaiting this routine, if any

    routine get_return_object() noexcept { return routine(handle_type::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    final_awaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    [[noreturn]] void unhandled_exception() const noexcept;
  };

  routine() noexcept = default;
  routine(routine&& in_other) noexcept : handle_(in_other.handle_) { in_other.handle_ = {}; }
  routine& operator=(routine&& in_other) noexcept;
  routine(const routine&) = delete;
  routine& operator=(const routine&) = delete;
  ~routine();

  // True when there is a body to run (not default-made, not moved from, not started).
  bool valid() const noexcept { return static_cast<bool>(handle_); }
  // Gives up ownership of the coroutine frame (used by the scheduler).
  handle_type release() noexcept;

  // Awaiting a routine inside another routine: runs it to its end first.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(handle_type in_parent) noexcept;
  void await_resume() const noexcept {}

 private:
  explicit routine(handle_type in_handle) noexcept : handle_(in_handle) {}
  handle_type handle_;
};

// A started routine, as seen by the one who started it. Empty by default.
// Copies observe the same routine.
class routine_handle {
 public:
  routine_handle() noexcept = default;
  explicit routine_handle(std::shared_ptr<detail::routine_state> in_state) noexcept
      : state_(std::move(in_state)) {}

  // True while the routine has neither ended nor been stopped.
  bool running() const noexcept { return state_ && !state_->finished && !state_->stopped; }
  explicit operator bool() const noexcept { return running(); }
  // Stops the routine (harmless when empty, ended or already stopped) and empties the handle.
  void stop() noexcept;

  // The routine's component, or null once it has ended.
  component* owner() const noexcept { return running() ? state_->owner : nullptr; }
  const std::shared_ptr<detail::routine_state>& state() const noexcept { return state_; }

 private:
  std::shared_ptr<detail::routine_state> state_;
};

// --- waits: each is awaited inside a routine ---------------------------------

struct wait_awaiter {
  detail::wait_kind kind;
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(routine::handle_type in_self) const noexcept;
  void await_resume() const noexcept {}
};

// Resumes in the routine phase of the next frame.
inline wait_awaiter next_frame() noexcept { return {detail::wait_kind::next_frame, 0.0f}; }
// Resumes after this frame's late updates and systems, before its destroys;
// awaited during that phase itself, it resumes in the next frame's.
inline wait_awaiter end_of_frame() noexcept { return {detail::wait_kind::end_of_frame, 0.0f}; }
// Resumes in the routine phase of the first later frame whose scaled time has
// reached the time of the call plus in_seconds; never while the time scale is 0.
// Zero or less waits one frame.
inline wait_awaiter wait_seconds(float in_seconds) noexcept {
  return {detail::wait_kind::scaled_seconds, in_seconds};
}
// As wait_seconds, in real time: the time scale does not matter.
inline wait_awaiter wait_seconds_realtime(float in_seconds) noexcept {
  return {detail::wait_kind::realtime_seconds, in_seconds};
}

}  // namespace engine
