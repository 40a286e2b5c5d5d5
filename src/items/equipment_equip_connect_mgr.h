#pragma once
// The four wear requests and their answers, the equip-list texts other
// requests carry, and the reader of equip rows (login, party load, refetch).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "items/equipment_equip_enum.h"
#include "items/equipment_equip_packet.h"
#include "network/packet_types.h"

namespace ns_equipment_equip {

class equipment_equip_connect_mgr {
 public:
  static constexpr std::string_view TAG = "ns_equipment_equip.equipment_equip_connect_mgr";

  static equipment_equip_connect_mgr& instance();
  void init();

  // Each: whether the request was queued.
  bool equip_set(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_inventory_index);
  bool equip_get();
  bool auto_set(int32_t in_scene, const std::vector<int32_t>* in_list);
  bool unequip_all(int32_t in_inventory_index);

  void onEquipSetAns(const lib_network::packet* in_fields);
  void onEquipGetAns(const lib_network::packet* in_fields);
  void onSetAutoAns(const lib_network::packet* in_fields);
  void onUnequipAllAns(const lib_network::packet* in_fields);

  std::string make_str_auto(int32_t in_scene, const std::vector<int32_t>* in_list) const;
  std::string make_str_list(const std::vector<equipment_equip_data>* in_list) const;
  int equip_retrieve(const lib_network::packet* in_fields, int& io_index) const;

 private:
  equipment_equip_connect_mgr() { init(); }

  std::unique_ptr<util_packet_str> util_str_;
  std::unique_ptr<util_packet_retrieve> util_retrieve_;
};

}  // namespace ns_equipment_equip
