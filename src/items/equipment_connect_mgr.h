#pragma once
// ns_equipment::equipment_connect_mgr: the ten equipment requests, their
// answers and the equipment lists of the login answer. Every form starts
// with "uid" and ends its fixed fields with "db_idx"; empty values are not
// sent. The client makes every item and reports it; a refetch answer
// replaces the client's copy with the server's.
//
//   "equipment_get4_req"           uid, db_idx (unique)
//   "equipment_add2_req"           uid, equipment_list, is_force, db_idx, stat_list, ability_list
//   "equipment_lock_set_req"       uid, inven, lock, db_idx
//   "equipment_sell_req"           uid, inven_list, goods_type, goods_index, goods_value, db_idx (unique, indicator)
//   "equipment_disassemble2_req"   uid, inven_list, ingredient_list, db_idx (unique, indicator)
//   "equipment_pick3_req"          uid, goods_type, goods_index, goods_value, equipment_list, db_idx,
//                                  stat_list, ability_list (unique, indicator)
//   "equipment_reinforcement_req"  uid, inven, succ, goods_list, db_idx (unique, indicator)
//   "equipment_analyze2_req"       uid, goods_type, goods_index, goods_value, equipment_list, stat_list,
//                                  db_idx, ability_list (unique, indicator)
//   "equipment_inventory_add_req"  uid, db_idx (unique, indicator)
//   "equipment_new_set_req"        uid, idx, db_idx (no answer handler)
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "goods/reward_data.h"
#include "items/equipment_packet_retrieve.h"
#include "items/equipment_packet_str.h"
#include "network/packet_types.h"

namespace ns_network {
class session;
}

namespace ns_equipment {

class equipment_info;

class equipment_connect_mgr {
 public:
  static constexpr std::string_view TAG = "ns_equipment.equipment_connect_mgr";

  static equipment_connect_mgr& instance();
  explicit equipment_connect_mgr(ns_network::session& in_session) : session_(in_session) {}
  equipment_connect_mgr(const equipment_connect_mgr&) = delete;
  equipment_connect_mgr& operator=(const equipment_connect_mgr&) = delete;

  // --- requests: true when the transport took the form ---
  bool equipment_get();
  bool equipment_add(const equipment_info* in_item, bool in_is_force);
  bool lock_set(int32_t in_inventory_index, bool in_is_lock);
  bool sell(const std::vector<int32_t>* in_inventory_indices, int64_t in_gold);
  bool disassemble(const std::vector<int32_t>* in_inventory_indices,
                   const std::vector<ns_reward::reward_data_ptr>* in_result);
  bool pick(int32_t in_goods_type, int32_t in_goods_index, int64_t in_goods_value,
            const std::vector<int32_t>& in_inventory_indices, bool in_is_show_result, int32_t in_equipment_type,
            int32_t in_free_pick_type, bool in_use_pick_btn);
  bool reinforcement(int32_t in_inventory_index, bool in_is_succ, int32_t in_goods_type, int64_t in_cost,
                     const std::vector<ns_reward::reward_data_ptr>& in_need_items);
  bool analyze(int32_t in_ticket_type, int32_t in_ticket_count,
               const std::vector<std::shared_ptr<equipment_info>>* in_items);
  bool inventory_add();
  bool new_set(int32_t in_inventory_index);

  // --- text forms for other requests (card requests, making) ---
  const util_packet_str& str() const { return util_str_; }

  // --- the login lists, into the player's store ---
  bool equipment_retrieve(const lib_network::packet* in_fields, int& io_index);
  bool equipment_stat_retrieve(const lib_network::packet* in_fields, int& io_index);
  bool equipment_ability_retrieve(const lib_network::packet* in_fields, int& io_index);
  bool inventory_retrieve(const lib_network::packet* in_fields, int& io_index);

  // --- answers (public for the tests and the fuzz target) ---
  void onEquipmentGetAns(const lib_network::packet* in_fields);
  void onEquipmentAddAns(const lib_network::packet* in_fields);
  void onLockSetAns(const lib_network::packet* in_fields);
  void onSellAns(const lib_network::packet* in_fields);
  void onDisassembleAns(const lib_network::packet* in_fields);
  void onPickAns(const lib_network::packet* in_fields);
  void onReinforcementAns(const lib_network::packet* in_fields);
  void onAnalyzeAns(const lib_network::packet* in_fields);
  void onInventoryAddAns(const lib_network::packet* in_fields);

  // The pending pick (tests).
  bool has_pending_pick() const { return pick_inven_list_.has_value(); }
  // The after-step of a pick answer: missions, the cost, the result popup.
  bool do_after_pick_ans();
  bool do_after_reinforcement_ans(const equipment_info* in_item);
  void set_analyze_result();

 private:
  using answer_fn = void (equipment_connect_mgr::*)(const lib_network::packet*);
  // The result field; -1 when absent or not a number.
  static int32_t result_of(const lib_network::packet& in_fields);
  static bool is_whole_refetch(const lib_network::packet& in_fields);
  void refetch_goods_of_answer(const lib_network::packet& in_fields);
  void show_reinforcement_succ_notice(const equipment_info& in_item) const;
  void show_reinforcement_fail_notice(const equipment_info& in_item) const;

  ns_network::session& session_;
  util_packet_str util_str_;
  util_packet_retrieve util_retrieve_;
  std::optional<std::vector<std::shared_ptr<equipment_info>>> analyze_info_list_;
  bool pick_is_show_result_ = false;
  int32_t pick_equipment_type_origin_ = -1;
  int32_t pick_type_free_ = -1;
  bool pick_use_pick_btn_ = false;
  std::optional<std::vector<int32_t>> pick_inven_list_;
  int64_t pick_goods_value_ = -1;
  // What the pick answer says was paid (reward type and index).
  int32_t pick_goods_type_answer_ = -1;
  int32_t pick_goods_index_answer_ = -1;
  bool reinforcement_is_succ_ = false;
};

}  // namespace ns_equipment
