/*
 * Creates the single manager on first use and stores the left inset.
 */
#include "ui/safe_area_mgr.h"

namespace lib_safe_area {

safe_area_mgr& safe_area_mgr::instance() {
  static safe_area_mgr mgr;
  return mgr;
}

bool safe_area_mgr::reset() {
  offset_x_ = engine::services().safe_area().x;
  return true;
}

}  // namespace lib_safe_area
