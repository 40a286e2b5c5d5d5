#pragma once
// ns_trophy::trophy_mgr: the trophies' facade: table lookups, names and
// pictures, the overviews, buying, the level-up, the random pick and the
// team-wide buff, and the item-refresh event the screens follow.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/sprite.h"
#include "frame/multicast_event.h"
#include "services/trophy_data.h"
#include "services/trophy_utils.h"

namespace ns_trophy {

class trophy_mgr {
 public:
  static constexpr const char* TAG = "ns_trophy.trophy_mgr";
  // The infinity tower's buffs: the ratios of these owned trophies.
  static constexpr int32_t INDEX_INFINITY_TOWER_START_BUFF = 239;
  static constexpr int32_t INDEX_INFINITY_TOWER_RETURN_REWARD_BUFF = 240;
  static trophy_mgr& instance();

  // A trophy was bought or levelled up (its index).
  multicast_event<void(int32_t)> event_item_refresh;
  bool dispatch_item_refresh(int32_t in_index) { return in_index >= 0 && event_item_refresh.dispatch(in_index); }

  std::shared_ptr<trophy_data> get_data(int32_t in_index) const;
  std::shared_ptr<trophy_reward_list_data> get_reward_list_data(int32_t in_list_index) const;
  std::string str_name(int32_t in_index) const;
  // NORMAL: the TROPHY_PIC sprite named by the index; HERO_STAT: the hero's picture.
  engine::sprite_ptr get_pic(int32_t in_index) const;
  // TROPHY_OVERVIEW_HAVE when owned, TROPHY_OVERVIEW when not.
  bool show_overview(int32_t in_index) const;
  bool show_overview_random(int32_t in_list_index) const;
  bool show_buy_notice(const std::string& in_name) const;

  bool buy(int32_t in_index);
  int32_t take_random(int32_t in_list_index) const { return util_random_.take(in_list_index); }
  // The player's side in the party scene of the moment.
  bool refresh_global_buff(bool in_is_force);
  bool refresh_global_buff(int32_t in_scene_index, int32_t in_team, bool in_is_force) {
    return util_buff_.refresh_global_buff(in_scene_index, in_team, in_is_force);
  }
  int64_t get_reinforcement_cost(int32_t in_index) const { return util_reinforcement_.get_cost(in_index); }
  bool reinforcement(int32_t in_index) const { return util_reinforcement_.reinforcement(in_index); }
  // The ratio of the player's owned trophy's ability; 0 when not owned.
  float owned_ratio(int32_t in_index) const;

  util_buff& buff() { return util_buff_; }

 private:
  trophy_mgr() = default;

  util_buff util_buff_;
  util_reinforcement util_reinforcement_;
  util_random util_random_;
};

}  // namespace ns_trophy
