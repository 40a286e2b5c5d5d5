/*
 * Declares the shared access point for party traffic: request methods taking scene, set and change
 * lists, and one handler per kind of answer packet. The inline methods hold no logic of their own;
 * they forward to two helper members, one building request texts and the other reading answer
 * rows. Both the texts and the row readers are public, so other senders and answer handlers can
 * use the same formats.
 */
#pragma once
// The six party requests and their answers, and the party texts and row
// readers the login answer and the guild war use too.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "network/packet_types.h"
#include "parties/party_packet.h"

namespace ns_party {

// The texts of a party load besides its party and joker lists.
struct party_load_lists {
  // The comma closes each item, the last one included: type 1 and type 2 of hero 3 with inventory
  // 20 and 21 give "3|1|20,3|2|21,".
  std::string equipment;  // "hero|type|inventory," per item
  std::string soldier;    // "hero|slot|inventory|position," per soldier
  std::string card;       // "slot|inventory," per card
  // Starts false like the flag below, so a caller that only fills the texts leaves both off.
  bool is_card_load = false;
  bool is_tactics_load = false;
};

// The default constructor is private, so outside code reaches the manager through instance().
// party_dungeon_info::check_exception sends its cleared slots this way.
class party_connect_mgr {
 public:
  static constexpr std::string_view TAG = "ns_party.party_connect_mgr";

  static party_connect_mgr& instance();

  // The lists hold changes, not the whole set: a row (4, -1) means slot 4 became empty, and a slot
  // without a row was not touched.
  bool party_set(int32_t in_scene, int32_t in_set, const party_list* in_party_list, const party_list* in_joker_list);
  bool party_get(int32_t in_scene);
  bool party_set_set(int32_t in_scene, int32_t in_set);
  bool party_load(int32_t in_scene, int32_t in_set, int32_t in_scene_from, const party_list* in_party_list,
                  const party_list* in_joker_list, const party_load_lists& in_lists);
  bool auto_set(int32_t in_scene, int32_t in_set, const party_list* in_party_list, const party_list* in_joker_list);
  bool party_unequip(const std::vector<int32_t>* in_hero_list, int32_t in_scene, int32_t in_set,
                     bool in_is_unequip_party, bool in_is_unequip_equipment, bool in_is_unequip_soldier);

  void onPartySetAns(const lib_network::packet* in_fields);
  void onPartyGetAns(const lib_network::packet* in_fields);
  void onPartyLoadAns(const lib_network::packet* in_fields);
  void onSetAutoAns(const lib_network::packet* in_fields);
  void onUnequipAns(const lib_network::packet* in_fields);

  std::string make_str_list(const party_list* in_list, bool in_is_empty_include) const {
    return util_str_.make_str_list(in_list, in_is_empty_include);
  }
  std::string make_str_party(int32_t in_scene) const { return util_str_.make_str_party(in_scene); }
  std::string make_str_joker(int32_t in_scene) const { return util_str_.make_str_joker(in_scene); }
  std::string make_str_hero_all(int32_t in_scene, bool in_is_include_injury) const {
    return util_str_.make_str_hero_all(in_scene, in_is_include_injury);
  }
  std::string make_str_hero(const std::vector<int32_t>* in_list) const { return util_str_.make_str_hero(in_list); }
  std::string make_str_hero_list(const party_list* in_party, const party_list* in_joker) const {
    return util_str_.make_str_hero_list(in_party, in_joker);
  }
  // io_index is taken by reference, so the position within the packet can be carried from one
  // reader to the next.
  int party_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.party_retrieve(in_fields, io_index);
  }
  int joker_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.joker_retrieve(in_fields, io_index);
  }
  int set_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.set_retrieve(in_fields, io_index);
  }

 private:
  party_connect_mgr() = default;
  // "party_set3_req" and "party_set_auto_req": the change lists of one set.
  bool send_change_lists(std::string_view in_name, int32_t in_scene, int32_t in_set, bool in_has_guild_flag,
                         const party_list* in_party_list, const party_list* in_joker_list,
                         lib_network::answer_callback in_answer);
  void read_load_rows(const lib_network::packet* in_fields, int32_t in_scene, int32_t in_set) const;

  util_packet_str util_str_;
  util_packet_retrieve util_retrieve_;
};

}  // namespace ns_party
