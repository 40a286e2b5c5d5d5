#pragma once
// The two gacha boxes: which shop row holds the price, the name and picture,
// the prize table in draw order (each prize with its share of 1) and the
// summary the shop shows. Built into the client once, never changed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/data_struct.h"
#include "goods/reward_minmax_data.h"
#include "goods/reward_prob_data.h"
#include "shop/shop_enum.h"

namespace ns_gacha_box {

class gacha_box_enum {
 public:
  enum index : int32_t { NONE = -1, SLIME = 0, UNDEAD = 1, END = 2 };
};

// Keys are equal when their values are; the hash is the value.
struct gacha_box_index_comparer {
  std::size_t operator()(gacha_box_enum::index in_index) const { return static_cast<std::size_t>(in_index); }
  bool operator()(gacha_box_enum::index a, gacha_box_enum::index b) const { return a == b; }
};

using prize_list = std::vector<std::shared_ptr<ns_reward::reward_prob_data>>;

class gacha_box_data {
 public:
  gacha_box_enum::index index_ = gacha_box_enum::NONE;
  ns_shop::shop_enum::index shop_index_ = ns_shop::shop_enum::NONE;
  std::string name_lang_;
  std::string pic_path_;
  prize_list reward_items_;
  std::vector<std::shared_ptr<ns_reward::reward_minmax_data>> reward_brief_items_;

  // The box name in the player's language.
  std::string name() const;
  // 0 for a probability of 0 or less, an amount below 1, an index below 0 or the type NONE.
  int add_reward(int32_t in_type, int32_t in_index, int64_t in_value, float in_prob);
  // 0 for a bound below 1, an index below 0 or the type NONE.
  int add_reward_brief(int32_t in_type, int32_t in_index, int64_t in_value_min, int64_t in_value_max);
};

class gacha_box_data_mgr {
 public:
  static gacha_box_data_mgr& instance();
  // Null for NONE or an unknown index.
  std::shared_ptr<const gacha_box_data> get_item(int32_t in_index) const;
  const std::vector<gacha_box_enum::index>& index_list() const { return items_.index_list(); }

 private:
  gacha_box_data_mgr();
  void init_item_slime();
  void init_item_undead();
  void init_item_internal(std::shared_ptr<gacha_box_data> in_data);

  data_struct<gacha_box_enum::index, std::shared_ptr<gacha_box_data>, gacha_box_index_comparer> items_;
};

}  // namespace ns_gacha_box
