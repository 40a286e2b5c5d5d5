#pragma once
// ns_trophy::trophy_connect_mgr: the trophy requests and the owned-trophy
// rows of the login answer.
//   "trophy_add_req"    uid, idx, goods_type, goods_index, goods_value, db_idx
//   "trophy_get_req"    uid, db_idx
//   "trophy_lv_add_req" uid, idx, lv, goods_type, goods_index, goods_value, db_idx
#include <cstdint>

#include "network/packet_types.h"

namespace ns_trophy {

class trophy_info_mgr;

// Rows of (trophy index, level) up to "end", read only when the list is whole.
class util_packet_retrieve {
 public:
  // 1 when the list was whole (its rows went to the store), 0 otherwise.
  int trophy_retrieve(const lib_network::packet* in_fields, int& io_index, trophy_info_mgr& io_store) const;
};

class trophy_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_trophy.trophy_connect_mgr";
  static trophy_connect_mgr& instance();

  bool trophy_add(int32_t in_index, int32_t in_goods_type, int32_t in_goods_index, int64_t in_goods_value);
  bool trophy_get();
  bool lv_add(int32_t in_index, int32_t in_lv, int32_t in_goods_type, int32_t in_goods_index, int64_t in_goods_value);
  // The login block into the player's store.
  int trophy_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  const util_packet_retrieve& retrieve() const { return util_retrieve_; }

  void onTrophyAddAns(const lib_network::packet* in_fields);
  void onTrophyGetAns(const lib_network::packet* in_fields);
  void onLvAddAns(const lib_network::packet* in_fields);

 private:
  trophy_connect_mgr() = default;

  util_packet_retrieve util_retrieve_;
};

}  // namespace ns_trophy
