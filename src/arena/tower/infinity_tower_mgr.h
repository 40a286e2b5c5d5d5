#pragma once
// The tower's rules: each floor's battle type, enemy level and monsters, the
// floor a return leads to and its soul stone reward; the tower's events, its
// flags during a floor and its world map stage. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arena/tower/infinity_tower_data.h"
#include "arena/tower/infinity_tower_ranking_data.h"
#include "arena/tower/util_monster.h"
#include "frame/encrypt_obj.h"
#include "frame/multicast_event.h"
#include "frame/shared_enums.h"

namespace ns_infinity_tower {

class infinity_tower_mgr {
 public:
  static constexpr std::string_view TAG = "ns_infinity_tower.infinity_tower_mgr";
  // The trophies whose ability ratios raise the return floor and the reward.
  static constexpr int32_t TROPHY_RETURN_STAGE = 239;
  static constexpr int32_t TROPHY_RETURN_REWARD = 240;

  static infinity_tower_mgr& instance();
  infinity_tower_mgr(const infinity_tower_mgr&) = delete;
  infinity_tower_mgr& operator=(const infinity_tower_mgr&) = delete;

  multicast_event<void()> event_info_packet_receive;
  multicast_event<void(int32_t)> event_return_cooltime_refresh;
  multicast_event<void(const std::vector<infinity_tower_ranking_data>&)> event_ranking_refresh;
  multicast_event<void(const infinity_tower_ranking_data&)> event_my_record_refresh;
  multicast_event<void(int32_t)> event_current_lv_refresh;

  bool dispatch_info_packet_receive() { return event_info_packet_receive.dispatch(); }
  bool dispatch_return_cooltime_refresh(int32_t in_remain) { return event_return_cooltime_refresh.dispatch(in_remain); }
  // False for an absent or empty list.
  bool dispatch_ranking_refresh(const std::vector<infinity_tower_ranking_data>* in_list);
  bool dispatch_my_record_refresh(const infinity_tower_ranking_data* in_record);
  // False for a floor below 1.
  bool dispatch_current_lv_refresh(int32_t in_floor);

  static bool is_big_boss_stage(int32_t in_floor) { return in_floor >= 1 && in_floor % 100 == 0; }
  static bool is_normal_boss_stage(int32_t in_floor) { return in_floor >= 1 && in_floor % 10 == 0; }
  static map::map_enum::battle_type get_battle_type(int32_t in_floor);
  static int32_t get_enemy_lv(int32_t in_floor) { return in_floor < 2 ? 1 : in_floor; }
  std::optional<std::vector<int32_t>> make_monster_index_list(int32_t in_floor) const {
    return util_monster_.make_monster_index_list(in_floor);
  }

  float return_stage_buff_ratio() const;
  float return_stage_buff_ratio_trophy() const;
  // -1 for a floor below 1.
  int32_t get_new_stage_lv(int32_t in_floor) const;
  float return_reward_buff_ratio() const;
  float return_reward_buff_ratio_trophy() const;
  // -1 for a floor below 1.
  int32_t get_reward_value(int32_t in_floor, bool in_is_buff) const;

  bool is_stage_pass_2() const { return is_stage_pass_2_e_.get_value(); }
  void set_is_stage_pass_2(bool in_value) { is_stage_pass_2_e_.set_value(in_value, true); }
  bool did_return() const { return did_return_; }
  void set_did_return(bool in_value) { did_return_ = in_value; }

  const infinity_tower_data& data() const { return data_; }
  int32_t stage_index() const { return data_.stage_index(); }
  void set_stage_index(int32_t in_value) { data_.set_stage_index(in_value); }

  // "{tower} {floor}F"; empty below floor 1.
  std::string str_name_lv() const;
  // The tower's stage may be played (with its refusal popup when asked).
  bool is_play_enable(bool in_is_show_popup) const;
  bool show_select_popup() const;
  bool show_return_popup() const;
  bool show_maintenance_popup() const;

 private:
  infinity_tower_mgr() = default;

  infinity_tower_data data_;
  util_monster util_monster_;
  bool did_return_ = false;
  encrypt_obj_bool is_stage_pass_2_e_{false};
};

}  // namespace ns_infinity_tower
