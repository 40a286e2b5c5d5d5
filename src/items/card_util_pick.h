#pragma once
// The card picks of the pick shop and the free tickets. Every draw is uniform
// over the pickable cards other than the one drawn or taken last.
#include <cstdint>
#include <string>
#include <vector>

#include "items/card_enum.h"
#include "items/card_links.h"

namespace ns_card {

class card_data;

class util_pick {
 public:
  static constexpr int32_t SHOP_CARD_PICK_NORMAL = 11;
  static constexpr int32_t SHOP_CARD_PICK_NORMAL_10 = 12;
  static constexpr int32_t PICK_10_COUNT = 11;  // the ten-pick deals one more

  bool check_enable(int32_t in_pick_count);
  bool pick_normal();
  bool pick_normal_free();
  bool pick_normal_10();
  bool pick_select_free(card_enum::index in_index);
  bool pick_select_not_have_free(card_enum::index in_index);

  int32_t pick_internal();
  int32_t pick_internal_using_data(const card_data* in_row);
  int32_t take(card_enum::index in_index);
  bool sub_cost(const shop_cost_view& in_row, const std::string& in_reason);
  bool sub_free(card_enum::pick_type in_type);

  card_enum::index prev_pick_card_index() const { return prev_pick_card_index_; }
  void reset_prev_pick() { prev_pick_card_index_ = card_enum::NONE; }

 private:
  // Whether a draw can succeed now; tested before anything is paid.
  bool has_pool() const;
  bool pick_paid(int32_t in_shop_index, int32_t in_count, const std::string& in_reason);
  bool pick_free_taken(card_enum::index in_index, card_enum::pick_type in_type);
  bool send_pick(int32_t in_reward_type, int32_t in_index, int32_t in_value, const std::vector<int32_t>& in_list,
                 bool in_is_free);

  card_enum::index prev_pick_card_index_ = card_enum::NONE;
};

}  // namespace ns_card
