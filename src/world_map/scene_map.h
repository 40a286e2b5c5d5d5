#pragma once
// The root of the world map scene: brings the scene up after a scene switch
// (reserved battle results, the server counters, the loading screen), starts
// the map's tutorials in their order, swaps the story and guild HUDs on a
// mode change and ends the change with a notice, fills four map stats and
// answers the back key with the exit confirmation.
#include <any>
#include <cstdint>
#include <string_view>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "frame/logic_enums.h"
#include "frame/scene_abstract.h"
#include "ui/tutorial_enum.h"

namespace ns_scene_map {

class scene_map : public ns_scene::scene_abstract {
 public:
  static constexpr std::string_view TAG = "scene_map.scene_map";
  static constexpr float STEP_WAIT = 0.1f;
  static constexpr float TRANSITION_HIDE_TIME = 1.5f;
  static constexpr float STEP_5_WAIT = 0.5f;
  static constexpr float TUTORIAL_CHECK_DELAY = 0.1f;
  static constexpr float MODE_CHANGE_DELAY = 0.5f;
  static constexpr float MODE_CHANGE_TRANSITION_HIDE_TIME = 1.0f;

  bool add_event() override;
  bool remove_event() override;
  int check_exception() override;

  int refresh_hud();
  int refresh_map_stat();
  int next_step_after_init();
  int check_tuto();
  int check_tuto(ns_tutorial::tutorial_enum::index in_index);
  int check_auto_event() { return check_tuto(); }
  int check_tuto_dungeon(int32_t in_scene_index, ns_tutorial::tutorial_enum::index in_index);
  int start_tuto_check_timer(ns_tutorial::tutorial_enum::index in_index);

  bool did_map_loaded() const { return did_map_loaded_; }
  int prev_scene_index() const { return prev_scene_index_; }

  // Handlers, public for the event hub and the tests.
  void onMapLoaded(bool in_is_mode_change);
  void onRewardCardHide();
  void onTutoEnd(ns_tutorial::tutorial_enum::index in_index, bool in_is_skip);
  void onTutoStartCheck();
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_info);
  void onTouchBackBtn();
  void onGuildModeChange(bool in_is_guild_mode);
  void onTutoCheck(const logic::enums::obj_list& in_list);
  void onModeChangeComplete();
  void onExitYes(const logic::enums::obj_list& in_list);

 protected:
  void awake() override;

 private:
  engine::routine init();
  void init_step_2();
  void init_step_4();
  void init_step_5();
  void init_step_6();
  void send_lobby_requests();
  void send_refresh_requests();
  // The guide the map would start now: the follow-up of the one that ended
  // last, the first road's next, the slime dungeon's; NONE when none is due.
  ns_tutorial::tutorial_enum::index next_tuto() const;
  static bool closes_popups_first(ns_tutorial::tutorial_enum::index in_index);
  bool is_dungeon_tuto_due(int32_t in_scene_index, ns_tutorial::tutorial_enum::index in_index) const;
  void set_canvases_visible(bool in_visible);
  void reserve_get_after_guide();
  bool from_login_or_lobby() const;

  engine::ref<engine::game_object> obj_canvas_hud_;
  engine::ref<engine::game_object> obj_canvas_menu_;
  engine::ref<engine::game_object> obj_canvas_goods_;
  engine::ref<engine::game_object> hud_;
  engine::ref<engine::game_object> hud_guild_;
  bool did_map_loaded_ = false;
  bool is_reserve_get_waiting_ = false;
  int prev_scene_index_ = -1;
};

// The four map stats the scene root fills (story notes, dungeons, special
// places, dark eye); each raises the map stat refresh of its kind.
int refresh_map_stat_story_note();
int refresh_map_stat_dungeon();
int refresh_map_stat_holly();
int refresh_map_stat_dark_eye();

}  // namespace ns_scene_map
