#pragma once
// The tower's seven requests and their answers: the entry check before a
// start, a clear or a return; the clear and return reports; the tower
// state; the ranking pages, the player's own record and the party's
// ranking visibility. Every request is unique in the transport's queue.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "arena/tower/infinity_tower_enum.h"
#include "arena/tower/util_packet_retrieve.h"
#include "network/packet_types.h"

namespace ns_infinity_tower {

class infinity_tower_connect_mgr {
 public:
  static constexpr std::string_view TAG = "ns_infinity_tower.infinity_tower_connect_mgr";
  static constexpr int PAGE_COUNT = 20;
  static constexpr int RETURN_SLOT_COUNT = 7;

  static infinity_tower_connect_mgr& instance();
  infinity_tower_connect_mgr(const infinity_tower_connect_mgr&) = delete;
  infinity_tower_connect_mgr& operator=(const infinity_tower_connect_mgr&) = delete;

  // Each true when the request was handed to the transport.
  bool enable_get(infinity_tower_enum::ENABLE_SEND_TYPE in_send_type);
  bool set_clear();
  // With the check, the return is kept and the entry check asked first.
  bool do_return(int32_t in_new_stage_lv, int32_t in_reward_value, bool in_is_direct, bool in_is_buff,
                 bool in_need_check_enable);
  bool info_get();
  bool ranking_get(int32_t in_start_rank, bool in_is_reset);
  bool my_record_get();
  bool ranking_party_show_set(bool in_is_show);

  void onEnableGetAns(const lib_network::packet* in_fields);
  void onClearAns(const lib_network::packet* in_fields);
  void onReturnAns(const lib_network::packet* in_fields);
  void onInfoGetAns(const lib_network::packet* in_fields);
  void onRankingGetAns(const lib_network::packet* in_fields);
  void onMyRecordGetAns(const lib_network::packet* in_fields);

  std::optional<std::vector<infinity_tower_ranking_data>> ranking_retrieve(const lib_network::packet* in_fields,
                                                                           int& io_index) const {
    return util_retrieve_.ranking_retrieve(in_fields, io_index);
  }
  std::optional<infinity_tower_ranking_data> my_record_retrieve(const lib_network::packet* in_fields,
                                                                int& io_index) const {
    return util_retrieve_.my_record_retrieve(in_fields, io_index);
  }
  // The toast after a return that stayed on the world map.
  bool show_return_noti(int32_t in_floor) const;

  bool is_ranking_get_end() const { return is_ranking_get_end_; }
  int32_t return_new_stage_lv_reserved() const { return return_new_stage_lv_reserved_; }
  // Paging and the pending return forgotten (a relogin).
  void reset();

 private:
  infinity_tower_connect_mgr() = default;
  void clear_return_reserved();

  util_packet_retrieve util_retrieve_;
  bool is_ranking_get_end_ = false;
  int32_t return_new_stage_lv_reserved_ = -1;
  int32_t return_reward_value_reserved_ = -1;
  bool return_direct_reserved_ = false;
  bool return_buff_reserved_ = false;
};

}  // namespace ns_infinity_tower
