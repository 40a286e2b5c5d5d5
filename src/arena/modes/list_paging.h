#pragma once
// The paged lists' rule: the list view reports the window in view as
// (first, last); the next page is wanted once no more than two windows of
// rows remain from the first row in view.
namespace ns_modes {

inline bool wants_next_page(int in_first, int in_last, int in_count) {
  return in_count >= 1 && in_last * 2 - in_first >= in_count;
}

}  // namespace ns_modes
