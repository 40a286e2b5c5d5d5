#pragma once
// The builders that read a party: my side in every scene, and the enemy in
// the two PvP scenes (arena and guild battle), which reads the loaded
// opponent's stores. Each hero's record is followed by its soldiers', so
// the soldiers are made just before their hero; a defending side's crystal,
// line and towers come first and are made last.
#include "battle/sides/reserved_builder_abstract.h"
#include "battle/sides/reserved_party.h"

namespace ns_team {

class reserved_party_builder {
 public:
  struct result {
    int32_t appended = 0;
    // The last injured hero met in slot order and left out; null for none.
    const reserved_party_hero* last_injured = nullptr;
  };
  // Appends every hero (and its soldiers) whose record is made, leaving out
  // the injured ones when asked.
  static result append_party(make_side& in_side, const reserved_party& in_party, bool in_skip_injured);
  // Appends one hero and, when asked, its soldiers; false when the hero's record is refused.
  static bool append_hero(make_side& in_side, const reserved_party_hero& in_hero, bool in_with_soldiers);
};

class util_make_reserved_my final : public util_make_reserved_abstract {
 public:
  static constexpr const char* TAG = "ns_team.util_make_reserved_my";
  // Reads my party of the current party scene.
  bool make(make_side& in_side) override;
  // True when at least one hero was appended.
  static bool make_party(make_side& in_side, const reserved_party& in_party, bool in_is_injury_scene);
};

class util_make_reserved_pvp {
 public:
  static constexpr const char* TAG = "ns_team.util_make_reserved_pvp";
  // Reads the opponent's party of that party scene.
  static bool make(make_side& in_side, int32_t in_party_scene);
  // As my side; when every hero was left out for injury, the last injured
  // one comes alone (no soldiers) so that the opponent still fields a unit.
  static bool make_party(make_side& in_side, const reserved_party& in_party, bool in_is_injury_scene);
};

}  // namespace ns_team
