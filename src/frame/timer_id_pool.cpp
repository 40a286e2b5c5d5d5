/*
 * Finds the smallest free id by trying the heap of released ids first, since these all lie below
 * `fresh_`, and only then counting upward from `fresh_`.
 */
#include "frame/timer_id_pool.h"

#include <limits>

namespace ns_timer {

int32_t timer_id_pool::acquire() {
  while (!freed_.empty()) {
    const int32_t id = freed_.top();
    freed_.pop();
    if (!used_.contains(id)) {
      used_.insert(id);
      return id;
    }
  }
  while (used_.contains(fresh_)) {
    if (fresh_ == std::numeric_limits<int32_t>::max()) return -1;
    ++fresh_;
  }
  used_.insert(fresh_);
  return fresh_;
}

int timer_id_pool::take(int32_t in_id) {
  if (in_id < 0 || used_.contains(in_id)) return 0;
  used_.insert(in_id);
  return 1;
}

int timer_id_pool::release(int32_t in_id) {
  if (used_.erase(in_id) == 0) return 0;
  // With 0, 1 and 2 acquired `fresh_` is 2, so releasing 2 needs no heap entry: the next upward
  // search starts there.
  if (in_id < fresh_) freed_.push(in_id);
  return 1;
}

void timer_id_pool::clear() {
  used_.clear();
  freed_ = {};
  fresh_ = 0;
}

}  // namespace ns_timer
