#pragma once
// The guild standards the server sends once per session: score points by
// battle, monster battle points, and the season rewards of the player's grade
// by score rank and by team rank (sorted; each rank starts a band up to the
// next one). Look-ups are linear; the first match wins.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "guild/rules/standard_data.h"

namespace ns_guild {

class standard_data_mgr {
 public:
  static constexpr std::string_view TAG = "ns_guild.standard_data_mgr";
  using reward_list = std::vector<standard_data_reward_ptr>;

  static standard_data_mgr& instance();
  standard_data_mgr(const standard_data_mgr&) = delete;
  standard_data_mgr& operator=(const standard_data_mgr&) = delete;

  void init();
  bool reset() {
    init();
    return true;
  }

  bool is_exist() const { return items_score_ && !items_score_->empty(); }
  const reward_list* items_reward_score() const { return items_reward_score_.get(); }
  const reward_list* items_reward_team() const { return items_reward_team_.get(); }

  bool add_item_score(int32_t in_attack_type, int32_t in_type, int32_t in_sub_type, int32_t in_score);
  bool add_item_score_monster(int32_t in_type, int32_t in_score);
  static standard_data_reward_ptr make_item_reward(int32_t in_grade, int32_t in_rank, int32_t in_reward_type,
                                                   int32_t in_reward_index, int64_t in_reward_value);
  bool add_item_reward_score(int32_t in_grade, int32_t in_rank, int32_t in_reward_type, int32_t in_reward_index,
                             int64_t in_reward_value);
  bool add_item_reward_team(int32_t in_grade, int32_t in_rank, int32_t in_reward_type, int32_t in_reward_index,
                            int64_t in_reward_value);
  bool sort_item_reward_score() { return sort_item_reward(items_reward_score_.get()); }
  bool sort_item_reward_team() { return sort_item_reward(items_reward_team_.get()); }
  static bool sort_item_reward(reward_list* io_list);

  const standard_data_score* get_score_item(int32_t in_attack_type, int32_t in_type, int32_t in_sub_type) const;
  const standard_data_score_monster* get_score_item_monster(int32_t in_type) const;

 private:
  standard_data_mgr() { init(); }
  static bool add_reward(reward_list* io_list, standard_data_reward_ptr in_item);

  std::unique_ptr<std::vector<standard_data_score>> items_score_;
  std::unique_ptr<std::vector<standard_data_score_monster>> items_score_monster_;
  std::unique_ptr<reward_list> items_reward_score_;
  std::unique_ptr<reward_list> items_reward_team_;
};

}  // namespace ns_guild
