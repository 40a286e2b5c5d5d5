#pragma once
// What the pick shop lends the item screens: the purchase confirmation of a
// pick, which the card overview's pick buttons ask before a paid pick.
// Filled in app/. Empty, a paid pick from those buttons is refused with one
// diagnostics line and nothing is paid or sent.
#include <cstdint>
#include <functional>

namespace ns_item_ui {

struct item_pick_links {
  // The pick shop's confirmation of a shop row and sub type; runs
  // in_on_confirm once the player confirms. False when it did not ask.
  std::function<bool(int32_t in_shop_index, int32_t in_sub_type, std::function<void()> in_on_confirm)> pick_confirm;

  static item_pick_links& instance();
  void reset_to_defaults() { *this = item_pick_links{}; }
};

}  // namespace ns_item_ui
