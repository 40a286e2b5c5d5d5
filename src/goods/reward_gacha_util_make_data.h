#pragma once
// ns_reward::util_make_data: the three candidate cards of a stage clear,
// from the stage's random entries filled up with made-up ones, and the
// weighted draw among the candidates left. Random numbers come from the
// engine's logic source.
#include <cstdint>
#include <vector>

#include "goods/reward_gacha_links.h"

namespace ns_reward {

class util_make_data {
 public:
  static constexpr int REWARD_COUNT = 3;
  static constexpr float PROB_PRIORITY[REWARD_COUNT] = {0.4f, 0.35f, 0.25f};
  static constexpr int32_t MADE_UP_LIST_INDEX = 197;  // + position
  static constexpr int64_t GOLD_MIN = 100;
  static constexpr int64_t GOLD_MAX = 6000;
  static constexpr int64_t GOLD_MULTIPLIER_MAX = 9;
  static constexpr int32_t TUTORIAL_EQUIPMENT_HIDDEN = 52;

  // Clears the list and fills it with three candidates, lowest weight first;
  // false when a step fails (the list may then hold fewer).
  bool make(int32_t in_stage_index, std::vector<stage_reward_prob_entry>& out_list) const;
  // Draws with r in [0, 1] and removes the drawn candidate; false for an empty list.
  static bool draw(std::vector<stage_reward_prob_entry>& io_list, float in_r, stage_reward_prob_entry& out_drawn);

 private:
  stage_reward_entry made_up(int in_position, bool in_use_ingredients) const;
};

}  // namespace ns_reward
