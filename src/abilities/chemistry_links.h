#pragma once
// What chemistry asks of the subsystems above it (parties, heroes, team-wide
// buffs, unit stats), in one registration app/ fills. An empty entry answers
// "absent": no party, no store, no row, 0, false.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace ns_ability {
class ability_stat_data;
}

namespace ns_chemistry {

// One party set as chemistry reads it: the slots in the party's own order
// with the hero at each (-1 for an empty slot).
struct party_view {
  struct slot_hero {
    int32_t slot = -1;
    int32_t hero_index = -1;
  };
  bool is_party_full = false;
  int32_t set_index = -1;
  std::vector<slot_hero> slots;
};

// What chemistry reads of a hero's static row.
struct hero_row_view {
  int32_t type = -1;       // hero type: ATTACK 0 .. HEAL 6
  int32_t home_type = -1;  // hero home: EAST 0 .. UNKNOWN 4
};

// Who made a team-wide buff: a team and no unit.
struct global_buff_maker {
  int32_t team = -1;
  int32_t unit_id = -1;
  int32_t unit_type = -1;
  int32_t unit_index = -1;
  int32_t inventory_index = -1;
};

struct chemistry_links {
  // Parties: the party of a side for a scene, stage and set (stage >= 0: the
  // guild defence party or none; set -1: the current set).
  std::function<std::optional<party_view>(int32_t in_team, int32_t in_scene, int32_t in_stage_index,
                                          int32_t in_set_index)>
      party_of;
  // Parties: the side's set in use for the scene; none without a party store.
  std::function<std::optional<int32_t>(int32_t in_team, int32_t in_scene)> current_set_index;
  // Heroes: whether the side has a hero store, and whether it holds the hero.
  std::function<bool(int32_t in_team)> has_hero_store;
  std::function<bool(int32_t in_team, int32_t in_hero_index)> has_hero;
  // Heroes: the hero's static row.
  std::function<std::optional<hero_row_view>(int32_t in_hero_index)> hero_row;
  // Team-wide buffs: the side's summed ratio of an ability in the scene for
  // the team unit (unit type TEAM, index 0, no position, range or leader).
  std::function<float(int32_t in_ability_index, int32_t in_scene, int32_t in_team)> team_ability_ratio;
  // Team-wide buffs: drop one part of a side's buffs in a scene, add one.
  std::function<void(int32_t in_team, int32_t in_scene, int32_t in_part)> reset_global_part;
  std::function<bool(int32_t in_scene, int32_t in_part, const ns_ability::ability_stat_data& in_data,
                     const global_buff_maker& in_maker)>
      add_global_buff;
  // Unit stats: mark every unit's stats to be computed again.
  std::function<void()> reset_did_refresh_stat;

  static chemistry_links& instance();
  // Empties every entry (tests).
  void reset_to_defaults() { *this = chemistry_links{}; }
};

}  // namespace ns_chemistry
