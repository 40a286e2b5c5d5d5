#pragma once
// A side's battle cards from the deck of the current party scene, and the
// monsters its monster card (deck slot 4) summons at the start of a battle.
#include "battle/sides/team_make_side.h"

namespace ns_team {

class team_make_cards {
 public:
  static constexpr int32_t MONSTER_CARD_SLOT_INDEX = 4;
  static constexpr float BOSS_Y = -0.7f;

  // The side's card list remade from the deck; false without list or deck.
  static bool make_cards(make_side& in_side);
  // The monster card's monsters at the side's start (a defense-type monster
  // at its defense line), unplaced by the util team and without starting
  // their battle. False when any store, card, monster row, stat or source
  // hero is missing.
  static bool make_monster_using_card(make_side& in_side);
};

}  // namespace ns_team
