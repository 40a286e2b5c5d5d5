#pragma once
// The enemy's reserved list: the mode builder is chosen by the current
// battle scene. Scenes without a builder (the cinema intro and the other
// scripted battles) answer false and leave the list empty.
#include "battle/sides/reserved_builder_abstract.h"

namespace ns_team {

class util_make_reserved_enemy final : public util_make_reserved_abstract {
 public:
  static constexpr const char* TAG = "ns_team.util_make_reserved_enemy";
  enum class mode { NONE, PVP, DARK_EYE, GAME, DUNGEON_BOSS, DUNGEON_SLIME, DUNGEON_FIRE_MOUNTAIN, DUNGEON_MARTIN,
                    INFINITY_TOWER };

  bool make(make_side& in_side) override;
  // The builder of a battle scene, tested in the order of the scene kinds.
  static mode mode_of_scene(int32_t in_battle_scene);
  static bool make_for_scene(make_side& in_side, int32_t in_battle_scene, int32_t in_party_scene);
};

}  // namespace ns_team
