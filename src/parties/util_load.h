#pragma once
// Copies a party set into another with the heroes' equipment, soldiers,
// deck and tactics through one "party_load3_req", and fills the arena's
// empty sets with a default party. The arena's two default loads go one at
// a time: the load request is unique, so the second waits for the first
// answer instead of being refused.
#include <cstdint>
#include <string>
#include <string_view>

#include "parties/party_data.h"
#include "parties/party_enum.h"

namespace ns_party {

class party_info;

class util_load {
 public:
  using load_type = party_enum::load_type;
  static constexpr std::string_view TAG = "ns_party.util_load";

  bool party_load(int32_t in_from_scene, int32_t in_from_set, int32_t in_to_scene, int32_t in_to_set,
                  bool in_is_tactics_load, load_type in_equipment_load_type, load_type in_soldier_load_type,
                  int32_t in_card_set_index);
  bool party_load(const party_info* in_from, const party_info* in_to, bool in_is_tactics_load,
                  load_type in_equipment_load_type, load_type in_soldier_load_type, int32_t in_card_set_index);
  bool party_load_pvp_basic_default();
  // A load answer arrived: the waiting arena default load goes now.
  void on_load_answered();

 private:
  // True when a load request went out (the next default then waits).
  bool party_load_default(int32_t in_scene, int32_t in_set);
  static bool is_taken(int32_t in_wearer, int32_t in_to_scene, load_type in_type, const party_list& in_party,
                       const party_list& in_joker);
  static std::string equipment_text(int32_t in_from_scene, int32_t in_to_scene, load_type in_type,
                                    const party_list& in_party, const party_list& in_joker);
  static std::string soldier_text(int32_t in_from_scene, int32_t in_to_scene, load_type in_type,
                                  const party_list& in_party, const party_list& in_joker);
  static std::string card_text(int32_t in_from_scene, int32_t in_to_scene, int32_t in_card_set_index,
                               bool& out_is_card_load);

  int32_t waiting_default_set_ = -1;
};

}  // namespace ns_party
