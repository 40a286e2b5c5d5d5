#pragma once
// The trophy facade's three parts: the TROPHY part of a side's team-wide
// buffs, the level-up (cost and goods), and the random pick from a list.
#include <cstdint>
#include <vector>

#include "frame/util_buff_abstract.h"

namespace ns_trophy {

class trophy_data;

class util_buff : public lib_util_buff::util_buff_abstract {
 public:
  static constexpr int32_t PART_TYPE = 4;  // the team-wide buff part TROPHY

  // Clears the side's trophy part for the scene and adds every owned
  // trophy's ability in store order; false for scene -1, a skipped scene or
  // an empty store.
  bool refresh_global_buff(int32_t in_scene_index, int32_t in_team, bool in_is_force);
};

class util_reinforcement {
 public:
  // The cost of reaching level n: c_v below 2, c_v + (n - 1) * c_v_i
  // otherwise; -1 above the maximum level or without a row.
  static int64_t get_cost(const trophy_data* in_data, int32_t in_lv);
  // The cost of the player's next level; -1 when not owned or without a row.
  int64_t get_cost(int32_t in_index) const;
  bool reinforcement(int32_t in_index) const;
  // The toast after a level-up to level 2 or more.
  static bool show_succ_notice(const trophy_data& in_data, int32_t in_lv);
};

class util_random {
 public:
  // The list's trophies, in list order, the player does not own yet.
  static std::vector<int32_t> make_take_enable_list(int32_t in_list_index);
  // Draws one of them on the logic random source and adds it; -1 when none.
  int32_t take(int32_t in_list_index) const;
};

}  // namespace ns_trophy
