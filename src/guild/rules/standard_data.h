#pragma once
// One row of each guild standard table: the points of a battle by side,
// result and score comparison; the points of a battle against monsters; a
// season reward by grade and rank.
#include <cstdint>
#include <memory>

#include "goods/reward_data.h"

namespace ns_guild {

class standard_data_score {
 public:
  standard_data_score(int32_t in_attack_type, int32_t in_type, int32_t in_sub_type, int32_t in_score)
      : attack_type_(in_attack_type), type_(in_type), sub_type_(in_sub_type), score_(in_score) {}
  int32_t attack_type() const { return attack_type_; }
  int32_t type() const { return type_; }
  int32_t sub_type() const { return sub_type_; }
  int32_t score() const { return score_; }

 private:
  int32_t attack_type_ = 1, type_ = 0, sub_type_ = 0, score_ = -1;
};

class standard_data_score_monster {
 public:
  standard_data_score_monster(int32_t in_type, int32_t in_score) : type_(in_type), score_(in_score) {}
  int32_t type() const { return type_; }
  int32_t score() const { return score_; }

 private:
  int32_t type_ = 0, score_ = -1;
};

class standard_data_reward {
 public:
  standard_data_reward(int32_t in_grade, int32_t in_rank, int32_t in_reward_type, int32_t in_reward_index,
                       int64_t in_reward_value)
      : grade_(in_grade), rank_(in_rank), reward_data_(in_reward_type, in_reward_index, in_reward_value) {}
  int32_t grade() const { return grade_; }
  int32_t rank() const { return rank_; }
  const ns_reward::reward_data& reward_data() const { return reward_data_; }

 private:
  int32_t grade_ = -1, rank_ = -1;
  ns_reward::reward_data reward_data_;
};

using standard_data_reward_ptr = std::shared_ptr<standard_data_reward>;

}  // namespace ns_guild
