#pragma once
// Rolls the main stat, the additional stats and the ability of a stat-object
// row from its ranges. Every draw comes from the engine's seeded logic random
// source, so a seed replays the same item.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "abilities/ability_paired_data.h"
#include "abilities/ability_stat_data.h"
#include "abilities/stat_obj_data.h"
#include "abilities/unit_stat_data.h"

namespace ns_equipment {

class util_make_random_info {
 public:
  static constexpr std::string_view TAG = "util_make_random_info";
  using stat_list = std::vector<ns_unit::stat_data>;
  using ability_list = std::vector<ns_ability::ability_stat_data>;

  static util_make_random_info& instance();

  // The main stat first, then the additional stats in the order drawn; none without a row.
  std::unique_ptr<stat_list> make_stat(const ns_stat_obj::stat_obj_data* in_row) const;
  // One rolled ability; none without a row or when the row has no template.
  std::unique_ptr<ability_list> make_ability(const ns_stat_obj::stat_obj_data* in_row) const;
  // Rolls every listed stat's value again from the row's range of that stat.
  bool reset_stat(const ns_stat_obj::stat_obj_data* in_row, stat_list* io_list) const;
  bool reset_ability(const ns_stat_obj::stat_obj_data* in_row, ability_list* io_list) const;

  // Percentage stats: a real in [min, max]; others: an integer in [min, max)
  // (equal bounds give the minimum). 0 for no range.
  float calc_rand_value(const ns_unit::stat_minmax_data* in_range) const;
  // How many additional stats to roll from n candidates and the row's count range.
  int get_add_count(int in_list_count, int in_min, int in_max) const;
  static int get_add_stat_count_max(int in_count, int in_list_count);
  static int get_add_stat_count_min(int in_count, int in_max, int in_list_count);
  ns_ability::ability_stat_data make_ability_stat_data(const ns_ability::ability_stat_minmax_default_data& in_row) const;

 private:
  void make_stat_internal(const ns_unit::stat_minmax_data& in_range, stat_list& io_list) const;
  void make_add_stat(const ns_stat_obj::stat_obj_data& in_row, stat_list& io_list) const;
  float roll_integer_or_real(float in_min, float in_max, bool in_is_real) const;
};

}  // namespace ns_equipment
