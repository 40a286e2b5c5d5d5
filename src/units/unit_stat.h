#pragma once
// The twenty stats of a unit (or of an owned hero or soldier on a screen),
// one stat item each, walked in a fixed key order. Operations answer 1 for
// done and 0 for refused or absent.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "abilities/maker_note.h"
#include "frame/battle_enums.h"
#include "frame/data_struct.h"
#include "frame/shared_enums.h"
#include "units/stat_item_abstract.h"

namespace ns_unit {

struct unit_base_stat;

class unit_stat {
 public:
  static constexpr const char* TAG = "ns_unit.unit_stat";
  using team_type = ns_team::team_enum::team_type;

  unit_stat();
  // The items point at their owner's permanent-buff counter: a move points them at the new owner.
  unit_stat(unit_stat&& io_other) noexcept;
  unit_stat& operator=(unit_stat&& io_other) noexcept;
  unit_stat(const unit_stat&) = delete;
  unit_stat& operator=(const unit_stat&) = delete;
  ~unit_stat() = default;

  void init();
  int reset();
  void dispose();

  stat_item_abstract* get_stat(int32_t in_index) const;
  const std::vector<stat_enum::index>& index_list() const { return items_.index_list(); }

  int set_using_base_stat(const unit_base_stat* in_base_stat);
  int set_origin_value(int32_t in_index, float in_value);

  int buff_stat(int32_t in_index, float in_ratio, int32_t in_id, stat_enum::buff_type in_buff_type,
                team_type in_maker_team = ns_team::team_enum::NONE, int32_t in_maker_unit_id = -1);
  int buff_stat_value(int32_t in_index, float in_value, int32_t in_id, stat_enum::buff_type in_buff_type,
                      team_type in_maker_team = ns_team::team_enum::NONE, int32_t in_maker_unit_id = -1);
  // Removes the first ratio buff with that id; value buffs never go by id.
  int restore_stat(int32_t in_index, int32_t in_id);
  // Removes the ratio buff whose ratio equals this one exactly.
  int restore_stat_using_ratio(int32_t in_index, float in_ratio);
  int buff_resistance_all(float in_ratio, int32_t in_id, stat_enum::buff_type in_buff_type,
                          team_type in_maker_team = ns_team::team_enum::NONE, int32_t in_maker_unit_id = -1);
  int restore_resistance_all(int32_t in_id);
  int buff_origin_value(int32_t in_index, float in_amount);
  int reset_buff(bool in_is_except_global_buff, bool in_is_calc_value);
  // Takes back that maker's permanent gifts from every stat and recomputes; whether any went.
  bool remove_buff_infinity(team_type in_maker_team, int32_t in_maker_unit_id);
  int clone(const unit_stat* in_src);
  void set_unit_name(const std::string& in_name);
  // The maker of every permanent buff taken from now on is reported, those held now at once.
  // The note stays with this object when another is moved into it.
  void set_maker_note(ns_ability::maker_note in_note);

  // Current values: the pseudo stats by their index; 0 for NONE, MULTI or a missing item.
  float get_stat_value(int32_t in_index) const;
  float get_stat_value_for_viewing(int32_t in_index) const;
  float get_stat_origin_value_for_viewing(int32_t in_index) const;
  float get_stat_origin_value(int32_t in_index) const;
  int32_t get_stat_origin_value_int(int32_t in_index) const;

  // Whole-number display values.
  int32_t attack() const { return display_int(stat_enum::ATTACK); }
  int32_t defense() const { return display_int(stat_enum::DEFENSE); }
  int32_t skill_attack() const { return display_int(stat_enum::SKILL_ATTACK); }
  int32_t skill_defense() const { return display_int(stat_enum::SKILL_DEFENSE); }
  int32_t hp() const { return display_int(stat_enum::HP); }
  float attack_speed() const { return item_value(stat_enum::ATTACK_SPEED); }
  float move_speed() const { return item_value(stat_enum::MOVE_SPEED); }
  float critical_prob() const { return item_value(stat_enum::CRITICAL_PROB); }
  float critical_ratio() const { return item_value(stat_enum::CRITICAL_RATIO); }
  float critical_ratio_for_ui() const { return critical_ratio() + 1.0f; }
  float dodge_prob() const { return item_value(stat_enum::DODGE_PROB); }
  float range() const { return item_value(stat_enum::RANGE); }
  int32_t dps() const;
  unit_enum::normal_attack_type normal_attack_type() const { return normal_attack_type_; }
  void set_normal_attack_type(unit_enum::normal_attack_type in_type) { normal_attack_type_ = in_type; }

  float get_buff_ratio_total(int32_t in_index) const;
  float get_buff_ratio(int32_t in_index, int32_t in_id) const;
  float get_buff_ratio_revise(int32_t in_index) const;
  float get_buff_value(int32_t in_index) const;
  float get_buff_value(int32_t in_index, stat_enum::buff_type in_buff_type) const;

 private:
  // The item's current value, 0 without the item; only for indices of real items.
  float item_value(stat_enum::index in_index) const { return values_[static_cast<size_t>(in_index)]; }
  int32_t display_int(stat_enum::index in_index) const;
  void add_item(std::unique_ptr<stat_item_abstract> in_item);

  // The items' current values, which live here (0 where no item is): first,
  // so that one line holds what a unit's frame reads.
  std::array<float, stat_enum::END> values_{};
  // Owns the items; the map keeps the walk order, the array answers lookups.
  std::vector<std::unique_ptr<stat_item_abstract>> owned_;
  data_struct<stat_enum::index, stat_item_abstract*> items_;
  std::array<stat_item_abstract*, stat_enum::END> by_index_{};
  unit_enum::normal_attack_type normal_attack_type_ = unit_enum::normal_attack_type::NONE;
  // Permanent buffs over all items, so a maker's removal skips a unit with none at once.
  int32_t infinity_count_ = 0;
  ns_ability::maker_note maker_note_;
};

}  // namespace ns_unit
