#pragma once
// Every request about the player's stage progress: clear and failure
// reports, the reward confirmation, the progress fetch and the one-time
// catch-up claim, plus the readers of the login sections. In the repeat
// mode that replays a stage's top level, clears are held and sent in
// batches of at most 30. A held clear is forgotten only after a batch
// holding it was sent.
//
// A single instance created on first use. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "goods/reward_data_list.h"
#include "network/packet_types.h"
#include "world_map/stage_exp_data.h"
#include "world_map/stage_info.h"
#include "world_map/stage_info_links.h"
#include "world_map/util_packet_retrieve.h"

namespace map {

class stage_connect_mgr {
 public:
  static constexpr std::string_view TAG = "map.stage_connect_mgr";
  static constexpr int32_t STAGE_CLEAR_RESERVED_COUNT_MAX = 30;

  // stage_clear results
  static constexpr int NO_PROGRESS = -1;
  static constexpr int BAD_CLEAR_COUNT = -2;
  static constexpr int SEND_REFUSED = -4;
  // stage_clear_reserved results besides stage_clear's
  static constexpr int NOTHING_HELD = -11;
  static constexpr int NO_HELD_GOLD = -12;
  static constexpr int NO_HELD_EXP = -13;
  static constexpr int NO_HELD_PROGRESS = -14;

  static stage_connect_mgr& instance();

  // 1 sent or held; NO_PROGRESS, BAD_CLEAR_COUNT, SEND_REFUSED.
  int stage_clear(const stage_info* in_progress, int32_t in_gold, const stage_exp_data* in_exp, int32_t in_clear_time,
                  bool in_is_check_reserved, int32_t in_clear_count);
  // Sends the held clears as one report; `in_is_goods_get` fetches the gold after.
  int stage_clear_reserved(bool in_is_goods_get);
  bool stage_fail(const stage_info* in_progress, int32_t in_gold, const stage_exp_data* in_exp);
  bool stage_get();
  bool reward_receive(const stage_reward_receipt& in_receipt);
  bool stage_reward11_receive(std::shared_ptr<ns_reward::reward_data_list> in_list);

  bool stage_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.stage_retrieve(in_fields, io_index);
  }
  bool reward_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.reward_retrieve(in_fields, io_index);
  }
  bool stage_reward11_retrieve(const lib_network::packet* in_fields, int& io_index);

  // Whether the catch-up of stage levels 11 to 14 was claimed.
  bool is_stage_reward11_received() const { return is_stage_reward11_received_; }
  void set_stage_reward11_received(bool in_value) { is_stage_reward11_received_ = in_value; }
  int32_t stage_clear_reserved_count() const { return held_.count; }
  int32_t stage_clear_index_reserved() const { return held_.stage_index; }
  // Forgets the held clears (a new login).
  void reset_reserved() { held_ = {}; }

  // The answer handlers (public for the tests).
  // A clear report's answer: its own clear count for the daily missions and, unless it is a batch sent
  // ahead of another clear (which raised its own), the clear event.
  void onStageClearAns(const lib_network::packet* in_fields, int32_t in_clear_count, bool in_is_clear_event);
  void onStageFailAns(const lib_network::packet* in_fields);
  void onStageGetAns(const lib_network::packet* in_fields);
  void onRewardReceiveAns(const lib_network::packet* in_fields);
  void onStageReward11ReceiveAns(const lib_network::packet* in_fields);

 private:
  // The clears held in the repeat mode.
  struct held_clears {
    std::optional<stage_exp_data> exp;
    int32_t gold = 0;
    int32_t stage_index = -1;
    int32_t clear_time = -1;
    int32_t count = 0;
  };

  stage_connect_mgr() = default;
  bool is_holdable(const stage_info& in_progress, bool in_is_check_reserved) const;
  int hold_clear(const stage_info& in_progress, int32_t in_gold, const stage_exp_data* in_exp, int32_t in_clear_time);
  int send_held(bool in_is_goods_get, bool in_is_clear_event);
  int send_clear(const stage_info& in_progress, int32_t in_gold, const stage_exp_data* in_exp, int32_t in_clear_time,
                 int32_t in_clear_count, bool in_is_clear_event = true);
  void do_process_after_stage_clear(int32_t in_clear_count, bool in_is_clear_event);

  util_packet_retrieve util_retrieve_;
  held_clears held_;
  std::shared_ptr<ns_reward::reward_data_list> stage_reward11_reward_list_;
  bool is_stage_reward11_received_ = false;
};

}  // namespace map
