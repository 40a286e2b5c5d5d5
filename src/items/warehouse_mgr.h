#pragma once
// The warehouse's one entry point: opens WAREHOUSE_MANAGE on a tab.
#include <cstdint>

namespace ns_warehouse {

class warehouse_mgr {
 public:
  static warehouse_mgr& instance();

  // [in_type, in_is_check_empty]; with the flag, the reward box tab gives
  // way to the recipe tab when no box is held. Whether the popup opened.
  bool show_manage(int32_t in_type, bool in_is_check_empty) const;

 private:
  warehouse_mgr() = default;
};

}  // namespace ns_warehouse
