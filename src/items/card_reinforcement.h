#pragma once
// Card reinforcement: the cost of a step to a level (gold and three card
// ingredients for normal cards and monster cards of common monsters; star
// stones, three card ingredients and the monster's boss ingredient for boss
// monster cards), the check, the chance and the attempt, which the client
// rolls, applies and then reports.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "items/blacksmith_data.h"
#include "items/card_info.h"
#include "ui/pic_enums.h"

namespace ns_card_blacksmith {

class reinforcement_enum {
 public:
  static constexpr int32_t GOODS_TYPE = ns_goods::goods_enum::GOLD;
  static constexpr int32_t GOODS_TYPE_MONSTER_BOSS = ns_goods::goods_enum::STAR_STONE;
  enum result : int32_t { OK = 0, FAIL_UNKNOWN = 1, FAIL_INGREDIENT_SHORTAGE = 2, FAIL_GOODS_SHORTAGE = 3, FAIL_MAX_LV = 4 };
};

class util_reinforcement {
 public:
  using data_ptr = std::shared_ptr<ns_blacksmith::reinforcement_data>;
  using pattern = std::array<int32_t, 3>;

  static constexpr float PROB_DEC = 0.05f;
  static constexpr float PROB_DEC_MONSTER = 0.07f;
  static constexpr float PROB_ADD_WHEN_FAIL = 0.03f;
  static constexpr float PROB_MIN = 0.1f;

  // The card ingredients of a pattern key; none outside 0..4.
  static std::optional<pattern> ingredients_of(int32_t in_key);

  // The next step's cost of a held card; null for no card or a level above 9.
  data_ptr make_reinforcement_data(const ns_card::card_info* in_card) const;
  // The cost of the step to level n; null for n below 1 or above max_lv, no row or an unknown type.
  data_ptr make_data(const ns_card::card_data* in_row, int32_t in_next_lv, int32_t in_max_lv) const;
  data_ptr make_data_boss_monster(const ns_card::card_data* in_row, int32_t in_next_lv, int32_t in_max_lv) const;
  int32_t get_boss_ingredient_index(const ns_card::card_data* in_row) const;

  reinforcement_enum::result is_enable_reinforcement(const ns_card::card_info* in_card, bool in_need_shortage_popup) const;
  reinforcement_enum::result is_enable_reinforcement(int32_t in_lv, int32_t in_max_lv,
                                                     const ns_blacksmith::reinforcement_data* in_data,
                                                     bool in_need_shortage_popup) const;
  bool has_enough_ingredient(const ns_blacksmith::reinforcement_data* in_data, bool in_need_shortage_popup) const;
  bool sub_ingredient(const ns_blacksmith::reinforcement_data* in_data, bool in_need_save) const;

  float get_reinforcement_prob(const ns_card::card_info* in_card) const;
  static float get_prob(int32_t in_lv, int32_t in_fail_count, int32_t in_prob_start_lv, float in_prob_dec,
                        float in_prob_add_when_fail, float in_prob_min);

  // Pays, rolls, applies and reports one attempt; true for a reported success.
  bool reinforcement(ns_card::card_info* in_card) const;

 private:
  data_ptr make_cost(int32_t in_goods_type, int64_t in_cost, const pattern& in_ingredients, int64_t in_count) const;
};

}  // namespace ns_card_blacksmith
