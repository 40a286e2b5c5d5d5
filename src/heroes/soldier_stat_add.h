#pragma once
// The random additions that make two soldiers of one NORMAL kind differ: a
// value and a per-level increment for attack, defense, skill attack, skill
// defense and hp.
#include <cstdint>
#include <vector>

#include "frame/battle_enums.h"
#include "frame/encrypt_obj.h"

namespace ns_unit::soldier {

using ns_unit::stat_enum;

class soldier_stat_add_value {
 public:
  void init() {
    value_e_.set_value(0, true);
    inc_value_e_.set_value(0, true);
  }
  int32_t value() const { return value_e_.get_value(); }
  int32_t inc_value() const { return inc_value_e_.get_value(); }
  void set_value(int32_t in_value) { value_e_.set_value(in_value, true); }
  void set_inc_value(int32_t in_value) { inc_value_e_.set_value(in_value, true); }

 private:
  encrypt_obj_int value_e_{0};
  encrypt_obj_int inc_value_e_{0};
};

class soldier_stat_add {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.soldier_stat_add";

  soldier_stat_add() { init(); }
  void init() { init_items(); }
  void init_items();
  void dispose() { items_.clear(); }

  // The addition limits; 0 for a stat without additions.
  static int32_t value_limit(stat_enum::index in_stat);
  static int32_t inc_limit(stat_enum::index in_stat);

  soldier_stat_add_value* get_item(stat_enum::index in_stat);
  const soldier_stat_add_value* get_item(stat_enum::index in_stat) const;
  bool set_value(stat_enum::index in_stat, int32_t in_value);
  bool set_inc_value(stat_enum::index in_stat, int32_t in_value);
  int32_t get_value(stat_enum::index in_stat) const;
  int32_t get_inc_value(stat_enum::index in_stat) const;
  const std::vector<stat_enum::index>& index_list() const { return keys_; }

  int32_t attack() const { return get_value(stat_enum::ATTACK); }
  int32_t attack_inc() const { return get_inc_value(stat_enum::ATTACK); }
  int32_t defense() const { return get_value(stat_enum::DEFENSE); }
  int32_t defense_inc() const { return get_inc_value(stat_enum::DEFENSE); }
  int32_t skill_attack() const { return get_value(stat_enum::SKILL_ATTACK); }
  int32_t skill_attack_inc() const { return get_inc_value(stat_enum::SKILL_ATTACK); }
  int32_t skill_defense() const { return get_value(stat_enum::SKILL_DEFENSE); }
  int32_t skill_defense_inc() const { return get_inc_value(stat_enum::SKILL_DEFENSE); }
  int32_t hp() const { return get_value(stat_enum::HP); }
  int32_t hp_inc() const { return get_inc_value(stat_enum::HP); }

  // Clamps value and increment into -limit..limit; true when it changed one.
  bool check_exception_item(stat_enum::index in_stat);
  bool check_exception();

 private:
  std::vector<stat_enum::index> keys_;
  std::vector<soldier_stat_add_value> items_;
};

}  // namespace ns_unit::soldier
