/*
 * Passes each state change and reset to the base HUD first, then applies it to the two info
 * labels, which a derived class hands in through set_info_labels.
 */
#include "battle_modes/pattern/versus_hud.h"

namespace ns_battle_mode {

void versus_hud::set_info_labels(engine::text* in_my, engine::text* in_enemy) {
  txt_info_my_ = in_my;
  txt_info_enemy_ = in_enemy;
}

void versus_hud::onGameStateSet(game_enum::state in_state) {
  hud_abstract::onGameStateSet(in_state);
  const bool in_battle = in_state == game_enum::BATTLE;
  set_visible(txt_info_my_.get(), in_battle);
  set_visible(txt_info_enemy_.get(), in_battle);
}

void versus_hud::reset() {
  hud_abstract::reset();
  // A label that was not handed in is skipped.
  for (engine::text* label : {txt_info_my_.get(), txt_info_enemy_.get()})
    if (label != nullptr) label->set_text("");
}

}  // namespace ns_battle_mode
