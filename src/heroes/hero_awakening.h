/*
 * Defines three sets of growth rules on top of util_growth_step. A caller starts a step through
 * the one public non-static method of a class, which passes the hero's index to the inherited
 * grow; the private overrides supply the texts, limits and costs for it and do the raising and
 * sending. The static functions need no hero and can be asked for the price of a given step, where
 * the argument is the number of steps already taken.
 */
#pragma once
// The growth past five stars: awakening (two steps, star stones, material B
// and cards), gold awakening (ten steps, gold and material C) and
// transcendence (four steps after both awakenings, rubies, material A and cards).
#include <cstdint>
#include <limits>

#include "heroes/util_growth_step.h"

namespace ns_unit::hero {

class util_awakening final : public util_growth_step {
 public:
  static constexpr int32_t GOODS_TYPE = hero_enum::GOODS_TYPE_AWAKENING;
  static constexpr int32_t ITEM_TYPE = hero_enum::UPGRADE_INGREDIENT_INDEX_AWAKENING;

  // Level 50 for the first step and 60 for the second. Unlike the prices, the level has no range
  // check: 2 gives 70, though no such step has a cost.
  static int32_t get_need_lv(int32_t in_n) { return 50 + 10 * in_n; }
  // -1 outside 0..1.
  static int32_t get_cost(int32_t in_n);
  static int32_t get_need_item(int32_t in_n);
  static int32_t get_need_card(int32_t in_n);

  bool awakening(hero_enum::index in_index) { return grow(in_index); }

 private:
  texts text() const override { return {"AWAKENING", "AWAKENING_MAX_HELP", "AWAKENING_LV_FAIL2", "hero_awakening"}; }
  bool is_max(const hero_info& in_info) const override;
  int32_t need_lv(const hero_info& in_info) const override;
  growth_cost cost_of(const hero_info& in_info) const override;
  void raise(hero_info& io_info) const override;
  bool send(hero_enum::index in_index, const growth_cost& in_cost) const override;
};

class util_gold_awakening final : public util_growth_step {
 public:
  static constexpr int32_t GOODS_TYPE = hero_enum::GOODS_TYPE_GOLD_AWAKENING;
  static constexpr int32_t ITEM_TYPE = hero_enum::UPGRADE_INGREDIENT_INDEX_GOLD_AWAKENING;

  // The same level for each of the steps, hence no step argument.
  static int32_t get_need_lv() { return 50; }
  // For any n; -1 where the price would pass 32 bits.
  static int32_t get_cost(int32_t in_n) { return price(5000000, in_n); }
  // 100 for the first step, 200 for the second and 1000 for the tenth, where in_n is 9.
  static int32_t get_need_item(int32_t in_n) { return price(100, in_n); }

  bool gold_awakening(hero_enum::index in_index) { return grow(in_index); }

 private:
  // Works in 64 bits and widens in_n before adding 1, so neither the sum nor the product overflows
  // before the check. With the unit 5000000, in_n = 428 gives 2145000000, which still fits, while
  // 429 gives 2150000000 and so -1. Only the size of the result is checked, not the step: whether
  // a step remains is for is_max to say.
  static int32_t price(int64_t in_unit, int32_t in_n) {
    const int64_t value = in_unit * (int64_t{in_n} + 1);
    using limits = std::numeric_limits<int32_t>;
    return value > limits::max() || value < limits::min() ? -1 : static_cast<int32_t>(value);
  }
  texts text() const override {
    return {"GOLD_AWAKENING", "AWAKENING_MAX_HELP", "AWAKENING_LV_FAIL2", "hero_g_awakening"};
  }
  bool is_max(const hero_info& in_info) const override;
  int32_t need_lv(const hero_info&) const override { return get_need_lv(); }
  growth_cost cost_of(const hero_info& in_info) const override;
  void raise(hero_info& io_info) const override;
  bool send(hero_enum::index in_index, const growth_cost& in_cost) const override;
};

class util_transcedence final : public util_growth_step {
 public:
  static constexpr int32_t GOODS_TYPE = hero_enum::GOODS_TYPE_TRANSCEDENCE;
  static constexpr int32_t ITEM_TYPE = hero_enum::UPGRADE_INGREDIENT_INDEX_TRANSCEDENCE;

  // Levels 70, 80, 90 and 100 for steps 0 to 3, again without a range check.
  static int32_t get_need_lv(int32_t in_n) { return 70 + 10 * in_n; }
  // -1 outside 0..3.
  static int32_t get_cost(int32_t in_n);
  static int32_t get_need_item(int32_t in_n);
  static int32_t get_need_card(int32_t in_n);

  bool transcedence(hero_enum::index in_index) { return grow(in_index); }

 private:
  texts text() const override {
    return {"TRANSCEDENCE", "TRANSCEDENCE_MAX_HELP", "TRANSCEDENCE_LV_FAIL2", "hero_transcedence"};
  }
  bool is_max(const hero_info& in_info) const override;
  int32_t need_lv(const hero_info& in_info) const override;
  // Both awakenings first.
  bool check_more(const hero_info& in_info) const override;
  growth_cost cost_of(const hero_info& in_info) const override;
  void raise(hero_info& io_info) const override;
  bool send(hero_enum::index in_index, const growth_cost& in_cost) const override;
};

}  // namespace ns_unit::hero
