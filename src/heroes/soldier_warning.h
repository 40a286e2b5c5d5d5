#pragma once
// The party screen's soldier warning: a hero of the current party (or a
// joker) has a free slot that one of the player's unplaced soldiers could fill.
#include <cstdint>
#include <vector>

namespace ns_unit::soldier {

class util_warning {
 public:
  static constexpr int32_t UNKNOWN = 0;
  static constexpr int32_t OK = 1;
  static constexpr int32_t SOLDIER_ENABLE = 7;

  int32_t check_warning(int32_t in_scene_index, int32_t in_stage_index) const;
  bool check_warning_heroes(int32_t in_scene_index, const std::vector<int32_t>& in_heroes) const;
  bool check_warning_hero(int32_t in_scene_index, int32_t in_hero_index) const;
  // Guild battles never warn.
  bool check_warning_guild(int32_t) const { return true; }
};

}  // namespace ns_unit::soldier
