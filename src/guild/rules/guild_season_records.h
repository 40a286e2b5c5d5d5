/*
 * Plain value records that carry server results to the season popups and the ranking list. Each is
 * filled once by its constructor and offers only const getters, so a record shared through the
 * pointer aliases at the end can be read by several holders without one changing it for another.
 * Where a record brings a reward, is_valid tells whether it is worth showing.
 */
#pragma once
// The records a season result and the score ranking bring: the player's
// score reward, the team's rank reward and region reward, the team change,
// and one ranking row (another player's name kept raw).
#include <cstdint>
#include <memory>
#include <string>

#include "goods/reward_data.h"

namespace ns_guild {

class guild_score_reward_data {
 public:
  // The order here is score, win, lose, rank, which differs from score_ranking_data. All four are
  // int32_t, so the compiler does not notice swapped arguments.
  guild_score_reward_data(int32_t in_score, int32_t in_win, int32_t in_lose, int32_t in_rank,
                          ns_reward::reward_data in_reward)
      : score_(in_score), win_(in_win), lose_(in_lose), rank_(in_rank), reward_data_(std::move(in_reward)) {}
  int32_t score() const { return score_; }
  int32_t win() const { return win_; }
  int32_t lose() const { return lose_; }
  int32_t rank() const { return rank_; }
  const ns_reward::reward_data& reward_data() const { return reward_data_; }
  // A rank of 0 or less means no placing, so the record is invalid even with a good reward.
  // part_score_reward::set_info spells out the same condition itself, so a change to one has to be
  // made in the other.
  bool is_valid() const { return rank_ > 0 && reward_data_.is_valid(); }

 private:
  int32_t score_ = -1, win_ = -1, lose_ = -1, rank_ = -1;
  ns_reward::reward_data reward_data_;
};

class guild_team_reward_data {
 public:
  guild_team_reward_data(int32_t in_region_count, int32_t in_rank, ns_reward::reward_data in_reward)
      : region_count_(in_region_count), rank_(in_rank), reward_data_(std::move(in_reward)) {}
  int32_t region_count() const { return region_count_; }
  int32_t rank() const { return rank_; }
  const ns_reward::reward_data& reward_data() const { return reward_data_; }
  // The region count plays no part here: a ranked team with 0 regions and a valid reward is valid.
  bool is_valid() const { return rank_ > 0 && reward_data_.is_valid(); }

 private:
  int32_t region_count_ = -1, rank_ = -1;
  ns_reward::reward_data reward_data_;
};

class guild_team_reward_sub_data {
 public:
  guild_team_reward_sub_data(int32_t in_region_count, ns_reward::reward_data in_reward)
      : region_count_(in_region_count), reward_data_(std::move(in_reward)) {}
  int32_t region_count() const { return region_count_; }
  const ns_reward::reward_data& reward_data() const { return reward_data_; }
  // Zero regions is a valid result, and only a negative count such as the default -1 is refused.
  // There is no rank to check in this record.
  bool is_valid() const { return region_count_ >= 0 && reward_data_.is_valid(); }

 private:
  int32_t region_count_ = -1;
  ns_reward::reward_data reward_data_;
};

// Equal teams mean the player stays where they were. There is no reward and no validity check, so
// a non-null pointer is enough for the result page.
class guild_new_team_data {
 public:
  guild_new_team_data(int32_t in_prev_team, int32_t in_new_team) : prev_team_(in_prev_team), new_team_(in_new_team) {}
  int32_t prev_team() const { return prev_team_; }
  int32_t new_team() const { return new_team_; }

 private:
  int32_t prev_team_ = -1, new_team_ = -1;
};

class score_ranking_data {
 public:
  // Rank comes right after score here, before win and lose. With seven int32_t parameters in a
  // row, check each position at the call site.
  score_ranking_data(std::string in_uid, std::string in_name, int32_t in_score, int32_t in_rank, int32_t in_win,
                     int32_t in_lose, int32_t in_guild_type, int32_t in_attack, int32_t in_db_index)
      : uid_(std::move(in_uid)),
        name_(std::move(in_name)),
        score_(in_score),
        rank_(in_rank),
        win_(in_win),
        lose_(in_lose),
        guild_type_(in_guild_type),
        attack_(in_attack),
        db_index_(in_db_index) {}
  const std::string& uid() const { return uid_; }
  const std::string& name() const { return name_; }
  int32_t score() const { return score_; }
  int32_t rank() const { return rank_; }
  int32_t win() const { return win_; }
  int32_t lose() const { return lose_; }
  int32_t guild_type() const { return guild_type_; }
  int32_t attack() const { return attack_; }
  int32_t db_index() const { return db_index_; }

 private:
  std::string uid_, name_;
  int32_t score_ = -1, rank_ = -1, win_ = -1, lose_ = -1, guild_type_ = -1, attack_ = -1, db_index_ = -1;
};

using guild_score_reward_ptr = std::shared_ptr<guild_score_reward_data>;
using guild_team_reward_ptr = std::shared_ptr<guild_team_reward_data>;
using guild_team_reward_sub_ptr = std::shared_ptr<guild_team_reward_sub_data>;
using guild_new_team_ptr = std::shared_ptr<guild_new_team_data>;

}  // namespace ns_guild
