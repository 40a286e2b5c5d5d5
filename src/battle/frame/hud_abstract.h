#pragma once
// The base of every battle HUD: the stage banner, the START, CLEAR and FAIL
// texts, the battle clock, the bomb count-down and the movement selector; the
// option button asks for the give-up question. Derived HUDs handle the text
// kinds this base refuses.
#include <cstdint>
#include <string>
#include <string_view>

#include "battle/frame/game_start.h"
#include "battle/frame/stage.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "frame/game_enum.h"

namespace ns_scene_ingame {

class hud_abstract : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_scene_ingame.hud_abstract";
  // Under this many seconds the clock turns red and larger.
  static constexpr int32_t CLOCK_WARN_TIME = 31;
  static constexpr int CLOCK_FONT_SIZE = 30;
  static constexpr int CLOCK_WARN_FONT_SIZE = 40;

  struct parts {
    stage* stage_banner = nullptr;
    engine::text* txt_fps = nullptr;
    engine::text* txt_deubg = nullptr;
    engine::text* txt_clear = nullptr;
    engine::text* txt_fail = nullptr;
    engine::text* txt_battle_time = nullptr;
    engine::game_object* obj_bomb_time = nullptr;
    engine::text* txt_bomb_time = nullptr;
    ui::game_start* start = nullptr;
    engine::game_object* btn_give_up = nullptr;
    engine::game_object* tactics_move = nullptr;
  };
  void set_parts(const parts& in_parts);

  bool add_event() override;
  virtual void init();
  virtual void onGameStateSet(game_enum::state in_state);
  virtual bool onTextShow(game_enum::text_type in_type);
  virtual void reset();
  virtual void hide_game_text();

  void onBattleEnd() { reset(); }
  void onFpsPrint(int32_t) {}
  void onDebug(const std::string&) {}
  void onDebugBasicInfo() {}
  void onGiveupClick() {}
  bool set_debug_basic_info() { return false; }
  void onBattleTimeRefresh(int32_t in_time);
  void onBombTimeRefresh(int32_t in_time);
  void onBombTimeHide();
  void onTacticsMoveVisible(bool in_is_visible);
  void onStageTextVisible(bool in_is_visible);
  void onOptionClick();
  bool refresh_stage();
  // The hero bars and the card hand draw the sides' heroes and the deck, as
  // the battle begins; also for scenes with no HUD of this kind.
  static void refresh_bars();

 protected:
  void awake() override;
  static void set_visible(engine::component* in_part, bool in_is_visible);
  static void set_visible(engine::game_object* in_part, bool in_is_visible);

  engine::ref<stage> stage_;
  engine::ref<engine::text> txt_fps_;
  engine::ref<engine::text> txt_deubg_;
  engine::ref<engine::text> txt_clear_;
  engine::ref<engine::text> txt_fail_;
  engine::ref<engine::text> txt_battle_time_;
  engine::ref<engine::game_object> obj_bomb_time_;
  engine::ref<engine::text> txt_bomb_time_;
  engine::ref<ui::game_start> start_;
  engine::ref<engine::game_object> btn_give_up_;
  engine::ref<engine::game_object> tactics_move_;
};

}  // namespace ns_scene_ingame
