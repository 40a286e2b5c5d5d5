#pragma once
// The HUD of the modes fought against another side's owner (the arena, the
// guild battle): the frame's HUD with the two sides' info labels, shown
// only while the battle runs and emptied by every reset before the mode
// writes them again.
#include "battle/frame/hud_abstract.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"

namespace ns_battle_mode {

class versus_hud : public ns_scene_ingame::hud_abstract {
 public:
  void onGameStateSet(game_enum::state in_state) override;
  void reset() override;

  engine::text* txt_info_my() const { return txt_info_my_.get(); }
  engine::text* txt_info_enemy() const { return txt_info_enemy_.get(); }

 protected:
  void set_info_labels(engine::text* in_my, engine::text* in_enemy);

  engine::ref<engine::text> txt_info_my_;
  engine::ref<engine::text> txt_info_enemy_;
};

}  // namespace ns_battle_mode
