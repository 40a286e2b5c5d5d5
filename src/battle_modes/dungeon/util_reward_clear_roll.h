#pragma once
// The clear reward the fire mountain and martin dungeons roll by level: a
// reward box, one of the dungeon's equipment or, from level 10, its top
// equipment; a guaranteed pick when the entry used no free key and the clear
// count the server last reported is exactly 50. Each roll is a pure function
// of the level and the given draws beside the draw itself, so the bands can
// be checked with chosen numbers; the draws come from the logic random source.
#include <cstdint>
#include <vector>

#include "battle/frame/util_reward_abstract.h"
#include "goods/reward_data.h"

namespace ns_scene_dungeon {

struct clear_roll_table {
  // From level 10: r < 0.01, and the first candidate of the guaranteed pick.
  int32_t top_equipment = -1;
  // The window's equipment, in the order of k.
  std::vector<int32_t> equipment;
};

enum class clear_band { TOP_EQUIPMENT, EQUIPMENT, BOX_1, BOX_0 };

inline constexpr int32_t FORCED_CLEAR_COUNT = 50;

// The band of a roll r in [0, 1] at a level.
clear_band clear_band_of(int32_t in_lv, float in_r);
// The reward of roll r; k picks the equipment in its band (ignored in the others).
ns_reward::reward_data_ptr clear_reward_of(const clear_roll_table& in_table, int32_t in_lv, float in_r, int32_t in_k);
// How many the guaranteed pick chooses from: 0 below level 5 (a box, no draw).
int32_t forced_candidate_count(const clear_roll_table& in_table, int32_t in_lv);
// The guaranteed pick's k-th candidate (k ignored below level 5); null for k out of range.
ns_reward::reward_data_ptr forced_reward_of(const clear_roll_table& in_table, int32_t in_lv, int32_t in_k);
bool is_forced_pick(bool in_use_key, int32_t in_clear_count);

class util_reward_clear_roll : public ns_scene_ingame::util_reward_abstract {
 public:
  explicit util_reward_clear_roll(clear_roll_table in_table) : table_(std::move(in_table)) {}

  // Once per battle, at the clear position: the roll of the level played.
  bool take_clear_reward(float in_x, float in_y, ns_scene_ingame::game_data_abstract* in_game_data) override;
  bool take_fail_reward(float, float) override { return true; }
  // The guaranteed pick when due, else r and, in the equipment band, k.
  ns_reward::reward_data_ptr make_clear_reward(int32_t in_lv) const;
  // k drawn from the candidates (no draw below level 5).
  ns_reward::reward_data_ptr make_clear_reward_force(int32_t in_lv) const;
  // A kill drop: given whatever the store answers; true when its drop object's load started.
  bool take_reward_internal(const ns_reward::reward_data_ptr& in_reward, float in_x, float in_y);

 private:
  clear_roll_table table_;
};

}  // namespace ns_scene_dungeon
