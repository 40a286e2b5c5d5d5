#pragma once
// One row of the tower ranking: a player's best floor, rank and the party
// of that record when the player shows it.
#include <cstdint>
#include <string>
#include <vector>

namespace ns_infinity_tower {

class infinity_tower_ranking_data {
 public:
  infinity_tower_ranking_data() = default;
  infinity_tower_ranking_data(std::string in_uid, std::string in_name, int32_t in_rank, int32_t in_stage_lv,
                              bool in_is_show_party)
      : uid_(std::move(in_uid)),
        name_(std::move(in_name)),
        rank_(in_rank),
        stage_lv_(in_stage_lv),
        is_show_party_(in_is_show_party) {}

  const std::string& uid() const { return uid_; }
  const std::string& name() const { return name_; }
  int32_t rank() const { return rank_; }
  int32_t stage_lv() const { return stage_lv_; }
  bool is_show_party() const { return is_show_party_; }
  void set_is_show_party(bool in_value) { is_show_party_ = in_value; }
  const std::vector<int32_t>& hero_list() const { return hero_list_; }

  // Skips -1 and a hero already listed; true when appended.
  bool add_hero(int32_t in_hero_index);
  // A record shown without any hero is marked hidden.
  void check_exception_party();

 private:
  std::string uid_;
  std::string name_;
  int32_t rank_ = -1;
  int32_t stage_lv_ = -1;
  bool is_show_party_ = true;
  std::vector<int32_t> hero_list_;
};

}  // namespace ns_infinity_tower
