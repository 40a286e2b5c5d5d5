#pragma once
// What the stage-clear card flip needs of the stage table, the player's
// stage records and the world map; filled when those land. Empty entries
// make the flip refuse to open (no stage) or a take fail (no record).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "goods/reward_data.h"

namespace ns_reward {

// A stage's reward entry: list index, reward triple, stage level, appear type.
struct stage_reward_entry {
  static constexpr int32_t APPEAR_SUB = 1;
  int32_t list_index = -1;
  int32_t type = reward_enum::NONE;
  int32_t index = -1;
  int64_t value = 0;
  int32_t stage_lv = -1;
  int32_t appear_type = APPEAR_SUB;
};

// A candidate card: an entry with its draw weight.
struct stage_reward_prob_entry {
  stage_reward_entry entry;
  float prob = 0.0f;
};

struct stage_row {
  int32_t max_lv = 0;
  std::vector<stage_reward_entry> rewards;  // in the stage's order
};

struct stage_record_data {
  int32_t lv = 0;
  int32_t lv_for_reward = -1;
};

struct reward_gacha_links {
  std::function<std::optional<stage_row>(int32_t in_stage_index)> stage;
  std::function<std::optional<stage_record_data>(int32_t in_stage_index)> stage_record;
  // The stage's gold at a reward level.
  std::function<int64_t(int32_t in_stage_index, int32_t in_lv)> stage_gold;
  // Marks a random entry received on the stage; false when the record refuses.
  std::function<bool(int32_t in_stage_index, const stage_reward_entry& in_entry, int32_t in_lv)> add_reward;
  // The world map's reward-take event.
  std::function<void(const std::shared_ptr<reward_full_data>& in_result)> map_reward_take;

  static reward_gacha_links& instance();
};

}  // namespace ns_reward
