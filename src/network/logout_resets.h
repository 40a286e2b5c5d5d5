#pragma once
// The player stores that a platform logout clears besides the user
// information and the battle context, in the order the logout clears them.
// The list is fixed here; each owner's subsystem fills its row. A row left
// empty is skipped. Main thread only.
#include <functional>
#include <utility>

#include "frame/call_rows.h"

namespace ns_platform {

class logout_resets {
 public:
  enum owner : int { TACTICS = 0, CHAT, DARK_EYE, END };

  static logout_resets& instance();

  // Sets (or, with an empty call, clears) the owner's reset. 0 for an owner
  // outside the list.
  int set_reset(int in_owner, std::function<void()> in_reset) { return resets_.set(in_owner, std::move(in_reset)); }
  bool has_reset(int in_owner) const { return resets_.has(in_owner); }
  // Calls every filled row in list order; returns how many ran.
  int reset_all() const { return resets_.call_all(); }

 private:
  logout_resets() = default;
  call_rows<END> resets_;
};

}  // namespace ns_platform
