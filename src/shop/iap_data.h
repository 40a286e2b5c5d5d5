#pragma once
// One catalogue product: its id on the wire, display title, cost text,
// category, buy limit per period, its rewards and, for the period packages,
// the rewards granted once at purchase. Built by the catalogue and never
// changed afterwards.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "goods/reward_data.h"

namespace ns_shop::iap {

class iap_enum {
 public:
  // The unlimited package is INFINITE here: <cmath> defines INFINITY as a macro.
  enum class category : int32_t { NONE = 0, X2 = 1, PERIOD = 2, INFINITE = 3, FREE = 4 };
  static constexpr int32_t STAR_VALUE_1 = 100;
  static constexpr int32_t STAR_VALUE_2 = 550;
  static constexpr int32_t STAR_VALUE_3 = 1150;
  static constexpr int32_t STAR_VALUE_4 = 3600;
  static constexpr int32_t STAR_VALUE_5 = 6250;
  static constexpr int32_t STAR_VALUE_6 = 13000;
  static constexpr int32_t KEY_STONE_VALUE_1 = 200;
  static constexpr int32_t KEY_STONE_VALUE_2 = 2200;
  static constexpr int32_t KEY_STONE_VALUE_3 = 12000;
};

class iap_data {
 public:
  iap_data(std::string in_product_id, std::string in_title, std::string in_cost, iap_enum::category in_category,
           int32_t in_buy_count)
      : product_id_(std::move(in_product_id)),
        title_(std::move(in_title)),
        cost_(std::move(in_cost)),
        category_(in_category),
        buy_count_(in_buy_count) {}

  const std::string& product_id() const { return product_id_; }
  const std::string& title() const { return title_; }
  const std::string& cost() const { return cost_; }
  iap_enum::category category() const { return category_; }
  // The buy limit in the current period; -1 for none.
  int32_t buy_count() const { return buy_count_; }
  const std::vector<ns_reward::reward_data_ptr>& reward_items() const { return reward_items_; }
  const std::vector<ns_reward::reward_data_ptr>& direct_reward_items() const { return direct_reward_items_; }
  // The reward at the position; null for a negative position or one past the end.
  ns_reward::reward_data_ptr get_reward(int32_t in_index) const {
    if (in_index < 0 || static_cast<size_t>(in_index) >= reward_items_.size()) return nullptr;
    return reward_items_[static_cast<size_t>(in_index)];
  }
  // Sold out: a positive limit that the buy count has reached.
  bool is_sold_out(int32_t in_bought) const { return buy_count_ > 0 && in_bought >= 1 && in_bought >= buy_count_; }

 private:
  friend class iap_data_mgr;
  std::string product_id_;
  std::string title_;
  std::string cost_;
  iap_enum::category category_;
  int32_t buy_count_;
  std::vector<ns_reward::reward_data_ptr> reward_items_;
  std::vector<ns_reward::reward_data_ptr> direct_reward_items_;
};

using iap_data_ptr = std::shared_ptr<const iap_data>;

}  // namespace ns_shop::iap
