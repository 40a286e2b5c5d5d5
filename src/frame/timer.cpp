/*
 * Runs callbacks after a number of frames or seconds. A start stores a record in order_, where its
 * position sets the firing order; pos_of_id_ finds it by id and count_of_type_ answers questions
 * by type. Once a frame late_update steps the list, advancing each record and firing those that
 * are due. Ended records leave an empty slot, so positions stay valid while callbacks add or
 * remove timers, and compact closes the gaps later. After shutdown the service accepts nothing
 * more.
 */
#include "frame/timer.h"

#include <utility>

#include "engine/game_object.h"

namespace ns_timer {

namespace {

timer* g_instance = nullptr;

bool is_valid_type(timer_enum::type in_type) {
  return in_type > timer_enum::NONE && in_type < timer_enum::END;
}

// More ended entries than this and than live ones: rebuild the order list.
constexpr size_t COMPACT_MIN_TOMBSTONES = 64;

}  // namespace

timer* timer::instance() { return g_instance; }

// The first timer built becomes the instance at once, before awake runs. A null clock is replaced
// here, so later code uses clock_ unchecked.
timer::timer(std::shared_ptr<const timer_clock> in_clock) : clock_(std::move(in_clock)) {
  if (!clock_) clock_ = make_game_timer_clock();
  if (g_instance == nullptr) g_instance = this;
}

void timer::awake() {
  if (g_instance == nullptr && !shut_down_) g_instance = this;
  // A second timer removes itself together with its object, leaving the first one and its running
  // records alone.
  if (g_instance != this) {
    engine::destroy(owner());
    return;
  }
  owner()->keep_across_loads();
}

void timer::late_update() { step(); }

void timer::on_destroy() { shutdown(); }

timer::~timer() {
  shutdown();
  if (g_instance == this) g_instance = nullptr;
}

// A delay below 1 runs the callback inside this call and stores no record. Otherwise the result
// only tells success; it is not the timer's id.
int timer::start(timer_enum::type in_type, int32_t in_delay_frame, timer_callback in_callback,
                 timer_obj_list in_obj_list, bool in_is_unique) {
  if (!is_valid_type(in_type) || !in_callback || shut_down_) return 0;
  if (in_delay_frame < 1) {
    in_callback(in_obj_list);
    return 1;
  }
  return begin(in_type, timer_routine::frames(clock_->frame_count(), in_delay_frame),
               std::move(in_callback), std::move(in_obj_list), in_is_unique);
}

int timer::start_using_sec(timer_enum::type in_type, float in_sec, bool in_use_origin_time,
                           timer_callback in_complete_callback, timer_obj_list in_obj_list,
                           bool in_is_unique) {
  return start_using_sec(in_type, in_sec, in_use_origin_time, std::move(in_complete_callback),
                         timer_callback{}, std::move(in_obj_list), in_is_unique);
}

int timer::start_using_sec(timer_enum::type in_type, float in_sec, bool in_use_origin_time,
                           timer_callback in_complete_callback, timer_callback in_update_callback,
                           timer_obj_list in_obj_list, bool in_is_unique) {
  if (!is_valid_type(in_type) || !in_complete_callback || shut_down_) return 0;
  // Also catches NaN, which would otherwise never complete.
  if (!(in_sec > 0.0f)) {
    in_complete_callback(in_obj_list);
    return 1;
  }
  timer_routine routine = timer_routine::seconds(clock_->frame_count(), in_sec, in_use_origin_time,
                                                 std::move(in_update_callback));
  return begin(in_type, std::move(routine), std::move(in_complete_callback),
               std::move(in_obj_list), in_is_unique);
}

int timer::begin(timer_enum::type in_type, timer_routine in_routine, timer_callback in_callback,
                 timer_obj_list in_obj_list, bool in_is_unique) {
  // The id is chosen before a unique start clears the type, as callers expect.
  const int32_t id = ids_.acquire();
  // Checked before the removal below, so a start that gets no id leaves the type's running timers
  // in place.
  if (id < 0) return 0;
  if (in_is_unique) remove_items(in_type);
  return add_item(id, std::make_unique<timer_data>(id, in_type, std::move(in_routine),
                                                   std::move(in_callback),
                                                   std::move(in_obj_list)));
}

// Slots are only emptied during the walk and closed up once after it, so no position shifts under
// the loop.
int timer::remove_items(timer_enum::type in_type) {
  if (!is_valid_type(in_type) || shut_down_ || count_of_type_[in_type] == 0) return 0;
  for (size_t pos = 0; pos < order_.size(); ++pos) {
    if (order_[pos] && order_[pos]->type() == in_type) erase_at(pos);
  }
  compact();
  return 1;
}

// Returns 1 for any non-empty list, even when none of its ids is running.
int timer::remove_items(const std::vector<int32_t>* in_list) {
  if (in_list == nullptr || in_list->empty()) return 0;
  for (const int32_t id : *in_list) {
    if (id >= 0) remove_item(id);
  }
  return 1;
}

int timer::remove_item(int32_t in_id) {
  if (in_id < 0 || shut_down_) return 0;
  const auto it = pos_of_id_.find(in_id);
  if (it == pos_of_id_.end()) return 0;
  erase_at(it->second);
  compact();
  return 1;
}

int timer::remove_item(const timer_data* in_item) {
  return in_item == nullptr ? 0 : remove_item(in_item->id());
}

// The record stays owned by the timer: the pointer is good only until that record fires, is
// removed or is replaced.
const timer_data* timer::get_item(int32_t in_id) const {
  if (in_id < 0 || shut_down_) return nullptr;
  const auto it = pos_of_id_.find(in_id);
  return it == pos_of_id_.end() ? nullptr : order_[it->second].get();
}

int timer::add_item(int32_t in_id, std::unique_ptr<timer_data> in_item) {
  if (!in_item || in_id < 0 || shut_down_) return 0;
  const timer_enum::type type = in_item->type();
  const auto it = pos_of_id_.find(in_id);
  if (it != pos_of_id_.end()) {
    // A replaced id keeps its place in the order.
    std::unique_ptr<timer_data>& slot = order_[it->second];
    // A replacement may change the type, so the old type loses one here and the new one gains one
    // below, while count_ stays as it is.
    if (is_valid_type(slot->type())) --count_of_type_[slot->type()];
    slot = std::move(in_item);
  } else {
    ids_.take(in_id);  // already taken when the id came from `acquire`
    pos_of_id_.emplace(in_id, order_.size());
    order_.push_back(std::move(in_item));
    ++count_;
  }
  if (is_valid_type(type)) ++count_of_type_[type];
  return 1;
}

bool timer::is_exist(timer_enum::type in_type) const {
  return is_valid_type(in_type) && !shut_down_ && count_of_type_[in_type] > 0;
}

// Fires only the earliest timer of the type, whatever time it has left and even during a pause;
// further ones keep running.
int timer::complete_force(timer_enum::type in_type) {
  if (!is_valid_type(in_type) || shut_down_ || count_of_type_[in_type] == 0) return 0;
  for (size_t pos = 0; pos < order_.size(); ++pos) {
    if (order_[pos] && order_[pos]->type() == in_type) {
      fire(pos);
      return 1;
    }
  }
  return 0;
}

void timer::step() {
  // A callback that calls step again gets nothing, so no timer advances twice in a frame.
  if (shut_down_ || stepping_ > 0) return;
  const timer_clock& clock = *clock_;
  if (clock.is_pause()) return;
  const int64_t frame = clock.frame_count();
  ++stepping_;
  // Timers added during the step start counting next frame (their start frame is this one).
  const size_t end = order_.size();
  // The size is read again each round because a callback may shut the service down, which empties
  // the list.
  for (size_t pos = 0; pos < end && pos < order_.size(); ++pos) {
    timer_data* item = order_[pos].get();
    // Also holds back a timer that replaced an earlier record in this step: it sits below the end
    // mark but has not yet waited a frame.
    if (item == nullptr || item->routine().start_frame_ >= frame) continue;
    if (advance(pos, clock)) fire(pos);
  }
  --stepping_;
  compact();
}

// Returns true when the timer is due. Frame timers count steps instead of comparing frame numbers,
// so paused frames do not count: a delay of 2 started in frame 100 fires in frame 102 without a
// pause.
bool timer::advance(size_t in_pos, const timer_clock& in_clock) {
  timer_data* item = order_[in_pos].get();
  timer_routine& r = item->routine();
  if (r.kind_ == timer_routine::kind::FRAMES) {
    ++r.frames_counted_;
    return r.frames_counted_ >= r.delay_frame_;
  }
  const float dt = r.use_origin_time_ ? in_clock.time_elapsed_origin() : in_clock.time_elapsed();
  r.sec_counted_ += dt;
  r.sec_since_update_ += dt;
  // With steps of 0.4 s the update runs at 1.2 s, then at 2.4 s. The total in sec_counted_ is not
  // cut, so completion does not drift.
  if (r.sec_since_update_ > 1.0f) {
    r.sec_since_update_ = 0.0f;  // the part above 1 s is dropped, not carried over
    if (r.update_callback_) {
      // Copies: the callback may remove or replace this very timer.
      const timer_callback update = r.update_callback_;
      const timer_obj_list list = item->obj_list();
      update(list);
      // If the callback ended or replaced the timer, item may be dangling, so it is compared as an
      // address and not read.
      if (in_pos >= order_.size() || order_[in_pos].get() != item) return false;
    }
  }
  return item->routine().sec_counted_ >= item->routine().sec_;
}

void timer::fire(size_t in_pos) {
  // The entry is gone before its callback runs.
  std::unique_ptr<timer_data> item = std::move(order_[in_pos]);
  // All bookkeeping is done before the callback, so it can start a new timer of the same type or
  // ask is_exist and see this one as ended.
  pos_of_id_.erase(item->id());
  ids_.release(item->id());
  --count_;
  if (is_valid_type(item->type())) --count_of_type_[item->type()];
  if (item->callback()) item->callback()(item->obj_list());
  compact();
}

// Ends a record without calling it. The record is destroyed on return, when the indexes and counts
// already agree.
void timer::erase_at(size_t in_pos) {
  std::unique_ptr<timer_data> item = std::move(order_[in_pos]);
  pos_of_id_.erase(item->id());
  ids_.release(item->id());
  --count_;
  if (is_valid_type(item->type())) --count_of_type_[item->type()];
}

void timer::compact() {
  // Moving records during a step would make the loop skip or repeat some, so the step compacts
  // when it is done.
  if (stepping_ > 0) return;
  const size_t dead = order_.size() - static_cast<size_t>(count_);
  // With 30 live of 100 slots, 70 are dead and the list is rebuilt; with 120 live of 200, the 80
  // dead ones stay.
  if (dead < COMPACT_MIN_TOMBSTONES || dead <= static_cast<size_t>(count_)) return;
  size_t out = 0;
  for (size_t pos = 0; pos < order_.size(); ++pos) {
    if (!order_[pos]) continue;
    // Live records keep their relative order, and the id index must follow each move or look-ups
    // would hit the wrong slot.
    pos_of_id_[order_[pos]->id()] = out;
    order_[out++] = std::move(order_[pos]);
  }
  order_.resize(out);
}

std::vector<int32_t> timer::index_list() const {
  std::vector<int32_t> ids;
  ids.reserve(static_cast<size_t>(count_));
  for (const auto& item : order_) {
    if (item) ids.push_back(item->id());
  }
  return ids;
}

// Reached from both on_destroy and the destructor; the flag makes the second call do nothing.
// Pending callbacks are dropped, not run.
void timer::shutdown() {
  if (shut_down_) return;
  shut_down_ = true;
  // Moved out first: destroying a record's callbacks may reach back into the service.
  std::vector<std::unique_ptr<timer_data>> dropped = std::move(order_);
  order_.clear();
  pos_of_id_.clear();
  ids_.clear();
  count_of_type_.fill(0);
  count_ = 0;
  if (g_instance == this) g_instance = nullptr;
}

}  // namespace ns_timer
