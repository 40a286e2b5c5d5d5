#pragma once
// The enemies of a stage battle at a stage level: how many come, each normal
// entry's share, the stage's enemy level and one entry's own level.
#include <cstdint>

namespace map {

class stage_data;
struct stage_unit_data;

class util_enemy {
 public:
  // 1..150; -1 for no stage or lv below 1.
  int32_t get_enemy_count(const stage_data* in_stage, int32_t in_lv) const;
  // The count split over the entries that share it; -1 when none does.
  int32_t get_normal_enemy_count(const stage_data* in_stage, int32_t in_lv) const;
  // At least 1; the second scaling pair takes over at lv 11. -1 for no stage.
  int32_t get_enemy_lv(const stage_data* in_stage, int32_t in_lv) const;
  // The entry's own scaling up to lv 10, else `in_default_lv`.
  int32_t get_enemy_individueal_lv(const stage_unit_data* in_entry, int32_t in_lv, int32_t in_default_lv) const;
};

}  // namespace map
