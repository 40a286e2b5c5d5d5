#pragma once
// The five soldier slot requests and their answers, the placement texts the
// party load carries, and the reader of slot rows (login, refetch, party load).
//
//   soldier_equip_set_req       uid, dungeon, hero, slot, inven, pos, db_idx
//   soldier_equip_get_req       uid, db_idx
//   soldier_pos_set_req         uid, dungeon, hero, slot, pos, db_idx
//   soldier_unequip_all_req     uid, inven, db_idx
//   soldier_equip_set_auto_req  uid, dungeon, slot_list, db_idx
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "heroes/soldier_equip_packet.h"
#include "network/packet_types.h"

namespace ns_soldier_equip {

class soldier_equip_connect_mgr {
 public:
  static constexpr std::string_view TAG = "soldier_equip.soldier_equip_connect_mgr";

  static soldier_equip_connect_mgr& instance();
  void init();

  // Each: whether the request was queued.
  bool equip_set(int32_t in_scene, int32_t in_hero, int32_t in_slot, int32_t in_inventory_index, int32_t in_pos_type);
  bool equip_get();
  bool pos_set(int32_t in_scene, int32_t in_hero, int32_t in_slot, int32_t in_pos_type);
  bool unequip_all(int32_t in_inventory_index);
  bool auto_set(int32_t in_scene, const std::vector<int32_t>* in_list);

  // A failed set, move or removal refetches the server's arrangement.
  void onRefetchOnFailAns(const lib_network::packet* in_fields);
  // Rows that are not whole up to "end" change nothing (reported).
  void onEquipGetAns(const lib_network::packet* in_fields);
  void onSetAutoAns(const lib_network::packet* in_fields);

  std::string make_str_auto(int32_t in_scene, const std::vector<int32_t>* in_list) const;
  std::string make_str_list(const std::vector<soldier_equip_inven_data>* in_list) const;
  int equip_retrieve(const lib_network::packet* in_fields, int& io_index) const;

 private:
  soldier_equip_connect_mgr() { init(); }

  std::unique_ptr<util_packet_str> util_str_;
  std::unique_ptr<util_packet_retrieve> util_retrieve_;
};

}  // namespace ns_soldier_equip
