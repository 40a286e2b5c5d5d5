/*
 * Declares the single object through which decks are exchanged with the server. The request
 * methods return a bool at once, while the outcome arrives later in the matching handler. Building
 * request text and reading answer rows are delegated to two helper members, so the wrappers here
 * hold no logic of their own.
 */
#pragma once
// The five deck requests and their answers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "items/card_equip_enum.h"
#include "items/card_equip_packet.h"
#include "network/packet_types.h"

namespace ns_card_equip {

// Holds no deck state: answers are written to the player's deck store.
class card_equip_connect_mgr {
 public:
  static constexpr std::string_view TAG = "ns_card_equip.card_equip_connect_mgr";

  static card_equip_connect_mgr& instance();

  bool equip_get(int32_t in_scene);
  bool equip_set(int32_t in_scene, int32_t in_set, const std::vector<card_equip_data>* in_list);
  bool equip_set_set(int32_t in_scene, int32_t in_set);
  bool auto_set(int32_t in_scene, int32_t in_set, const std::vector<int32_t>* in_slot_list);
  bool unequip_all(int32_t in_inventory_index);

  // Each handler accepts a null packet and then leaves the decks as they are.
  void onEquipGetAns(const lib_network::packet* in_fields);
  void onEquipSetAns(const lib_network::packet* in_fields);
  void onEquipSetSetAns(const lib_network::packet* in_fields);
  void onSetAutoAns(const lib_network::packet* in_fields);
  void onUnequipAllAns(const lib_network::packet* in_fields);

  std::string make_str_card_equip(int32_t in_scene) const { return util_str_.make_str_card_equip(in_scene); }
  std::string make_str_auto(int32_t in_scene, int32_t in_set, const std::vector<int32_t>* in_slot_list) const {
    return util_str_.make_str_auto(in_scene, in_set, in_slot_list);
  }
  std::string make_str_list(const std::vector<card_equip_data>* in_list, bool in_is_empty_include) const {
    return util_str_.make_str_list(in_list, in_is_empty_include);
  }
  // The index is moved on through the reference, so that set_retrieve can continue from it.
  int equip_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.equip_retrieve(in_fields, io_index);
  }
  int set_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.set_retrieve(in_fields, io_index);
  }

 private:
  // Private, so that instance() is the only way to get the object.
  card_equip_connect_mgr() = default;

  util_packet_str util_str_;
  util_packet_retrieve util_retrieve_;
};

}  // namespace ns_card_equip
