#pragma once
// The martin dungeon's rewards: a kill of MARTIN (only that kind) drops one
// card ingredient of a drawn grade, at most 10 in one battle (counted when the
// drop's load started, back to 0 with every reset); a clear gives the rolled
// clear reward (a box, one of 80, 479, 480, or 481 from level 10).
#include <cstdint>
#include <string_view>

#include "battle_modes/dungeon/util_reward_clear_roll.h"
#include "frame/unit_dead_data.h"

namespace ns_scene_dungeon_martin {

// The k-th of the grades A, B, C, D, E (k from 0 to 4); null for any other k.
ns_reward::reward_data_ptr dead_reward_of(int32_t in_k);

class util_reward : public ns_scene_dungeon::util_reward_clear_roll {
 public:
  static constexpr std::string_view TAG = "ns_scene_dungeon_martin.util_reward";
  static constexpr int32_t MAX_DEAD_REWARD_COUNT = 10;

  util_reward();
  // The drops forgotten and destroyed, the count back to 0.
  bool reset() override;
  // A MARTIN's drop at its place while fewer than 10 were made; true when counted.
  bool take_dead_reward(const ns_unit::unit_dead_data* in_dead_data, int32_t in_dungeon_lv);
  // k drawn from the logic random source.
  static ns_reward::reward_data_ptr make_dead_reward();
  int32_t dead_reward_count() const { return dead_reward_count_; }

 private:
  int32_t dead_reward_count_ = 0;
};

}  // namespace ns_scene_dungeon_martin
