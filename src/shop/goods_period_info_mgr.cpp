/*
 * Keeps at most one progress record per period type in a process-wide store. A record enters only
 * through the checked load, and a type already held keeps its old days until reset empties the
 * store.
 */
#include "shop/goods_period_info_mgr.h"

namespace ns_goods_period {

goods_period_info_mgr& goods_period_info_mgr::instance() {
  static goods_period_info_mgr mgr;
  return mgr;
}

int goods_period_info_mgr::load_from_server(goods_period_enum::TYPE in_type, int32_t in_current_day,
                                            int32_t in_max_day) {
  if (in_type != goods_period_enum::TYPE_1 && in_type != goods_period_enum::TYPE_2) return 0;
  // Day 30 of 30 is stored; day 31 of 30 returns 0.
  if (in_current_day < 1 || in_max_day < 1 || in_max_day < in_current_day || items_.has_item(in_type)) return 0;
  return items_.add(in_type, std::make_shared<goods_period_info>(in_type, in_current_day, in_max_day));
}

std::shared_ptr<const goods_period_info> goods_period_info_mgr::get_item(goods_period_enum::TYPE in_type) const {
  if (in_type == goods_period_enum::NONE) return nullptr;
  return items_.get_item(in_type);
}

}  // namespace ns_goods_period
