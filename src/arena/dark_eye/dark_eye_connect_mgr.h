#pragma once
// Every server request of the dark eye and its answer: the period's state,
// the levels (once per login), a battle's result (only the period's first
// report and a faster clear go out; any other opens the result popup at
// once) and the period's reward take.
#include <cstdint>
#include <string_view>

#include "arena/dark_eye/util_packet_retrieve.h"
#include "goods/reward_data.h"
#include "network/packet_types.h"

namespace ns_dark_eye {

class dark_eye_connect_mgr {
 public:
  static constexpr std::string_view TAG = "ns_dark_eye.dark_eye_connect_mgr";

  static dark_eye_connect_mgr& instance();
  dark_eye_connect_mgr(const dark_eye_connect_mgr&) = delete;
  dark_eye_connect_mgr& operator=(const dark_eye_connect_mgr&) = delete;

  // Whether the transport took the request.
  bool info_get();
  // False without sending once the levels came in this login.
  bool dark_eye_get();
  // True when sent or shown without sending; false when refused (not a dark
  // eye, the reward taken, another play stage) or not taken by the transport.
  bool set_result(int32_t in_scene_index, int32_t in_clear_sec);
  // Refused for a scene that is no dark eye, a taken reward, no or an invalid
  // reward, a level below 1; else whether the transport took it.
  bool reward_take(int32_t in_scene_index, int32_t in_lv, const ns_reward::reward_data_ptr& in_reward);

  void onInfoGetAns(const lib_network::packet* in_fields);
  void onDarkEyeGetAns(const lib_network::packet* in_fields);
  void onResultAns(const lib_network::packet* in_fields);
  void onRewardTakeAns(const lib_network::packet* in_fields);

  bool basic_info_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.basic_info_retrieve(in_fields, io_index);
  }
  bool dark_eye_info_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.dark_eye_info_retrieve(in_fields, io_index);
  }
  bool result_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.result_retrieve(in_fields, io_index);
  }

  int32_t reward_take_reserved_scene_index() const { return reward_take_reserved_scene_index_; }
  int32_t reward_take_reserved_lv() const { return reward_take_reserved_lv_; }
  const ns_reward::reward_data_ptr& reward_take_reserved_reward_data() const { return reward_take_reserved_reward_data_; }

 private:
  dark_eye_connect_mgr() = default;
  bool send_result(int32_t in_scene_index, int32_t in_clear_sec);
  void clear_reserved_take();

  util_packet_retrieve util_retrieve_;
  int32_t reward_take_reserved_scene_index_ = -1;
  int32_t reward_take_reserved_lv_ = -1;
  ns_reward::reward_data_ptr reward_take_reserved_reward_data_;
};

}  // namespace ns_dark_eye
