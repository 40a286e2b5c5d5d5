/*
 * Keeps one buy count record per product id, checked against the catalogue when a record is added;
 * later lookups and increments use the stored records alone.
 */
#include "shop/iap_info_mgr.h"

#include "shop/iap_data_mgr.h"

namespace ns_shop::iap {

iap_info_mgr& iap_info_mgr::instance() {
  static iap_info_mgr mgr;
  return mgr;
}

int32_t iap_info_mgr::get_buy_count(const std::string& in_product_id) const {
  const auto item = get_item(in_product_id);
  return item ? item->buy_count() : 0;
}

std::shared_ptr<const iap_info> iap_info_mgr::get_item(const std::string& in_product_id) const {
  if (in_product_id.empty()) return nullptr;
  return items_.get_item(in_product_id);
}

int iap_info_mgr::add_buy_count(const std::string& in_product_id) {
  // Counts in place: a stored 2 becomes 3 without asking the catalogue again. An unknown id falls
  // through to add_item, which refuses products the catalogue lacks.
  if (const auto* item = items_.find_item(in_product_id); item && *item) {
    ++(*item)->buy_count_;
    return 1;
  }
  return add_item(in_product_id, 1);
}

int iap_info_mgr::add_item(const std::string& in_product_id, int32_t in_buy_count) {
  if (in_buy_count < 0 || !iap_data_mgr::instance().get_item(in_product_id)) return 0;
  return items_.add(in_product_id, std::make_shared<iap_info>(in_product_id, in_buy_count));
}

}  // namespace ns_shop::iap
