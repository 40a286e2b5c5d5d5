#pragma once
// ns_gacha_box::gacha_box_connect_mgr: "gacha_box_open_req", queued and unique,
// with uid, idx, goods_type "0", goods_index, goods_value, reward_type,
// reward_index, reward_value, db_idx. The prize drawn on the client is kept
// until the answer, which shows it; the server delivers it by mail.
#include <cstdint>

#include "goods/reward_data.h"
#include "network/packet_types.h"

namespace ns_gacha_box {

class gacha_box_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_gacha_box.gacha_box_connect_mgr";
  static gacha_box_connect_mgr& instance();

  // -11 unknown box, -12 no prize, -13 no shop row, -14 refused by the
  // transport, 1 queued.
  int open(int32_t in_box_index, const ns_reward::reward_data_ptr& in_reward);
  void onOpenAns(const lib_network::packet* in_fields);
  // Forgets the held prize (a relogin starts without one; tests).
  void reset() { reset_reserved(); }

  int32_t gacha_box_index_reserved() const { return gacha_box_index_reserved_; }
  int32_t reward_type_reserved() const { return reward_type_reserved_; }
  int32_t reward_index_reserved() const { return reward_index_reserved_; }
  int64_t reward_value_reserved() const { return reward_value_reserved_; }

 private:
  gacha_box_connect_mgr() = default;
  void reset_reserved();

  int32_t gacha_box_index_reserved_ = -1;
  int32_t reward_type_reserved_ = -1;
  int32_t reward_index_reserved_ = -1;
  int64_t reward_value_reserved_ = -1;
};

}  // namespace ns_gacha_box
