#pragma once
// A side's party as the reserved lists read it: the heroes of its current
// party set in slot order, whether each is injured, and the soldiers in
// each hero's slots. read_party reads the side's stores (the player's, or
// the loaded opponent's in the PvP scenes).
#include <cstdint>
#include <vector>

#include "battle/sides/reserved_record_maker.h"

namespace ns_team {

struct reserved_party_hero {
  int32_t hero_index = -1;
  bool is_injured = false;
  // Squad id and maker id are filled from the hero's record when appended.
  std::vector<soldier_record_args> soldiers;
};

struct reserved_party {
  int32_t highest_lv = -1;
  std::vector<reserved_party_hero> heroes;
};

class reserved_party_reader {
 public:
  // The party set of that scene (current set) of the side's stores; a slot
  // without an owned hero is left out. The highest level is read for
  // `in_lv_scene` (-1: the current battle scene).
  static reserved_party read_party(int in_team, int32_t in_party_scene, int32_t in_lv_scene);
};

}  // namespace ns_team
