#pragma once
// The eight soldier requests and their answers, and the soldier rows of the
// login answer. The client changes its store first and reports here; answers
// refetch the goods the server charged or paid, raise events and show
// notices. Every operation answers false (nothing sent) for its bad
// arguments, else whether the transport queued it.
//
//   soldier_add2_req              uid, type, inven, idx, cost, <ten additions>, goods_type, goods_index,
//                                 goods_value, is_force, db_idx                       (unique, loading: purchases)
//   soldier_get2_req              uid, db_idx                                          (unique)
//   soldier_exp_add_req           uid, inven, exp, cost, goods_type, goods_index, db_idx (loading)
//   soldier_lock_set_req          uid, inven, lock, db_idx
//   soldier_inventory_add_req     uid, db_idx                                          (unique, loading)
//   soldier_sell_req              uid, inven_list, goods_type, goods_index, goods_value, db_idx (unique, loading)
//   soldier_job_change_req        uid, inven, idx_from, idx_to, <ten additions>, goods1_type, goods1_index,
//                                 goods1_value, goods2_type, goods2_index, goods2_value, db_idx (unique, loading)
//   soldier_transcedence_add_req  uid, inven, goods_list, db_idx                       (unique, loading)
//
// The ten additions: atk, atk_inc, def, def_inc, s_atk, s_atk_inc, s_def, s_def_inc, hp, hp_inc.
#include <cstdint>
#include <string_view>
#include <vector>

#include "heroes/soldier_enum.h"
#include "heroes/soldier_packet_retrieve.h"
#include "network/packet_types.h"

namespace ns_unit::soldier {

class soldier_info;

class soldier_connect_mgr {
 public:
  static constexpr std::string_view TAG = "ns_unit.soldier.soldier_connect_mgr";

  static soldier_connect_mgr& instance();

  bool soldier_add(const soldier_info* in_soldier_info, int32_t in_goods_type, int32_t in_goods_index,
                   int64_t in_goods_value, bool in_is_buy, bool in_is_force);
  bool soldier_get();
  bool exp_add(int32_t in_inventory_index, int32_t in_exp, int64_t in_cost, int32_t in_goods_type,
               int32_t in_goods_index);
  bool lock_set(int32_t in_inventory_index, bool in_is_lock);
  bool inventory_add();
  bool sell(const std::vector<int32_t>& in_inventory_index_list, int64_t in_gold);
  // Costs follow the depth of the job the soldier leaves.
  bool job_change(soldier_enum::index in_soldier_index, soldier_enum::index in_target_soldier_index,
                  const soldier_info* in_soldier_info);
  bool transcedence_add(int32_t in_inventory_index, int32_t in_cost, int32_t in_need_item);

  bool inventory_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.inventory_retrieve(in_fields, io_index);
  }
  bool soldier_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.soldier_retrieve(in_fields, io_index);
  }

  // The answer handlers (public for the tests and the fuzz target).
  void onAddAns(const lib_network::packet* in_fields);
  // Rows that are not whole up to "end" change nothing (reported).
  void onGetAns(const lib_network::packet* in_fields);
  void onExpAddAns(const lib_network::packet* in_fields);
  void onLockSetAns(const lib_network::packet* in_fields);
  void onInventoryAddAns(const lib_network::packet* in_fields);
  void onSellAns(const lib_network::packet* in_fields);
  void onJobChangeAns(const lib_network::packet* in_fields);
  void onTranscedenceAddAns(const lib_network::packet* in_fields);

  // The purchase's follow-up: 1, or -99 when the bought soldier is gone.
  int32_t do_after_add();
  bool add_is_buy() const { return add_is_buy_; }
  int32_t add_inventory_index() const { return add_inventory_index_; }

 private:
  soldier_connect_mgr() = default;

  bool add_is_buy_ = false;
  int32_t add_inventory_index_ = -1;
  util_packet_retrieve util_retrieve_;
};

}  // namespace ns_unit::soldier
