/*
 * Opens the warehouse popup through one shared instance.
 */
#include "items/warehouse_mgr.h"

#include <any>
#include <array>

#include "ui/popup_mgr.h"

namespace ns_warehouse {

warehouse_mgr& warehouse_mgr::instance() {
  static warehouse_mgr mgr;
  return mgr;
}

bool warehouse_mgr::show_manage(int32_t in_type, bool in_is_check_empty) const {
  // The order is fixed by warehouse_manage::set_info(), which reads the tab at position 0 and the
  // flag at position 1.
  const std::array<std::any, 2> params{in_type, in_is_check_empty};
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::WAREHOUSE_MANAGE, params);
}

}  // namespace ns_warehouse
