#pragma once
// The HUDs of the world map: the story map's (its mode buttons and the
// marker pointing toward the current stage when it is off the screen) and
// the guild map's (the way back and the attack cooldown), over a common
// base of the buttons both carry; the guild board button with its mark.
#include <any>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "frame/rect.h"
#include "ui/tutorial_enum.h"
#include "units/unit_ui.h"

namespace ns_scene_map {

class hud_abstract : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr float MODE_CHANGE_FADE = 0.3f;
  static constexpr float MODE_CHANGE_DELAY = 0.3f;

  virtual void init() = 0;
  virtual int reset() = 0;

  void onOptionClick();
  void onWarehouseClick();
  void onPartyClick();
  void onLobbyClick();
  void onChatClick();
  void onGuildBoardClick();
  void onEventClick();
  void onObjMakeClick();
  void onAlbumClick();
  void onMessageClick();
  void onMissionClick();
  bool show_guild_register_popup();
  int set_test() { return 0; }

 protected:
  void awake() override;
  // Slides the screen-edge panels out, fades the cover in and runs in_then
  // after the mode-change delay.
  void start_mode_change(std::function<void()> in_then);
};

class hud : public hud_abstract {
 public:
  static constexpr std::string_view TAG = "scene_map.hud";
  static constexpr float CURRENT_STAGE_MOVE_TIME = 0.5f;

  void init() override;
  int reset() override;
  bool add_event() override;
  bool set_visible_current_stage(bool in_visible);

  void onPvpClick();
  void onDungeonClick();
  void onDarkEyeClick();
  void onInfinityTowerClick();
  void onGuildModeClick();
  void onStoryClick();
  void onCurrentStageMoveClick();
  void onCurrentStagePosFind();
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_info);

  engine::game_object* obj_current_stage() const { return obj_current_stage_.get(); }

 private:
  engine::ref<engine::game_object> obj_current_stage_;
  engine::ref<engine::game_object> btn_pvp_;
  engine::ref<engine::game_object> btn_dungeon_;
  engine::ref<engine::game_object> btn_obj_make_;
  engine::ref<engine::game_object> btn_guild_;
};

class hud_guild : public hud_abstract {
 public:
  static constexpr std::string_view TAG = "ns_scene_map.hud_guild";

  void init() override;
  int reset() override;
  bool add_event() override;
  void onStoryModeClick();
  void onBattleCooltimeRefresh(int32_t in_seconds);
  engine::text* txt_battle_cooltime() const { return txt_battle_cooltime_.get(); }

 private:
  engine::ref<engine::text> txt_battle_cooltime_;
};

class btn_guild_board : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_scene_map.btn_guild_board";
  bool add_event() override;
  void onBoardCountRefresh(int32_t in_count);
  engine::game_object* obj_alarm() const { return obj_alarm_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::game_object> obj_alarm_;
};

// The current-stage marker's content: the hero figure ("unit") that stands
// for the player on the map, shown as a picture the marker's own tap passes
// through.
class current_stage : public engine::component {
 public:
  static constexpr std::string_view TAG = "scene_map.current_stage";
  ns_unit::unit_ui* unit() const { return unit_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<ns_unit::unit_ui> unit_;
};

// Places the current-stage marker inside the camera's rectangle, or hides
// it while the stage is on the screen. Without a camera (the world map is a
// canvas) the rectangle is the screen's, read through the canvases.
class util_current_stage {
 public:
  // In world units of a camera's view.
  static constexpr float MARGIN_LEFT = 1.3f;
  static constexpr float MARGIN_RIGHT = 2.5f;
  static constexpr float MARGIN_BOTTOM = 3.0f;
  static constexpr float MARGIN_TOP = 0.8f;
  // Canvas units a world unit spans: a reference screen's height (768) is 7.68 units.
  static constexpr float CANVAS_UNITS_PER_UNIT = 100.0f;
  // Canvas units kept between the marker and a HUD button beside it.
  static constexpr float MARGIN_GAP = 8.0f;

  int find_current_stage_pos(engine::game_object* in_marker) const;
  // The pure placement: none while (x, y) is inside in_camera, edges
  // included; the margins are in_unit times the world-unit margins.
  static std::optional<engine::vec2> place(engine::vec2 in_stage, const ns_rect::rect& in_camera, float in_unit = 1.0f);

 private:
  // The marker's world point in_at moved sideways, towards in_middle_x, off
  // every shown button beside it (in_gap apart).
  static engine::vec2 clear_of_buttons(const engine::game_object& in_marker, engine::vec2 in_at, float in_middle_x,
                                       float in_gap);
  static bool place_on_screen(const engine::game_object& in_stage, const engine::game_object& in_marker,
                              std::optional<engine::vec2>& out_placed);
};

// The HUDs' trees under the HUD canvas.
hud* build_hud(engine::game_object& in_canvas);
hud_guild* build_hud_guild(engine::game_object& in_canvas);

}  // namespace ns_scene_map
