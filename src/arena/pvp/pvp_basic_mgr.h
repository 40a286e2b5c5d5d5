#pragma once
// The arena's state: the player's and the matched opponent's records, the
// season, the arena events, reporting a battle's result and opening the
// result and select popups. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "arena/pvp/pvp_basic_records.h"
#include "arena/pvp/pvp_basic_user_info.h"
#include "frame/multicast_event.h"
#include "frame/shared_enums.h"
#include "goods/reward_data.h"

namespace ns_pvp_basic {

class pvp_basic_mgr {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.pvp_basic_mgr";
  // The select popup's tabs.
  enum select_type : int { STAGE = 0, PARTY = 1, RANKING = 2, BATTLE_RESULT = 3, HALL_OF_FAME = 4 };

  static pvp_basic_mgr& instance();
  pvp_basic_mgr(const pvp_basic_mgr&) = delete;
  pvp_basic_mgr& operator=(const pvp_basic_mgr&) = delete;

  multicast_event<void(const std::vector<ranking_data>&)> event_ranking_refresh;
  multicast_event<void(const std::vector<hall_of_fame_data>&)> event_hall_of_fame_refresh;
  multicast_event<void()> event_standard_refresh;
  multicast_event<void(const std::vector<battle_result_data>&)> event_battle_result_refresh;
  multicast_event<void()> event_cooltime_packet_receive;
  multicast_event<void(int32_t)> event_season_end_cooltime_refresh;

  // The list events are not raised for an empty list; false when nobody listens.
  bool dispatch_ranking_refresh(const std::vector<ranking_data>& in_list);
  bool dispatch_hall_of_fame_refresh(const std::vector<hall_of_fame_data>& in_list);
  bool dispatch_standard_refresh() { return event_standard_refresh.dispatch(); }
  bool dispatch_battle_result_refresh(const std::vector<battle_result_data>& in_list);
  bool dispatch_cooltime_packet_receive() { return event_cooltime_packet_receive.dispatch(); }
  bool dispatch_season_end_cooltime_refresh(int32_t in_remain) {
    return event_season_end_cooltime_refresh.dispatch(in_remain);
  }

  // Reports the battle against the matched opponent: the end request, then
  // the opponent forgotten. False, nothing sent, without an opponent; false,
  // the opponent kept, when the transport refuses the end request.
  bool set_result(ns_pvp::pvp_enum::battle_result in_result);
  // The result popup; nothing for an unchanged score, a rank below 1 or no reward.
  bool show_result(int32_t in_score, int32_t in_score_diff, int32_t in_rank, const std::string& in_enemy_name,
                   const ns_reward::reward_data* in_reward_data);
  // The season result popup; nothing for a rank below 1 or a missing or invalid reward.
  bool show_season_result(int32_t in_score, int32_t in_win, int32_t in_lose, int32_t in_rank,
                          const ns_reward::reward_data* in_reward1_data, const ns_reward::reward_data* in_reward2_data);
  bool show_select_popup(select_type in_type, int32_t in_hero_index);
  // "GUILD_ATTACK" for set 0, "GUILD_DEFENSE" for set 1, else empty.
  static std::string str_set(int32_t in_index);
  // Whether the arena's world-map place can be played; a popup offers the
  // stage before it when asked and it cannot.
  static bool is_play_enable(bool in_is_show_popup);

  bool reset();
  bool reset_user_info(ns_pvp::pvp_user_info* in_user_info);
  bool reset_enemy_info() { return reset_user_info(&enemy_info_); }

  pvp_basic_user_info& my_info() { return my_info_; }
  pvp_basic_user_info& enemy_info() { return enemy_info_; }
  const std::string& enemy_uid() const { return enemy_info_.uid(); }
  const std::string& enemy_name() const { return enemy_info_.name(); }
  int32_t season() const { return season_; }
  void set_season(int32_t in_value) { season_ = in_value; }

 private:
  pvp_basic_mgr() = default;

  pvp_basic_user_info my_info_;
  pvp_basic_user_info enemy_info_;
  int32_t season_ = -1;
};

}  // namespace ns_pvp_basic
