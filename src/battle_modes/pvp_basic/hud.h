#pragma once
// The arena's HUD: both players' rank and score (shown during the fight
// only), the opponent's appear text, and the VS, WIN and LOSE marks. The
// opponent's name is another player's text and is escaped before it reaches
// a label.
#include <string>
#include <string_view>

#include "battle_modes/pattern/versus_hud.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"

namespace ns_pvp_basic {
class pvp_basic_user_info;
}

namespace ns_scene_pvp_basic {

class hud : public ns_battle_mode::versus_hud {
 public:
  static constexpr std::string_view TAG = "ns_scene_pvp_basic.hud";

  struct arena_parts {
    engine::text* txt_info_my = nullptr;
    engine::text* txt_info_enemy = nullptr;
    engine::text* txt_appear = nullptr;
    engine::game_object* obj_vs = nullptr;
    engine::game_object* obj_win = nullptr;
    engine::game_object* obj_lose = nullptr;
  };
  void set_arena_parts(const arena_parts& in_parts);

  void init() override;
  bool onTextShow(game_enum::text_type in_type) override;
  void reset() override;
  void hide_game_text() override;

  bool set_my_info();
  bool set_enemy_info();
  bool set_text_appear();
  // "RANK" and "SCORE" with their numbers, "{0} / {1}".
  static std::string str_rank_score(const ns_pvp_basic::pvp_basic_user_info& in_info);
  // The name (escaped), a line break, then the rank and score in brackets.
  static std::string str_enemy_info(const ns_pvp_basic::pvp_basic_user_info& in_info);

  engine::text* txt_appear() const { return txt_appear_.get(); }
  engine::game_object* obj_vs() const { return obj_vs_.get(); }
  engine::game_object* obj_win() const { return obj_win_.get(); }
  engine::game_object* obj_lose() const { return obj_lose_.get(); }

 private:
  engine::ref<engine::text> txt_appear_;
  engine::ref<engine::game_object> obj_vs_;
  engine::ref<engine::game_object> obj_win_;
  engine::ref<engine::game_object> obj_lose_;
};

}  // namespace ns_scene_pvp_basic
