#pragma once
// Hands out the smallest non-negative id not in use, in logarithmic time, so
// that ids stay small and are reused as soon as a timer ends.
#include <cstdint>
#include <functional>
#include <queue>
#include <unordered_set>
#include <vector>

namespace ns_timer {

class timer_id_pool {
 public:
  // Takes the smallest free id and marks it used; -1 when every id is in use.
  int32_t acquire();
  // Marks a given id used; 0 for a negative id or one already used.
  int take(int32_t in_id);
  // Marks the id free again; 0 for an id that is not used.
  int release(int32_t in_id);
  bool is_used(int32_t in_id) const { return used_.contains(in_id); }
  void clear();

 private:
  std::unordered_set<int32_t> used_;
  // Every free id below `fresh_` is in here (possibly more than once, and
  // possibly with ids taken again since: both are skipped on the way out).
  std::priority_queue<int32_t, std::vector<int32_t>, std::greater<>> freed_;
  int32_t fresh_ = 0;
};

}  // namespace ns_timer
