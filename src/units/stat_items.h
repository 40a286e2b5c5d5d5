/*
 * Binds a formula and a pair of bounds to each stat at compile time, so that a caller holding the
 * abstract base reaches the right arithmetic through virtual calls. A recomputation goes from
 * calc_value to the chosen formula, which gets the item itself as its input, and the result
 * returns through store_value for clamping. A change of the origin takes the longer way:
 * calc_origin_value folds it in, and store_origin_value then recomputes the current value from the
 * new origin.
 */
#pragma once
// The twelve stat item kinds: each picks its formula type, its bounds and
// whether a one-time origin amount counts as a ratio.
#include "units/stat_item_abstract.h"
#include "units/util_calc_value.h"

namespace ns_unit {

enum class stat_formula { TYPE1, TYPE2, TYPE3 };

template <stat_formula F, bool OriginAmountIsRatio>
class stat_item_kind : public stat_item_abstract {
 public:
  float calc_value() override {
    // The formula is picked per instantiation, with no test at run time. The result passes through
    // store_value, so the item's bounds hold whichever formula ran.
    if constexpr (F == stat_formula::TYPE1) return store_value(util_calc_value::calc_type1(this));
    if constexpr (F == stat_formula::TYPE2) return store_value(util_calc_value::calc_type2(this));
    return store_value(util_calc_value::calc_type3(this));
  }
  float calc_origin_value() override {
    if constexpr (F == stat_formula::TYPE1) return store_origin_value(util_calc_origin_value::calc_type1(this));
    if constexpr (F == stat_formula::TYPE2) return store_origin_value(util_calc_origin_value::calc_type2(this));
    return store_origin_value(util_calc_origin_value::calc_type3(this));
  }
  void buff_origin_value(float in_amount) override {
    if constexpr (!OriginAmountIsRatio) {
      stat_item_abstract::buff_origin_value(in_amount);
    } else {
      // The ratio has to be stored before calc_origin_value, which folds in what is stored; in the
      // other order the new amount would miss this recomputation.
      store_origin_buff_ratio(in_amount);
      calc_origin_value();
    }
  }

 protected:
  using stat_item_abstract::stat_item_abstract;
};

using plain_stat_item = stat_item_kind<stat_formula::TYPE1, false>;
using ratio_stat_item = stat_item_kind<stat_formula::TYPE2, true>;

class stat_item_attack final : public plain_stat_item {
 public:
  // A maximum of -1 means no upper bound, because check_exception ignores bounds of 0 or less; the
  // minimum of 0 is no bound either.
  stat_item_attack() : plain_stat_item(stat_enum::ATTACK, 0.0f, -1.0f) {}
};
class stat_item_defense final : public plain_stat_item {
 public:
  stat_item_defense() : plain_stat_item(stat_enum::DEFENSE, 0.0f, -1.0f) {}
};
class stat_item_skill_attack final : public plain_stat_item {
 public:
  stat_item_skill_attack() : plain_stat_item(stat_enum::SKILL_ATTACK, 0.0f, -1.0f) {}
};
class stat_item_skill_defense final : public plain_stat_item {
 public:
  stat_item_skill_defense() : plain_stat_item(stat_enum::SKILL_DEFENSE, 0.0f, -1.0f) {}
};
// A positive hp never reads below 1.
class stat_item_hp final : public plain_stat_item {
 public:
  // With this minimum a result of 0.4 is raised to 1, while a result of 0 stays 0.
  stat_item_hp() : plain_stat_item(stat_enum::HP, 1.0f, -1.0f) {}
};
class stat_item_move_speed final : public plain_stat_item {
 public:
  stat_item_move_speed() : plain_stat_item(stat_enum::MOVE_SPEED, 0.0f, stat_enum::MOVE_SPEED_MAX) {}
};
class stat_item_range final : public plain_stat_item {
 public:
  stat_item_range() : plain_stat_item(stat_enum::RANGE, 0.0f, -1.0f) {}
};
class stat_item_attack_speed final : public stat_item_kind<stat_formula::TYPE3, true> {
 public:
  // The value is the time between attacks, so the limit on fast attacks is a minimum, and slow
  // ones have no limit.
  stat_item_attack_speed() : stat_item_kind(stat_enum::ATTACK_SPEED, stat_enum::ATTACK_SPEED_MIN, -1.0f) {}
};
class stat_item_critical_ratio final : public ratio_stat_item {
 public:
  stat_item_critical_ratio() : ratio_stat_item(stat_enum::CRITICAL_RATIO, 0.0f, stat_enum::CRITICAL_RATIO_MAX) {}
};
class stat_item_critical_prob final : public ratio_stat_item {
 public:
  stat_item_critical_prob() : ratio_stat_item(stat_enum::CRITICAL_PROB, 0.0f, stat_enum::CRITICAL_PROB_MAX) {}
};
class stat_item_dodge_prob final : public ratio_stat_item {
 public:
  stat_item_dodge_prob() : ratio_stat_item(stat_enum::DODGE_PROB, 0.0f, stat_enum::DODGE_PROB_MAX) {}
};
// One class for the nine resistances (11 to 19).
class stat_item_resistance final : public ratio_stat_item {
 public:
  // The index is not checked here; the caller must pass a resistance, since any index given gets
  // the resistance cap.
  explicit stat_item_resistance(stat_enum::index in_index)
      : ratio_stat_item(in_index, 0.0f, stat_enum::RESISTANCE_RAITO_MAX) {}
};

}  // namespace ns_unit
