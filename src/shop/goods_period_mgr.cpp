/*
 * Ties a period type to its overview popup and to its product id, and opens or queries those
 * popups through popup_mgr.
 */
#include "shop/goods_period_mgr.h"

#include <any>
#include <memory>
#include <vector>

#include "ui/popup_mgr.h"

namespace ns_goods_period {
namespace {

using index = ns_popup::popup_enum::index;

index overview_of(goods_period_enum::TYPE in_type) {
  switch (in_type) {
    case goods_period_enum::TYPE_1: return index::GOODS_PERIOD_OVERVIEW_1;
    case goods_period_enum::TYPE_2: return index::GOODS_PERIOD_OVERVIEW_2;
    default: return index::NONE;
  }
}

}  // namespace

goods_period_mgr& goods_period_mgr::instance() {
  static goods_period_mgr mgr;
  return mgr;
}

bool goods_period_mgr::show_overview(goods_period_enum::TYPE in_type, bool in_is_from_server) const {
  const index popup = overview_of(in_type);
  if (popup == index::NONE) return false;
  // goods_period_overview::set_info reads these values by position, the type at 0 and the flag at
  // 1, so both places must change together.
  return ns_popup::popup_mgr::instance().show(
      popup, std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_type, in_is_from_server}));
}

bool goods_period_mgr::is_overview_showing() {
  const ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  // Both popups are asked because each type has its own; one of them on screen is enough.
  return popups.is_show(index::GOODS_PERIOD_OVERVIEW_1) || popups.is_show(index::GOODS_PERIOD_OVERVIEW_2);
}

std::string goods_period_mgr::get_product_id(goods_period_enum::TYPE in_type) {
  switch (in_type) {
    case goods_period_enum::TYPE_1: return "period1";
    case goods_period_enum::TYPE_2: return "period2";
    // iap_data_mgr::get_item answers an empty id with null, so a caller needs no separate type
    // check.
    default: return {};
  }
}

}  // namespace ns_goods_period
