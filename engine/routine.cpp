/*
 * Runs coroutines over many frames. The scheduler holds a routine_state for each started routine
 * and resumes the innermost coroutine of its chain once its wait is due. Awaiting a wait records
 * its kind and mark through the scheduler; awaiting a child makes the child current until its
 * final suspend hands control back to the parent. The bounds in due_ let a frame with nothing due
 * skip the sweep over the entries.
 */
#include "engine/routine.h"

#include <algorithm>
#include <exception>

#include "engine/routine_scheduler.h"
#include "engine/time.h"

namespace engine {

namespace detail {

namespace {
void finish(routine_state& in_state) noexcept {
  // Destroying the root frees the whole chain: an awaited child's routine object lives in its
  // parent's frame and destroys the child's frame with it.
  std::coroutine_handle<> root = in_state.root;
  in_state.root = {};
  in_state.current = {};
  in_state.finished = true;
  in_state.owner = nullptr;
  // Last: the frames' locals may run code that looks at this state.
  if (root) root.destroy();
}
}  // namespace

void stop(routine_state& in_state) noexcept {
  if (in_state.finished) return;
  in_state.stopped = true;
  // A coroutine may only be destroyed while suspended, so one that stops itself is just marked
  // here, and resume frees it once control returns.
  if (!in_state.running) finish(in_state);
}

void resume(routine_state& in_state) noexcept {
  if (in_state.finished || in_state.running) return;
  in_state.running = true;
  in_state.wait = wait_kind::none;
  in_state.current.resume();
  in_state.running = false;
  // Asks the root, not current: a finished child passes control on to its parent within the same
  // resume call.
  if (in_state.stopped || in_state.root.done()) finish(in_state);
}

}  // namespace detail

// --- routine ------------------------------------------------------------------

std::coroutine_handle<> routine::final_awaiter::await_suspend(handle_type in_done) noexcept {
  promise_type& p = in_done.promise();
  if (p.continuation) {
    // Without this, the next resume would go to the child that has already ended.
    if (p.state) p.state->current = p.continuation;
    return p.continuation;
  }
  // A root has no parent, so control returns to the resume call that ran it.
  return std::noop_coroutine();
}

// Exceptions do not reach the parent or the scheduler: one that escapes a routine's body ends the
// process.
void routine::promise_type::unhandled_exception() const noexcept { std::terminate(); }

routine& routine::operator=(routine&& in_other) noexcept {
  if (this != &in_other) {
    if (handle_) handle_.destroy();
    handle_ = in_other.handle_;
    in_other.handle_ = {};
  }
  return *this;
}

routine::~routine() {
  if (handle_) handle_.destroy();
}

routine::handle_type routine::release() noexcept {
  handle_type h = handle_;
  handle_ = {};
  return h;
}

std::coroutine_handle<> routine::await_suspend(handle_type in_parent) noexcept {
  promise_type& child = handle_.promise();
  // A child gets its state only when awaited; through it, the child's own waits find the
  // scheduler.
  child.state = in_parent.promise().state;
  child.continuation = in_parent;
  if (child.state) child.state->current = handle_;
  // Returning the handle starts the child at once, within the same step of the parent.
  return handle_;
}

void routine_handle::stop() noexcept {
  if (state_) detail::stop(*state_);
  state_.reset();
}

void wait_awaiter::await_suspend(routine::handle_type in_self) const noexcept {
  detail::routine_state* s = in_self.promise().state;
  if (s && s->scheduler) s->scheduler->await(*s, kind, seconds);
}

// --- scheduler ----------------------------------------------------------------

namespace detail {

routine_scheduler::~routine_scheduler() { stop_all(); }

// Only records the routine, still suspended before its body. A pass never picks it up in this
// condition, as a wait of none is never due; the first step needs a separate resume.
std::shared_ptr<routine_state> routine_scheduler::start(component& in_owner, routine in_routine) {
  if (!in_routine.valid()) return nullptr;
  auto state = std::make_shared<routine_state>();
  routine::handle_type h = in_routine.release();
  h.promise().state = state.get();
  state->root = h;
  state->current = h;
  state->owner = &in_owner;
  state->scheduler = this;
  entries_.push_back(state);
  return state;
}

void routine_scheduler::await(routine_state& io_state, wait_kind in_kind, float in_seconds) noexcept {
  io_state.wait = in_kind;
  switch (in_kind) {
    case wait_kind::end_of_frame:
      // Counts passes, not frames. Asked after pass 4, the wait is due in pass 5; asked during
      // pass 5, it is due in pass 6.
      io_state.wait_mark = end_of_frame_pass_;
      break;
    case wait_kind::scaled_seconds:
      // The mark holds the routine back for the rest of this frame: a wait of 0 seconds at frame 7
      // resumes in frame 8 at the earliest.
      io_state.wait_mark = clock_.frame_count;
      io_state.wait_until = clock_.time + static_cast<double>(in_seconds);
      break;
    case wait_kind::realtime_seconds:
      io_state.wait_mark = clock_.frame_count;
      io_state.wait_until = clock_.realtime + static_cast<double>(in_seconds);
      break;
    default:
      io_state.wait_mark = clock_.frame_count;
      break;
  }
  bound(io_state);
}

// Only brings bounds forward. One left by a routine stopped since then costs a needless sweep but
// misses no wait.
void routine_scheduler::bound(const routine_state& in_state) noexcept {
  switch (in_state.wait) {
    case wait_kind::next_frame: due_.next_frame = true; break;
    case wait_kind::end_of_frame: due_.end_of_frame = true; break;
    case wait_kind::scaled_seconds: due_.time = std::min(due_.time, in_state.wait_until); break;
    case wait_kind::realtime_seconds: due_.realtime = std::min(due_.realtime, in_state.wait_until); break;
    default: break;
  }
}

// The caller has cleared the bounds of the waits it resumes; each routine
// that still waits afterwards, resumed or not, puts its wait back (a resumed
// one through its awaiter).
template <class Due>
void routine_scheduler::pass(Due in_due) {
  bool any_finished = false;
  // Routines started during the pass wait for a later one.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    // A resumed routine may start others and so reallocate entries_; the state itself stays where
    // it is, and entries are erased only after the loop, which keeps the indexes valid.
    routine_state* s = entries_[i].get();
    if (!s->finished) {
      if (in_due(*s))
        resume(*s);
      else
        bound(*s);
    }
    any_finished |= s->finished;
  }
  if (any_finished)
    std::erase_if(entries_, [](const std::shared_ptr<routine_state>& s) { return s->finished; });
}

void routine_scheduler::resume_waits() {
  const int64_t frame = clock_.frame_count;
  const double time = clock_.time;
  const double realtime = clock_.realtime;
  if (!due_.next_frame && time < due_.time && realtime < due_.realtime) return;
  // Cleared before the pass, so that waits requested during it set the bounds anew.
  due_.next_frame = false;
  due_.time = due_.realtime = std::numeric_limits<double>::infinity();
  pass([=](const routine_state& s) {
    if (s.wait_mark >= frame) return false;
    switch (s.wait) {
      case wait_kind::next_frame: return true;
      case wait_kind::scaled_seconds: return time >= s.wait_until;
      case wait_kind::realtime_seconds: return realtime >= s.wait_until;
      default: return false;
    }
  });
}

void routine_scheduler::resume_end_of_frame() {
  // Advances even when nothing waits, so a mark always names the latest pass begun.
  const int64_t current_pass = ++end_of_frame_pass_;
  if (!due_.end_of_frame) return;
  due_.end_of_frame = false;
  pass([=](const routine_state& s) {
    return s.wait == wait_kind::end_of_frame && s.wait_mark < current_pass;
  });
}

void routine_scheduler::stop_all() noexcept {
  // Stopping may run locals' destructors that start nothing (no component is
  // active any more at the app's end), so one sweep is enough.
  for (size_t i = 0; i < entries_.size(); ++i) stop(*entries_[i]);
  entries_.clear();
}

// A routine stopped between passes stays in entries_ until a later pass erases it, so the size
// alone would count too many.
int routine_scheduler::running_count() const noexcept {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [](const auto& s) { return !s->finished && !s->stopped; }));
}

}  // namespace detail

}  // namespace engine
