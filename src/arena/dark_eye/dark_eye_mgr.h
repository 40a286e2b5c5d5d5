#pragma once
// The dark eye's single manager: the four stage definitions (made when it
// is first used), the tier and reward rules, names and pictures by scene and
// by world map stage, the four popups and the events through which the
// select popup, the party editor, the requests and the reward button talk.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "arena/dark_eye/util_dark_eye_data.h"
#include "arena/dark_eye/util_reward.h"
#include "frame/multicast_event.h"
#include "goods/reward_data.h"

namespace ns_dark_eye {

class dark_eye_mgr {
 public:
  static constexpr std::string_view TAG = "ns_dark_eye.dark_eye_mgr";

  static dark_eye_mgr& instance();
  dark_eye_mgr(const dark_eye_mgr&) = delete;
  dark_eye_mgr& operator=(const dark_eye_mgr&) = delete;

  multicast_event<void(int32_t)> event_dark_eye_enter;
  multicast_event<void(int32_t)> event_dark_eye_select;
  multicast_event<void()> event_info_packet_receive;
  multicast_event<void()> event_refresh;
  multicast_event<void()> event_reward_take_succ;

  // False for scene -1 or when nobody listens.
  bool dispatch_dark_eye_enter(int32_t in_scene_index) { return dispatch_scene(event_dark_eye_enter, in_scene_index); }
  bool dispatch_dark_eye_select(int32_t in_scene_index) {
    return dispatch_scene(event_dark_eye_select, in_scene_index);
  }
  bool dispatch_info_packet_receive() { return event_info_packet_receive.dispatch(); }
  bool dispatch_refresh() { return event_refresh.dispatch(); }
  bool dispatch_reward_take_succ() { return event_reward_take_succ.dispatch(); }

  const dark_eye_data* get_data(int32_t in_scene_index) const { return util_dark_eye_data_.get_item(in_scene_index); }
  const dark_eye_data* get_data_using_stage_index(int32_t in_stage_index) const {
    return util_dark_eye_data_.get_item_using_stage_index(in_stage_index);
  }
  int32_t get_stage_index(int32_t in_scene_index) const;
  // False for scene -1, a stage below 0 or a scene without definition.
  bool set_stage_index(int32_t in_scene_index, int32_t in_stage_index);
  // The definitions' scenes as made: 24, 25, 23, 22.
  const std::vector<int32_t>& index_list() const { return util_dark_eye_data_.index_list(); }

  std::string str_name(int32_t in_scene_index) const;
  // "{name} {level text}"; empty without a definition.
  std::string str_name_with_lv(int32_t in_scene_index, int32_t in_lv) const;
  static std::string str_name_with_lv(const std::string& in_name, int32_t in_lv);
  std::string get_path_overview_bg(int32_t in_scene_index) const;
  std::string get_path_overview_field(int32_t in_scene_index) const;
  std::string get_path_real_bg(int32_t in_scene_index) const;
  std::string get_path_real_field(int32_t in_scene_index) const;

  // The stage's world map stage is playable (asked, the map offers the stage
  // that opens it); false without a definition.
  bool check_clear_prev_stage(int32_t in_scene_index, bool in_show_popup) const;
  // Every name again (a language change). 1.
  int reset_str() { return util_dark_eye_data_.reset_str(); }

  // Only dark eye scenes are taken.
  bool set_viewing_scene(int32_t in_scene_index);
  bool reset_viewing_scene() {
    viewing_scene_index_ = -1;
    return true;
  }
  int32_t viewing_scene_index() const { return viewing_scene_index_; }

  int32_t calc_tier(int32_t in_clear_sec) const { return util_reward_.calc_tier(in_clear_sec); }
  int32_t calc_time_standard(int32_t in_tier) const { return util_reward_.calc_time_standard(in_tier); }
  // The reward of the period's best time (tier 9 without one); none without
  // the player's record or a definition.
  ns_reward::reward_data_ptr calc_reward(int32_t in_scene_index) const;
  // None for a tier below 0 or without a definition; above 9 the amount is 0.
  ns_reward::reward_data_ptr calc_reward(int32_t in_scene_index, int32_t in_tier) const;
  static ns_reward::reward_data_ptr calc_reward(const dark_eye_data* in_data, int32_t in_tier);

  // DARK_EYE_SELECT with [scene]; -1 lets the popup choose.
  bool show_select_popup(int32_t in_scene_index) const;
  // Refused unless the scene is a dark eye.
  bool show_result(int32_t in_scene_index, int32_t in_clear_sec) const;
  bool show_reward_standard(int32_t in_scene_index) const;
  bool show_reward_take_confirm_popup() const;

  util_dark_eye_data& util_data() { return util_dark_eye_data_; }

 private:
  dark_eye_mgr() = default;
  static bool dispatch_scene(multicast_event<void(int32_t)>& io_event, int32_t in_scene_index) {
    return in_scene_index != -1 && io_event.dispatch(in_scene_index);
  }

  util_dark_eye_data util_dark_eye_data_;
  util_reward util_reward_;
  int32_t viewing_scene_index_ = -1;
};

}  // namespace ns_dark_eye
