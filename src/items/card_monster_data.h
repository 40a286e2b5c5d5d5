#pragma once
// A monster card's sub-row: the monster it summons and the ranges and
// per-level additions of the five ratios the summons inherit.
#include <cstdint>

#include "items/card_json_data.h"

namespace ns_card {

// One ratio's range and its addition per card level.
struct card_ratio_range {
  float min = -1.0f;
  float max = -1.0f;
  float inc = -1.0f;
};

class card_monster_data {
 public:
  card_monster_data() = default;
  explicit card_monster_data(const json_monster_data& in_data) { load(&in_data); }

  bool load(const json_monster_data* in_data);

  int32_t index() const { return index_; }
  int32_t monster_index() const { return monster_index_; }
  int32_t monster_count() const { return monster_count_; }
  int32_t reinforcement_type() const { return reinforcement_type_; }  // carried, not interpreted
  int32_t src_stat_index() const { return src_stat_index_; }
  const card_ratio_range& attack() const { return attack_; }
  const card_ratio_range& skill_attack() const { return skill_attack_; }
  const card_ratio_range& defense() const { return defense_; }
  const card_ratio_range& skill_defense() const { return skill_defense_; }
  const card_ratio_range& hp() const { return hp_; }

 private:
  int32_t index_ = -1;
  int32_t monster_index_ = -1;
  int32_t monster_count_ = -1;
  int32_t reinforcement_type_ = -1;
  int32_t src_stat_index_ = -1;
  card_ratio_range attack_, skill_attack_, defense_, skill_defense_, hp_;
};

}  // namespace ns_card
