#pragma once
// The enemy builders of the challenge modes: dark eye, the four dungeons
// and the infinity tower. Their data comes through reserved_mode_links.
#include <cstdint>
#include <vector>

#include "battle/sides/reserved_builder_abstract.h"
#include "battle/sides/reserved_mode_links.h"

namespace ns_team {

class util_make_reserved_dark_eye {
 public:
  static constexpr int32_t BALL_TOWER_PAIR_COUNT = 5;
  static constexpr int32_t DWARF_COUNT_MAX = 10;
  // Dark eye and its ball towers whatever the battle type, then each boss
  // once, each dwarf up to ten times, every other monster the mode's count.
  static bool make(make_side& in_side, int32_t in_scene);
};

// The four dungeons share their head: the last played level must be 0 or
// more and its enemy level above 0; each monster of the mode's list comes
// once, and an empty list still answers true.
class util_make_reserved_dungeon {
 public:
  enum class kind { BOSS, SLIME, FIRE_MOUNTAIN, MARTIN };
  static bool make(make_side& in_side, kind in_kind, int32_t in_scene);
  static std::vector<int32_t> get_monster_index_list(const reserved_record_maker& in_facts, kind in_kind,
                                                     const dungeon_source& in_source);
};

class util_make_reserved_dungeon_boss {
 public:
  static constexpr int32_t ENTRY_COUNT_MIN = 3;
  static constexpr int32_t PICK_COUNT = 3;
  static constexpr int32_t FAILED_DRAW_MAX = 300;
  // Three distinct boss-ingredient monsters drawn among the entries; empty
  // when there are fewer than three entries or the draws keep failing.
  static std::vector<int32_t> get_monster_index_list(const reserved_record_maker& in_facts,
                                                     const std::vector<map::stage_unit_data>& in_entries);
};

class util_make_reserved_dungeon_fire_mountain {
 public:
  static constexpr int32_t MONSTER_COUNT = 20;
  static constexpr int32_t MONSTER_INDEX = 94;  // DROOBY_HORN
};

class util_make_reserved_infinity_tower {
 public:
  static constexpr int32_t BIG_BOSS_FLOOR_STEP = 100;
  static bool make(make_side& in_side);
  static bool is_big_boss_stage(int32_t in_floor) { return in_floor > 0 && in_floor % BIG_BOSS_FLOOR_STEP == 0; }
};

// Appends each monster of a list (-1 left out): a boss once, a dwarf
// clamp(count, 1, 10) times, any other monster `in_count` times.
void append_mode_monsters(make_side& in_side, const std::vector<int32_t>& in_indexes, int32_t in_lv,
                          int32_t in_count);

}  // namespace ns_team
