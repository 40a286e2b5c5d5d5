/*
 * Holds the reported tower state; a load goes through the clamping setter and so raises the floor
 * event, while reset writes the fields directly and raises none.
 */
#include "arena/tower/infinity_tower_info_mgr.h"

#include <algorithm>

#include "arena/tower/infinity_tower_enum.h"
#include "arena/tower/infinity_tower_mgr.h"

namespace ns_infinity_tower {

infinity_tower_info_mgr& infinity_tower_info_mgr::instance() {
  static infinity_tower_info_mgr mgr;
  return mgr;
}

void infinity_tower_info_mgr::set_current_lv(int32_t in_value) {
  current_lv_e_.set_value(std::clamp(in_value, 1, static_cast<int32_t>(infinity_tower_enum::STAGE_LV_MAX)), true);
  infinity_tower_mgr::instance().dispatch_current_lv_refresh(current_lv());
}

int infinity_tower_info_mgr::load_from_server(int32_t in_current_lv, int32_t in_best_lv, int32_t in_return_count) {
  // The event goes out here, even for an unchanged floor and before the best floor and return
  // count below are stored.
  set_current_lv(in_current_lv < 1 ? 1 : in_current_lv);
  best_lv_ = in_best_lv;
  return_count_ = in_return_count;
  return 1;
}

void infinity_tower_info_mgr::reset() {
  current_lv_e_.set_value(1, true);
  best_lv_ = 0;
  return_count_ = 0;
}

}  // namespace ns_infinity_tower
