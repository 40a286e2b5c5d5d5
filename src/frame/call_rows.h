#pragma once
// A fixed list of calls, one row per owner 0 .. END-1, that some moment
// (a scene change, a logout) runs in list order. Each owner's subsystem fills
// its row; a row left empty is skipped. Main thread only.
#include <array>
#include <cstddef>
#include <functional>
#include <utility>

template <int END>
class call_rows {
 public:
  // Sets (or, with an empty call, clears) the owner's row. 0 for an owner
  // outside the list.
  int set(int in_owner, std::function<void()> in_call) {
    if (in_owner < 0 || in_owner >= END) return 0;
    rows_[static_cast<std::size_t>(in_owner)] = std::move(in_call);
    return 1;
  }
  bool has(int in_owner) const {
    return in_owner >= 0 && in_owner < END && static_cast<bool>(rows_[static_cast<std::size_t>(in_owner)]);
  }
  // Calls every filled row in list order; returns how many ran.
  int call_all() const {
    int ran = 0;
    for (const auto& call : rows_) {
      if (!call) continue;
      call();
      ++ran;
    }
    return ran;
  }

 private:
  std::array<std::function<void()>, END> rows_;
};
