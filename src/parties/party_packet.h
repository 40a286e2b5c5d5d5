#pragma once
// The list texts party requests carry and the readers of the party, joker
// and current-set rows of answers (the login answer uses the same readers).
#include <cstdint>
#include <string>
#include <vector>

#include "network/packet_types.h"
#include "parties/party_data.h"

namespace ns_party {

class util_packet_str {
 public:
  // "slot|hero," per record with a slot >= 0 (and a hero >= 0 unless empty
  // slots are included), the last separator dropped.
  std::string make_str_list(const party_list* in_list, bool in_is_empty_include) const;
  // "slot|hero/" per filled party / joker slot of the scene's current set.
  std::string make_str_party(int32_t in_scene) const;
  std::string make_str_joker(int32_t in_scene) const;
  // The owned heroes of the current set (party then jokers), joined by ",";
  // injured heroes only when asked for.
  std::string make_str_hero_all(int32_t in_scene, bool in_is_include_injury) const;
  std::string make_str_hero(const std::vector<int32_t>* in_hero_list) const;
  // "hero," per record with a slot and a hero >= 0: party list, then jokers.
  std::string make_str_hero_list(const party_list* in_party_list, const party_list* in_joker_list) const;
};

class util_packet_retrieve {
 public:
  static constexpr int ROW_WIDTH = 4;
  static constexpr int SET_ROW_WIDTH = 2;

  // Party rows (scene, set, slot, hero) read whole rows up to "end".
  int party_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  // Joker and set rows, read field by field; a row cut by "end" or by the end
  // of the answer stops the list quietly.
  int joker_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  int set_retrieve(const lib_network::packet* in_fields, int& io_index) const;

 private:
  template <class Take>
  int read_groups(const lib_network::packet* in_fields, int& io_index, int in_width, Take in_take) const;
};

}  // namespace ns_party
