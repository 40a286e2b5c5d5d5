#pragma once
// The rows of the arena's lists: a ranking row, a battle-log row and a
// hall-of-fame entry. Names are other players' text, kept raw.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace ns_pvp_basic {

class ranking_data {
 public:
  ranking_data() = default;
  ranking_data(std::string in_uid, std::string in_name, int32_t in_score, int32_t in_rank)
      : uid_(std::move(in_uid)), name_(std::move(in_name)), score_(in_score), rank_(in_rank) {}

  // Refuses -1 and a hero already listed.
  bool add_hero(int32_t in_hero_index) {
    if (in_hero_index == -1 || std::find(hero_list_.begin(), hero_list_.end(), in_hero_index) != hero_list_.end())
      return false;
    hero_list_.push_back(in_hero_index);
    return true;
  }

  const std::string& uid() const { return uid_; }
  const std::string& name() const { return name_; }
  int32_t score() const { return score_; }
  int32_t rank() const { return rank_; }
  const std::vector<int32_t>& hero_list() const { return hero_list_; }

 private:
  std::string uid_;
  std::string name_;
  int32_t score_ = -1;
  int32_t rank_ = -1;
  std::vector<int32_t> hero_list_;
};

// Left is the attacking player, right the defending one; a side whose
// change is above 0 won.
struct battle_result_data {
  std::string enemy_name;
  std::string left_uid;
  std::string right_uid;
  int32_t left_score = -1;
  int32_t right_score = -1;
  int32_t left_score_diff = -1;
  int32_t right_score_diff = -1;
  std::string time;  // shown as it comes
};

struct hall_of_fame_data {
  int32_t period = -1;  // the season
  int32_t score = -1;
  int32_t win = -1;
  int32_t lose = -1;
  std::string name;
};

}  // namespace ns_pvp_basic
