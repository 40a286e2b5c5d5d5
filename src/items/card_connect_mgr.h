/*
 * Declares the single shared manager for card requests and their answers. The bool methods make
 * requests, while the handlers receive nothing but the packet's fields, so anything else a handler
 * needs must already be in the instance. The retrieve methods pass parsing on to util_retrieve_,
 * which lets other code read card sections through this class.
 */
#pragma once
// The card requests, their answers and the card sections of the login answer.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "items/card_packet.h"
#include "network/packet_types.h"

namespace ns_card {

// A forward declaration is enough because the class is used here only through a const pointer;
// code that reads a card needs its full header.
class card_info;

class card_connect_mgr {
 public:
  static constexpr std::string_view TAG = "ns_card.card_connect_mgr";
  // The matching numbers for disassembly, 14 and 16, are kept in card_disassemble.cpp.
  static constexpr int32_t MISSION_CARD_PICK = 2;
  static constexpr int32_t MISSION_CARD_REINFORCEMENT = 13;
  static constexpr int32_t MISSION_MONSTER_CARD_REINFORCEMENT = 15;

  static card_connect_mgr& instance();

  bool card_get();
  bool card_add(const card_info* in_card, bool in_is_force);
  bool lock_set(int32_t in_inventory_index, bool in_is_lock);
  bool pick(int32_t in_goods_type, int32_t in_goods_index, int32_t in_goods_value, const std::vector<int32_t>* in_list,
            bool in_is_show_result, bool in_is_free);
  bool card_update(const std::vector<int32_t>& in_list);
  // `in_goods_list` is the cost text of the reinforcement ("type|index|amount,...").
  bool reinforcement(int32_t in_inventory_index, bool in_is_succ, const std::string& in_goods_list);
  // `in_goods_list` is the ingredient text of the disassembly's yield.
  bool disassemble(const std::vector<int32_t>* in_list, const std::string& in_goods_list);
  bool inventory_add();
  bool new_set(int32_t in_inventory_index);

  void onCardGetAns(const lib_network::packet* in_fields);
  void onCardAddAns(const lib_network::packet* in_fields);
  void onLockSetAns(const lib_network::packet* in_fields);
  void onCardUpdateAns(const lib_network::packet* in_fields);
  void onPickAns(const lib_network::packet* in_fields);
  void onReinforcementAns(const lib_network::packet* in_fields);
  void onDisassembleAns(const lib_network::packet* in_fields);
  void onInventoryAddAns(const lib_network::packet* in_fields);

  // The position is a non-const reference passed straight through, so parsing can move the
  // caller's own index.
  int card_retrieve(const lib_network::packet* f, int& i) const { return util_retrieve_.card_retrieve(f, i); }
  int card_ability_retrieve(const lib_network::packet* f, int& i) const {
    return util_retrieve_.card_ability_retrieve(f, i);
  }
  int card_stat_summoner_retrieve(const lib_network::packet* f, int& i) const {
    return util_retrieve_.card_stat_summoner_retrieve(f, i);
  }
  int inventory_retrieve(const lib_network::packet* f, int& i) const { return util_retrieve_.inventory_retrieve(f, i); }
  const util_packet_str& str() const { return util_str_; }

 private:
  struct card_texts {
    std::string basic, ability, summoner;
  };

  card_connect_mgr() = default;
  // The three texts of the held cards among the indices, joined with ",".
  card_texts make_texts(const std::vector<int32_t>& in_list) const;
  bool pick_after_step();
  void reinforcement_after_step(int32_t in_inventory_index);

  util_packet_str util_str_;
  util_packet_retrieve util_retrieve_;
  // One value for the whole manager, not one per request.
  bool pick_is_show_result_ = false;
  bool pick_is_free_ = false;
  // The optional tells "no list" apart from a list that is present but empty.
  std::optional<std::vector<int32_t>> pick_inven_list_;
  bool reinforcement_is_succ_ = false;
};

}  // namespace ns_card
