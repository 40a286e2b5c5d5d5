#pragma once
// The summoning attacks of single heroes and monsters: a random normal
// monster behind the summoner, skeletons and slimes in front of it, and a
// random martin kind in front, whose counts and life depend on the scene.
#include <cstdint>
#include <vector>

#include "combat/unit_attack_make_monster.h"

namespace ns_unit {

class unit_attack_make_monster_normal_random : public unit_attack_make_monster {
 public:
  static constexpr int32_t UNIT_TYPE = 3, UNIT_INDEX = -1, MAX_COUNT = 2, MAX_COUNT_ONE_TIME = 1;
  explicit unit_attack_make_monster_normal_random(unit& io_owner)
      : unit_attack_make_monster(io_owner, MAX_COUNT, MAX_COUNT_ONE_TIME, UNIT_INDEX) {}
  // A new random normal monster each time it is asked.
  int32_t monster_index() const override;
  int32_t current_count() const override { return count_summons(-1); }
};

class unit_attack_make_skeleton : public unit_attack_make_monster {
 public:
  static constexpr int32_t UNIT_TYPE = 3, UNIT_INDEX = 7, MAX_COUNT = 2, MAX_COUNT_ONE_TIME = 2;
  explicit unit_attack_make_skeleton(unit& io_owner)
      : unit_attack_make_monster(io_owner, MAX_COUNT, MAX_COUNT_ONE_TIME, UNIT_INDEX) {}
  float new_pos_x() const override { return new_pos_x_forward(); }
};

class unit_attack_make_slime : public unit_attack_make_monster {
 public:
  static constexpr int32_t UNIT_TYPE = 3, UNIT_INDEX = 20, MAX_COUNT = 2, MAX_COUNT_ONE_TIME = 2;
  explicit unit_attack_make_slime(unit& io_owner)
      : unit_attack_make_monster(io_owner, MAX_COUNT, MAX_COUNT_ONE_TIME, UNIT_INDEX) {}
  // Needs the owner's brain and abilities.
  bool attack_start(bool in_need_remove_target, int in_skill_index,
                    const std::vector<engine::vec2>& in_bullet_pos_list) override;
  float new_pos_x() const override { return new_pos_x_forward(); }
};

class unit_attack_make_martin_random : public unit_attack_make_monster {
 public:
  static constexpr int32_t MARTIN = 46, MARTIN_MINI = 66, MARTIN_BALL = 76, MARTIN_BALL_BIG = 77;
  static constexpr int32_t MAX_COUNT = 1, MAX_COUNT_ONE_TIME = 1;
  static constexpr float MARTIN_LIVE_DURATION = 10.0f;

  // Takes the martin kinds of the monster table.
  explicit unit_attack_make_martin_random(unit& io_owner);

  // Picks a kind (one draw of the logic source) and its counts, then summons.
  bool attack_ready(unit* in_target, bool in_is_multi_enable) override;
  bool attack_start(bool in_need_remove_target, int in_skill_index,
                    const std::vector<engine::vec2>& in_bullet_pos_list) override;
  int32_t monster_index() const override { return martin_index_; }
  float new_pos_x() const override { return new_pos_x_forward(); }
  const std::vector<int32_t>& martin_index_list() const { return martin_index_list_; }

 private:
  // Counts and life of the picked kind, larger in the martin dungeon.
  void set_counts_for(int32_t in_martin_index);

  std::vector<int32_t> martin_index_list_;
  int32_t martin_index_ = -1;
};

}  // namespace ns_unit
