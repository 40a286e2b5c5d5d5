#pragma once
// Stat-kind abilities become permanent stat buffs (id 9992) whenever a
// unit's stats are built: the ratio form for every stat ability, the value
// form for the one that sums partners' attack. Two abilities look at the
// side's party for the scene.
#include <cstdint>

#include "frame/battle_enums.h"
#include "frame/shared_enums.h"

namespace ns_ability {
class ability_container;
class ability_container_data_stat;
}  // namespace ns_ability

namespace ns_unit {

class unit_stat;

class util_ability_stat {
 public:
  using team_type = ns_team::team_enum::team_type;
  static constexpr int32_t ANY = -1;
  virtual ~util_ability_stat() = default;

  // Party heroes of the side matching range type and hero type (-1 any).
  int32_t get_hero_count(team_type in_team, int32_t in_range_type, int32_t in_type, int32_t in_scene_index) const;
  // One stat summed over the matching party heroes, one hero index left out (-1 none).
  float get_hero_total_stat_value(team_type in_team, int32_t in_stat_index, int32_t in_range_type, int32_t in_type,
                                  int32_t in_except_hero_index, int32_t in_scene_index) const;
  bool add_multi_stat(int32_t, float, team_type, int32_t) const { return false; }

 protected:
  // Books value per item and buff type of a stat entry; `in_value_of` turns an item's value into the booked one.
  template <class ValueOf, class Book>
  static void walk_items(const ns_ability::ability_container_data_stat& in_entry, ValueOf in_value_of, Book in_book);
  static int32_t stat_of(int32_t in_ability_index);
  static float signed_value(int32_t in_ability_index, float in_value);
};

class util_ability_stat_ratio : public util_ability_stat {
 public:
  static util_ability_stat_ratio& instance();
  bool buff_stat(unit_stat* in_stat, const ns_ability::ability_container* in_ability_data, int32_t in_scene_index,
                 team_type in_team) const;
  bool buff_stat_internal(unit_stat& io_unit_stat, int32_t in_ability_index,
                          const ns_ability::ability_container_data_stat& in_ability_container_data,
                          int32_t in_scene_index, team_type in_team) const;
  bool is_enable_buff(int32_t in_ability_index, int32_t, team_type) const;
  float calc_stat(int32_t in_ability_type, float in_default_value, team_type in_team, int32_t in_scene_index) const;

 private:
  util_ability_stat_ratio() = default;
};

class util_ability_stat_value : public util_ability_stat {
 public:
  static util_ability_stat_value& instance();
  bool buff_stat(unit_stat* in_stat, const ns_ability::ability_container* in_ability_data, int32_t in_scene_index,
                 team_type in_team, int32_t in_unit_type, int32_t in_unit_index) const;
  bool buff_stat_internal(unit_stat& io_unit_stat, int32_t in_ability_index,
                          const ns_ability::ability_container_data_stat& in_ability_container_data,
                          int32_t in_scene_index, team_type in_team, int32_t in_unit_type,
                          int32_t in_unit_index) const;
  bool is_enable_buff(int32_t, int32_t, team_type) const { return true; }
  float calc_stat(int32_t in_ability_type, float in_ratio, team_type in_team, int32_t in_scene_index,
                  int32_t in_unit_type, int32_t in_unit_index) const;

 private:
  util_ability_stat_value() = default;
};

// The stat builder's pass: the ratio form, then the value form.
void buff_using_ability(unit_stat& io_stat, const ns_ability::ability_container& in_abilities, int32_t in_scene_index,
                        ns_team::team_enum::team_type in_team, int32_t in_unit_type, int32_t in_unit_index);

}  // namespace ns_unit
