#pragma once
// ns_shop::iap::iap_data_mgr: the built-in catalogue of 34 products keyed by
// product id, in the order of insertion (star, double star, daily, weekly,
// monthly, period, infinity, ruby, key stone). Titles and cost texts come
// from the language table when the catalogue is built; `reset` builds it
// again after a language change.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "frame/data_struct.h"
#include "shop/iap_data.h"

namespace ns_shop::iap {

// One reward of a product as the catalogue lists it.
struct iap_reward {
  int32_t type;
  int32_t index;
  int64_t value;
};

class iap_data_mgr {
 public:
  static iap_data_mgr& instance();

  // Null for an empty or unknown id.
  iap_data_ptr get_item(const std::string& in_product_id) const;
  // The product exists and is FREE ("daily1", "weekly1", "monthly1").
  bool is_free(const std::string& in_product_id) const;
  // Builds the catalogue again from scratch. 1.
  int reset();
  const std::vector<std::string>& index_list() const { return items_.index_list(); }

  // The period package titles: "INAPP_PERIOD_1" or "_2" with the days; empty
  // for another package number or days below 1.
  static std::string str_period_title(int32_t in_number, int32_t in_days);

 private:
  iap_data_mgr() { reset(); }
  // Refused for an empty id, or when a listed reward is not valid.
  bool init_item(const std::string& in_product_id, std::string in_title, iap_enum::category in_category,
                 int32_t in_limit, std::initializer_list<iap_reward> in_rewards);
  void add_direct_reward(const std::string& in_product_id, std::initializer_list<iap_reward> in_rewards);
  void init_star();
  void init_packages();
  void init_others();

  data_struct<std::string, std::shared_ptr<iap_data>> items_;
};

}  // namespace ns_shop::iap
