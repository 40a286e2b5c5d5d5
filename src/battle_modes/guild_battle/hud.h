#pragma once
// The guild battle's HUD: the frame's HUD with the two sides' info labels
// (shown only while the battle runs; the enemy's names the region's owner)
// and the versus, win and lose banners.
#include <string_view>

#include "battle/frame/result_banners.h"
#include "battle_modes/pattern/versus_hud.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"

namespace ns_scene_guild_battle {

class hud : public ns_battle_mode::versus_hud {
 public:
  static constexpr std::string_view TAG = "ns_scene_guild_battle.hud";

  struct guild_parts {
    engine::text* txt_info_my = nullptr;
    engine::text* txt_info_enemy = nullptr;
    engine::game_object* obj_vs = nullptr;
    ns_scene_ingame::win* obj_win = nullptr;
    ns_scene_ingame::lose* obj_lose = nullptr;
  };
  void set_guild_parts(const guild_parts& in_parts);

  void init() override;
  // The frame's kinds first; then LOSE, WIN and VS_START.
  bool onTextShow(game_enum::text_type in_type) override;
  void reset() override;
  void hide_game_text() override;
  // The region owner's name, escaped; false without the label or the region.
  bool set_enemy_info();

 private:
  engine::ref<engine::game_object> obj_vs_;
  engine::ref<ns_scene_ingame::win> obj_win_;
  engine::ref<ns_scene_ingame::lose> obj_lose_;
};

}  // namespace ns_scene_guild_battle
