#pragma once
// One defence result of the player's regions, as the defence result poll
// brings it; the enemy name is another player's text, kept raw.
#include <cstdint>
#include <string>

namespace ns_guild {

class guild_battle_result_reserved_data {
 public:
  guild_battle_result_reserved_data(int32_t in_stage_index, int32_t in_score_prev, int32_t in_score,
                                    std::string in_enemy_name, int32_t in_enemy_score, std::string in_str_time)
      : stage_index_(in_stage_index),
        score_prev_(in_score_prev),
        score_(in_score),
        enemy_name_(std::move(in_enemy_name)),
        enemy_score_(in_enemy_score),
        str_time_(std::move(in_str_time)) {}

  int32_t stage_index() const { return stage_index_; }
  int32_t score_prev() const { return score_prev_; }
  int32_t score() const { return score_; }
  const std::string& enemy_name() const { return enemy_name_; }
  int32_t enemy_score() const { return enemy_score_; }
  const std::string& str_time() const { return str_time_; }

 private:
  int32_t stage_index_ = -1;
  int32_t score_prev_ = -1;
  int32_t score_ = -1;
  std::string enemy_name_;
  int32_t enemy_score_ = -1;
  std::string str_time_;
};

}  // namespace ns_guild
