/*
 * Runs the intro as a chain of states: build the enemy side, build the player's side, reset both,
 * sweep the camera, deal the cards, then fight on a timed script. Building is spread over frames
 * through make_item. The camera trip ends by raising game start, which the controller turns into
 * READY. In battle a clock that stands still during a pause fires the talks, the field's shake and
 * fall, and the death of the player's monsters.
 */
#include "stories/scenes/cinema_intro/cinema_intro_states.h"

#include "stories/scenes/cinema_intro/cinema_intro_hud.h"

#include "battle/sides/team_base.h"
#include "battle/sides/team_make_step.h"
#include "battle/sides/util_team_base.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "engine/tween.h"
#include "frame/sound_mgr.h"
#include "stories/scenes/cinema_intro/scene_story_cinema_intro.h"
#include "stories/scenes/story_scene_states.h"
#include "ui/tutorial_mgr.h"
#include "units/monster_list.h"
#include "units/unit.h"

namespace ns_scene_story_cinema_intro {

namespace {

using ns_team::team_enum;
using ns_tutorial::tutorial_enum;
using ns_tutorial::tutorial_mgr;

float unscaled_time() { return game_mgr::instance().time_elapsed_origin(); }

ns_team::util_team_base* util_team(team_enum::team_type in_team) {
  return dynamic_cast<ns_team::util_team_base*>(battle_mgr::instance().get_util_team(in_team));
}

// The frame time the make budget counts: the engine's scaled frame time.
float make_frame_time() { return game_mgr::instance().time_elapsed(); }

}  // namespace

// Null when the team is absent or of another type; make_item and the callers here test for it.
ns_team::team_base* side(team_enum::team_type in_team) {
  return dynamic_cast<ns_team::team_base*>(battle_mgr::instance().get_team(in_team));
}

// Makes reserved units until the frame's budget is spent. Returns 1 when there may be more to
// make, and 0 when the reserve is empty or there is no side, which lets the calling state move on.
int make_item(ns_team::team_base* io_side, float in_frame_time) {
  if (io_side == nullptr) return 0;
  using budget = ns_team::team_make_budget;
  float spent = 0.0f;
  // Each unit made costs one frame time, so slow frames make fewer. If the limit were 0.05 and the
  // frame time 0.02, spent would go 0.02, 0.04, 0.06 and three units would be made.
  while (spent <= budget::FRAME_BUDGET + budget::BUDGET_TOLERANCE) {
    const ns_team::make_result made = io_side->make_reserved_item();
    if (made == ns_team::make_result::EMPTY) return 0;
    // A result that is neither EMPTY nor MADE costs nothing, and the loop goes on to the next
    // item.
    if (made == ns_team::make_result::MADE) spent += in_frame_time;
    // A frame time of 0 would never spend the budget.
    if (in_frame_time <= 0.0f) return 1;
  }
  return 1;
}

// --- MAKE_ENEMY_TEAM ----------------------------------------------------------------

void state_make_enemy_team::enter(scene_story_cinema_intro*) { make_monster(); }

void state_make_enemy_team::execute(scene_story_cinema_intro* in_scene, float) {
  if (in_scene == nullptr) return;
  // enter only reserved the monsters; they are made here over as many frames as needed, and the
  // state changes once the reserve is empty.
  if (make_item(side(team_enum::ENEMY_TEAM), make_frame_time()) == 0)
    in_scene->change_state(enums::MAKE_MY_TEAM, enums::MAKE_ENEMY_TEAM);
}

int state_make_enemy_team::make_monster() {
  ns_team::team_base* enemy = side(team_enum::ENEMY_TEAM);
  if (enemy == nullptr || enemy->monster_list() == nullptr) return 0;
  for (const line_up_entry& entry : LINE_UP) make_monster_internal(enemy, entry.monster, MONSTER_LV, entry.count);
  return 1;
}

// Returns how many monsters were really reserved: a count of 3 with one record refused gives 2. A
// level below 1, a monster of -1 or a side without a monster list gives 0.
int state_make_enemy_team::make_monster_internal(ns_team::team_base* io_side, int32_t in_monster, int32_t in_lv,
                                                 int32_t in_count) {
  if (in_lv < 1 || io_side == nullptr || in_monster == -1) return 0;
  ns_unit::monster::monster_list_abstract* list = io_side->monster_list();
  if (list == nullptr) return 0;
  int reserved = 0;
  for (int32_t i = 0; i < in_count; ++i) {
    std::shared_ptr<ns_unit::unit_make_data> record = list->make_normal_data(in_monster, in_lv, -1);
    if (record && io_side->add_make_reserved_item(std::move(record))) ++reserved;
  }
  return reserved;
}

// --- MAKE_MY_TEAM -------------------------------------------------------------------

void state_make_my_team::enter(scene_story_cinema_intro*) {
  // Fills the reserve that execute then empties, as for the enemy side.
  if (ns_team::team_base* mine = side(team_enum::MY_TEAM)) mine->make_reserved_items();
}

void state_make_my_team::execute(scene_story_cinema_intro* in_scene, float) {
  if (in_scene == nullptr) return;
  if (make_item(side(team_enum::MY_TEAM), make_frame_time()) == 0)
    in_scene->change_state(enums::MAKE_ETC, enums::MAKE_MY_TEAM);
}

// --- MAKE_ETC -----------------------------------------------------------------------

void state_make_etc::enter(scene_story_cinema_intro* in_scene) {
  if (in_scene == nullptr) return;
  // Buffs are refreshed before the game data, and both before the units are reset. Without a
  // controller the resets and the state change still happen.
  if (controller* owner = in_scene->controller_concrete()) {
    owner->refresh_global_buff();
    owner->refresh_game_data_after_global_buff_setting();
  }
  reset_team(team_enum::MY_TEAM, false);
  reset_team(team_enum::ENEMY_TEAM, false);
  // Nothing here needs a second frame, so the next state is asked for straight from enter.
  in_scene->change_state(enums::CAMERA_TRIP, enums::MAKE_ETC);
}

int state_make_etc::reset_team(team_enum::team_type in_team, bool in_is_make_monster_card) {
  ns_team::util_team_base* util = util_team(in_team);
  if (util == nullptr) return 0;
  util->reset_units();
  if (in_is_make_monster_card)
    if (ns_team::team_base* owner = side(in_team)) owner->make_monster_using_card();
  return 1;
}

// --- CAMERA_TRIP --------------------------------------------------------------------

void state_camera_trip::enter(scene_story_cinema_intro* in_scene) {
  if (in_scene == nullptr) return;
  ns_scene_story_ingame::hide_loading_cover();
  if (hud* shown = in_scene->get_component_in_children<hud>()) shown->show_back();
  time_ = 0.0f;
  // Without a scroll there is nothing to sweep, so the trip starts at COMPLETE and the next
  // execute still raises game start. The time of -1 marks a step that does not end by the clock.
  if (init_scroll(in_scene->scroll()) == 1) set_step(READY_RIGHT, READY_RIGHT_TIME);
  else set_step(COMPLETE, -1.0f);
}

void state_camera_trip::execute(scene_story_cinema_intro* in_scene, float) {
  if (in_scene == nullptr) return;
  // Unscaled time keeps the sweep's pace apart from the game speed.
  time_ += unscaled_time();
  update_step();
  if (current_step_ != COMPLETE) return;
  // Moved past COMPLETE before dispatching, so game start is raised once even if execute runs
  // again.
  current_step_ = COMPLETE_DISPATCH;
  game_event_mgr::instance().dispatch_game_start();
}

int state_camera_trip::init_scroll(ns_scroll::scroll* in_scroll) {
  scroll_ = in_scroll;
  if (in_scroll == nullptr) return 0;
  // The player cannot drag the field during the intro.
  in_scroll->set_enabled(false);
  in_scroll->reset_camera_pos();
  // The sweep's final stop, kept in the tutorial manager for move_left to read. With a right bound
  // of 20 and an offset of 6 it would be 14.
  tutorial_mgr::instance().set_cinema_intro_camera_pos_x(in_scroll->move_right() - CAMERA_POS_FROM_RIGHT);
  return 1;
}

int state_camera_trip::reset_scroll() {
  ns_scroll::scroll* held = scroll_.get();
  if (held == nullptr) return 0;
  // The camera's tweens are stopped while the scroll is still held, since the camera is reached
  // through it.
  engine::stop_tweens(held->camera_object());
  scroll_ = nullptr;
  return 1;
}

// Waits out the current step, then starts the next: wait, pan right, wait, pan left, complete. The
// clock restarts at 0, so any overshoot is dropped. A refused pan leaves the step as it was, and
// it is tried again after the same wait.
int state_camera_trip::update_step() {
  if (target_time_ < 0.0f || time_ < target_time_) return 0;
  time_ = 0.0f;
  switch (current_step_) {
    case READY_RIGHT: return move_right();
    case MOVE_RIGHT: set_step(READY_LEFT, READY_LEFT_TIME); return 1;
    case READY_LEFT: return move_left();
    case MOVE_LEFT: set_step(COMPLETE, -1.0f); return 1;
    default: return 0;
  }
}

int state_camera_trip::move_right() {
  const ns_scroll::scroll* held = scroll_.get();
  if (held == nullptr || !held->pan_camera(held->move_right(), MOVE_RIGHT_TIME)) return 0;
  // Entered only once the pan is accepted, and with the pan's own duration, so step and pan end
  // together.
  set_step(MOVE_RIGHT, MOVE_RIGHT_TIME);
  return 1;
}

int state_camera_trip::move_left() {
  const ns_scroll::scroll* held = scroll_.get();
  // Goes to the stop noted by init_scroll, not to the scroll's left bound.
  if (held == nullptr || !held->pan_camera(tutorial_mgr::instance().cinema_intro_camera_pos_x(), MOVE_LEFT_TIME))
    return 0;
  set_step(MOVE_LEFT, MOVE_LEFT_TIME);
  return 1;
}

// --- READY --------------------------------------------------------------------------

void state_ready::enter(scene_story_cinema_intro*) {
  time_ = 0.0f;
  did_next_scene_ = false;
  // The cards are made before the two refresh events, so that listeners find the hand already
  // dealt.
  make_card();
  game_event_mgr& hub = game_event_mgr::instance();
  hub.dispatch_skill_control_refresh();
  hub.dispatch_joker_control_refresh();
}

void state_ready::execute(scene_story_cinema_intro* in_scene, float) {
  if (in_scene == nullptr || did_next_scene_) return;
  time_ += unscaled_time();
  if (time_ < TOTAL_TIME) return;
  // Set before the change, so that a further execute cannot ask for BATTLE twice.
  did_next_scene_ = true;
  in_scene->change_state(enums::BATTLE, enums::READY);
}

int state_ready::make_card() {
  ns_team::team_base* mine = side(team_enum::MY_TEAM);
  return mine != nullptr && mine->make_cards() ? 1 : 0;
}

// --- BATTLE -------------------------------------------------------------------------

namespace {
// Battle times in the order of fire's cases: the position here is the case number there. They must
// ascend, because only the next one is compared with the clock.
constexpr float THRESHOLDS[] = {state_battle::TIME_FIELD_FALL, state_battle::TIME_CINEMA_INTRO_2,
                                state_battle::TIME_CINEMA_INTRO_3, state_battle::TIME_MY_MONSTER_DEAD,
                                state_battle::TIME_CINEMA_INTRO_4};
constexpr int32_t THRESHOLD_COUNT = static_cast<int32_t>(std::size(THRESHOLDS));
}  // namespace

void state_battle::enter(scene_story_cinema_intro* in_scene) {
  if (in_scene == nullptr || in_scene->controller() == nullptr) return;
  time_ = prev_time_ = 0.0f;
  next_threshold_ = 0;
  game_info_mgr& info = game_info_mgr::instance();
  info.game_speed_reset_tuto();
  info.battle_start();
  // Both sides start before the first talk, so the talk opens on a running battle.
  if (ns_team::util_team_base* mine = util_team(team_enum::MY_TEAM)) mine->battle_start();
  if (ns_team::util_team_base* enemy = util_team(team_enum::ENEMY_TEAM)) enemy->battle_start();
  tutorial_mgr::instance().start(tutorial_enum::STORY_CINEMA_INTRO_1, true);
}

void state_battle::execute(scene_story_cinema_intro* in_scene, float in_time_elapsed) {
  if (in_scene == nullptr) return;
  in_scene->update_game(in_time_elapsed, true);
  // The game is updated even while paused, but the script's clock is not, so pauses do not bring
  // the thresholds nearer.
  if (game_info_mgr::instance().is_pause_but_time_passed()) return;
  prev_time_ = time_;
  time_ += in_time_elapsed;
  // At most one threshold fires per frame; if a long frame passes two, the second follows on the
  // next unpaused frame. The index advances before fire runs, so none fires twice.
  if (next_threshold_ < THRESHOLD_COUNT && time_ >= THRESHOLDS[next_threshold_]) fire(next_threshold_++);
}

void state_battle::fire(int32_t in_threshold) {
  tutorial_mgr& tutorials = tutorial_mgr::instance();
  switch (in_threshold) {
    case 0:
      // The stronger or weaker shake replaces the one running since the field woke, and then the
      // piece falls.
      tutorials.dispatch_field_shake(FIELD_SHAKE);
      tutorials.dispatch_field_fall(FIELD_FALL_PIECE);
      return;
    case 1:
      if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance())
        sound->play_effect(ns_sound::sound_enum::effect_type::EARCHQUAKE_SHORT, EARTHQUAKE_VOLUME, false);
      tutorials.start(tutorial_enum::STORY_CINEMA_INTRO_2, true);
      return;
    case 2: tutorials.start(tutorial_enum::STORY_CINEMA_INTRO_3, true); return;
    case 3: my_monster_dead(); return;
    case 4: tutorials.start(tutorial_enum::STORY_CINEMA_INTRO_4, true); return;
    default: return;
  }
}

// Closes the battle_start made in enter, however the battle is left.
void state_battle::exit(scene_story_cinema_intro*) { game_info_mgr::instance().battle_end(); }

int state_battle::my_monster_dead() {
  const ns_team::util_team_base* util = util_team(team_enum::MY_TEAM);
  if (util == nullptr) return 0;
  // A local copy of the list, so deaths during the loop cannot change what is being walked.
  const std::vector<ns_unit::unit*> living = util->get_unit_list(nullptr, false, nullptr, -1.0f, false);
  if (living.empty()) return 0;
  for (ns_unit::unit* each : living)
    if (each != nullptr && each->unit_type() == ns_unit::unit_enum::MONSTER) each->dead(false, false, false);
  return 1;
}

}  // namespace ns_scene_story_cinema_intro
