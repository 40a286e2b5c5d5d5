#pragma once
// The intro's seven heroes at level 10 in the party of its own scene, and its
// four cards in that scene's deck, placed in the player's stores (which the
// battle sides read) and taken out again on leaving. What the set-up found
// is noted first, so the undo puts back exactly that: an owned hero keeps its
// cards and level, an owned card stays, the party and deck stores read as
// before; a new player's stores end empty. Nothing is saved to the server or
// sent, either way.
#include <cstdint>
#include <vector>

#include "frame/battle_enums.h"

namespace ns_scene_story_cinema_intro {

class cinema_intro_presets {
 public:
  // The deck's cards by slot; the heroes by party slot are CINEMA_INTRO_HERO_ARR.
  static constexpr int32_t CARDS[] = {4, 5, 6, 8};  // TYPE4, TYPE5, TYPE6, TYPE8

  // Notes the stores before the presets go in. Once only; false on a second call.
  bool begin(int32_t in_party_scene);
  // Puts the stores back as noted; false when nothing was applied.
  bool undo();

  // One preset into its slot; refused for hero or card -1, a negative slot or
  // before begin. A hero or card the store cannot add is skipped.
  bool init_hero_internal(ns_unit::hero::hero_enum::index in_hero, int32_t in_slot);
  bool init_cards_internal(int32_t in_card, int32_t in_slot);

 private:
  // An owned hero as the server keeps it, and its level.
  struct owned_hero {
    ns_unit::hero::hero_enum::index index;
    int32_t exp, star, awakening, gold_awakening, transcedence, card, injury;
    bool is_new;
    int32_t lv;
  };
  void note_stores();
  void undo_heroes();

  int32_t scene_ = -1;
  bool applied_ = false;
  bool added_hero_ = false;
  // Every hero owned before, in store order.
  std::vector<owned_hero> owned_heroes_;
  std::vector<int32_t> added_cards_;
  std::vector<uint8_t> party_bytes_;
  // The scene's decks: current set, then every set's slots.
  int32_t deck_set_ = 0;
  std::vector<std::vector<int32_t>> deck_slots_;
};

}  // namespace ns_scene_story_cinema_intro
