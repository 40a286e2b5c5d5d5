/*
 * Keeps one callable per step in an array indexed by the enum, so the enum's order, not the order
 * of joining, decides which texts refresh first.
 */
#include "frame/text_refresh_order.h"

text_refresh_order& text_refresh_order::instance() {
  static text_refresh_order order;
  return order;
}

int text_refresh_order::join(step in_step, refresh_fn in_refresh) {
  if (in_step < 0 || in_step >= END) return -1;
  calls_[static_cast<size_t>(in_step)] = std::move(in_refresh);
  return 1;
}

int text_refresh_order::refresh_all() {
  for (const refresh_fn& call : calls_)
    if (call) call();
  return 1;
}

bool text_refresh_order::has_step(step in_step) const {
  return in_step >= 0 && in_step < END && static_cast<bool>(calls_[static_cast<size_t>(in_step)]);
}

void text_refresh_order::reset() { calls_ = {}; }
