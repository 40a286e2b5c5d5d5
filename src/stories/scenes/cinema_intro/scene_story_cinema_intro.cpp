/*
 * Runs the staged intro battle on top of the story frame. Opening builds the brain and the
 * controller before it puts in the preset heroes and cards, and a reset then enters the first make
 * state. Each frame passes a row of gates before the brain gets its elapsed time. The side update
 * is a separate step that picks who may move while a talk plays. Disposal takes the presets back
 * out, so it pairs with the opening.
 */
#include "stories/scenes/cinema_intro/scene_story_cinema_intro.h"

#include "engine/time.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/sound_mgr.h"
#include "stories/scenes/cinema_intro/cinema_intro_states.h"
#include "stories/scenes/controller_story_ingame.h"
#include "stories/scenes/story_scene_states.h"
#include "ui/camera_mgr.h"
#include "ui/tutorial_mgr.h"
#include "units/unit_mgr.h"

namespace ns_scene_story_cinema_intro {

using ns_tutorial::tutorial_enum;

// IDLE and RESULT share the idle state, since the intro shows no result; NONE, END and unknown
// values give null.
std::unique_ptr<brain::state_type> brain::make_state(int in_type) const {
  using scene = scene_story_cinema_intro;
  switch (in_type) {
    case enums::IDLE:
    case enums::RESULT: return std::make_unique<ns_scene_story_ingame::state_idle<scene>>();
    case enums::CAMERA_TRIP: return std::make_unique<state_camera_trip>();
    case enums::BATTLE: return std::make_unique<state_battle>();
    case enums::READY: return std::make_unique<state_ready>();
    case enums::MAKE_MY_TEAM: return std::make_unique<state_make_my_team>();
    case enums::MAKE_ENEMY_TEAM: return std::make_unique<state_make_enemy_team>();
    case enums::MAKE_ETC: return std::make_unique<state_make_etc>();
    default: return nullptr;
  }
}

bool scene_story_cinema_intro::init_internal() {
  brain_ = ns_scene_ingame::brain_abstract::make<ns_scene_story_cinema_intro::brain>(this);
  controller_ = ns_scene_ingame::controller_abstract::make<ns_scene_story_cinema_intro::controller>(this);
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance())
    sound->play_bgm(ns_sound::sound_enum::group_type::GAME, -1, false);
  ns_unit::unit_mgr::instance().set_parent_transform(transform_unit_parent_.get());
  init_hero();
  init_cards();
  return true;
}

bool scene_story_cinema_intro::init_hero() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scenes == nullptr) return false;
  // Without a scene manager, or when begin refuses, no hero is placed; otherwise slots count up
  // from 0 in array order.
  if (!presets_.begin(scenes->current_battle_scene_index_for_party())) return false;
  int32_t slot = 0;
  for (ns_unit::hero::hero_enum::index hero : ns_unit::hero::hero_enum::CINEMA_INTRO_HERO_ARR)
    presets_.init_hero_internal(hero, slot++);
  return true;
}

bool scene_story_cinema_intro::init_cards() {
  int32_t slot = 0;
  for (int32_t card : cinema_intro_presets::CARDS) presets_.init_cards_internal(card, slot++);
  return true;
}

void scene_story_cinema_intro::update() {
  if (!brain_) return;
  // A controller of another class casts to null here and does not hold the update back.
  const auto* leaving = dynamic_cast<const ns_scene_story_ingame::controller_story_ingame*>(controller_.get());
  if (leaving != nullptr && leaving->is_leaving()) return;
  const float time_elapsed = game_mgr::instance().time_elapsed();
  if (time_elapsed <= 0.0f) return;
  // Moves the average a tenth of the way to this frame's unscaled time: 0.020 with a 0.030 frame
  // becomes 0.021. It stands before the pause check, so a paused frame with elapsed time still
  // counts.
  fps_delta_time_ += (engine::unscaled_delta_time() - fps_delta_time_) * 0.1f;
  if (game_info_mgr::instance().is_pause()) {
    ns_camera::camera_mgr::instance().stop_tween();
    return;
  }
  brain_->update_state(time_elapsed);
}

bool scene_story_cinema_intro::update_game(float in_time_elapsed, bool in_need_update_cooltime) {
  if (!controller_) return false;
  const battle_mgr& battle = battle_mgr::instance();
  // This branch returns true even when no side moved; false is kept for a missing controller.
  if (game_info_mgr::instance().is_pause_but_time_passed()) {
    if (ns_tutorial::tutorial_mgr::instance().is_playing(
            {tutorial_enum::STORY_CINEMA_INTRO_2, tutorial_enum::STORY_CINEMA_INTRO_3}))
      update_team(battle.enemy_team(), in_time_elapsed, in_need_update_cooltime);
    return true;
  }
  update_team(battle.my_team(), in_time_elapsed, in_need_update_cooltime);
  update_team(battle.enemy_team(), in_time_elapsed, in_need_update_cooltime);
  return true;
}

void scene_story_cinema_intro::set_state_after_reset(bool) { change_state(enums::MAKE_ENEMY_TEAM, -1); }

// The undo has no condition, so it also runs after an opening whose begin was refused.
void scene_story_cinema_intro::dispose() {
  scene_story_ingame::dispose();
  presets_.undo();
}

}  // namespace ns_scene_story_cinema_intro
