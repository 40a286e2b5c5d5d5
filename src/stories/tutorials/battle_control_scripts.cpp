/*
 * Defines seven battle tutorials as constant step tables, each paired with a class for what its
 * table cannot express. Setup work hangs on step 0 through before_row, where the derived classes
 * act first and then pass on to the battle table. Only the hero skill tutorial keeps state: the
 * unit found at step 0 supplies the button index at step 2 and is forgotten at the end. The
 * registration at the bottom ties each class to its tutorial number.
 */
#include "stories/tutorials/battle_control_scripts.h"

#include <array>

#include "abilities/tactics_enum.h"
#include "frame/battle_enums.h"
#include "frame/battle_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/team_abstract.h"
#include "heroes/hero_mgr.h"
#include "ui/tuto_type_factory.h"
#include "units/unit.h"

namespace ns_tutorial {

namespace {

using hero = ns_unit::hero::hero_enum;
using state = tutorial_enum::state;
using tactics = ns_tactics::tactics_enum;

// A row's first argument equals its position in the array, with the opening row as 0. Keep this
// when inserting rows: set_step below tests for steps 1 and 2 by number.
constexpr std::array HERO_SKILL{
    open_row(),
    guide_row(1, "TUTO_HERO_SKILL_TALK_1"),
    kind_row(2, step_kind::FIND),  // FIND_HERO_BTN: the hero is known only when the step runs
    show_row(3),
};

constexpr std::array SKILL_AUTO{
    open_row(),
    guide_row(1, "TUTO_SKILL_AUTO_TALK_1"),
    find_row(2, state::FIND_SKILL_CONTROL_BTN), show_row(3),
};

// Two find-and-show pairs with a wait between them: the x3 button is searched for only after the
// step in which the speed popup comes up.
constexpr std::array GAME_SPEED{
    open_row(),
    guide_row(1, "TUTO_GAME_SPEED_TALK_1"),
    find_row(2, state::FIND_SPEED_CHANGE_BTN), show_row(3),
    wait_row(4),  // SHOW_GAME_SPEED_POPUP_ING
    find_row(5, state::FIND_SPEED_X3_BTN), show_row(6),
};

constexpr std::array DEFENSE_MODE{
    open_row(),
    guide_row(1, "TUTO_DEFENSE_MODE_TALK_1"),
    guide_row(2, "TUTO_DEFENSE_MODE_TALK_2"),
};

constexpr std::array OFFENSE_MODE{
    open_row(),
    guide_row(1, "TUTO_OFFENSE_MODE_TALK_1"),
    guide_row(2, "TUTO_OFFENSE_MODE_TALK_2"),
};

// The extra argument of row 5 picks one rule among the sub buttons; row 3 needs none because it
// looks for the main button.
constexpr std::array TACTICS_ALL_MOVE{
    open_row(),
    guide_row(1, "TUTO_TACTICS_ALL_MOVE_TALK_1"),
    guide_row(2, "TUTO_TACTICS_ALL_MOVE_TALK_2"),
    find_row(3, state::FIND_TACTICS_MOVE_BTN), show_row(4),
    find_row(5, state::FIND_TACTICS_MOVE_SUB_BTN, tactics::all_move_holder::DEFENSE_LINE_OVER), show_row(6),
};

constexpr std::array TACTICS_ALL_ATTACK{
    open_row(),
    guide_row(1, "TUTO_TACTICS_ALL_ATTACK_TALK_1"),
    find_row(2, state::FIND_TACTICS_ATTACK_BTN), show_row(3),
    find_row(4, state::FIND_TACTICS_ATTACK_SUB_BTN, tactics::all_attack_holder::ATTACK_BLACK_BALL), show_row(5),
};

void skill_auto_off() { game_info_mgr::instance().set_is_skill_control_auto(false); }

}  // namespace

// Returning true lets the step go on; no other step raises the click, so selectors opened later in
// the script stay open.
bool tuto_type_battle_table::before_row(int32_t in_step, const std::any&) {
  if (in_step == 0) click_bg();
  return true;
}

// --- HERO_SKILL ------------------------------------------------------------------------

tuto_type_hero_skill::tuto_type_hero_skill() : tuto_type_battle_table(tutorial_enum::HERO_SKILL, HERO_SKILL) {}

// Handles two cases itself, the intro's step 1 and the search in step 2, and leaves the other
// steps to the table.
bool tuto_type_hero_skill::set_step(int32_t in_step, const std::any& in_data) {
  // The intro cinema has its own talk: the line is passed over.
  if (in_step == 1 && ns_scene::scene_mgr::instance() != nullptr &&
      ns_scene::scene_mgr::instance()->current_origin_scene_index() == ns_scene::scene_enum::STORY_CINEMA_INTRO) {
    // The mask is still put up although the line is not spoken, and the script moves on after the
    // opening delay.
    set_full_mask(*this);
    return next_step(OPEN_DELAY);
  }
  // The constant table cannot hold the hero's index, so it is read here from the unit found at
  // step 0.
  if (in_step == 2) return set_find(*this, state::FIND_HERO_SKILL_BTN, get_hero_index());
  return tuto_type_battle_table::set_step(in_step, in_data);
}

// The hero is looked up first because the cooldown reset needs unit_. Without a hero this returns
// false before the automatic skill setting or the selectors are touched.
bool tuto_type_hero_skill::before_row(int32_t in_step, const std::any& in_data) {
  if (in_step != 0) return true;
  if (!find_hero()) return false;
  reset_skill_cooltime();
  skill_auto_off();
  return tuto_type_battle_table::before_row(in_step, in_data);
}

bool tuto_type_hero_skill::end(bool in_is_skip) {
  const bool ended = tuto_type_battle_table::end(in_is_skip);
  // The pointer is not owned, so it is dropped once the base has ended, whatever the base
  // returned.
  unit_ = nullptr;
  return ended;
}

// A TIRN who is present but cannot act counts as not found, so the second search may settle on
// another hero.
bool tuto_type_hero_skill::find_hero() {
  unit_ = find_hero_internal(hero::TIRN);
  if (unit_ == nullptr) unit_ = find_hero_internal(-1);
  return unit_ != nullptr;
}

ns_unit::unit* tuto_type_hero_skill::find_hero_internal(int32_t in_hero_index) {
  const ns_team::util_team_abstract* util = battle_mgr::instance().get_util_team(ns_team::team_enum::MY_TEAM);
  if (util == nullptr) return nullptr;
  for (ns_unit::unit* each : util->get_unit_list(nullptr, false, nullptr, -1.0f, false)) {
    if (each == nullptr || each->unit_type() != ns_unit::unit_enum::HERO) continue;
    // A negative index matches any hero, while 0 is a real index and does filter.
    if (in_hero_index >= 0 && each->index() != in_hero_index) continue;
    if (each->is_action_enable_state()) return each;
  }
  return nullptr;
}

int tuto_type_hero_skill::reset_skill_cooltime() {
  if (unit_ == nullptr) return 0;
  unit_->remove_cooltime(ns_unit::cooltime_enum::SKILL);
  // The unit's cooldown and the button's display are separate, so the display is told about the
  // new value of 0 as well.
  ns_unit::hero::hero_mgr::instance().dispatch_cooltime_set(ns_team::team_enum::MY_TEAM,
                                                            static_cast<hero::index>(unit_->index()), 0);
  return 1;
}

int32_t tuto_type_hero_skill::get_hero_index() const { return unit_ != nullptr ? unit_->index() : -1; }

// --- SKILL_AUTO, GAME_SPEED_NEW ---------------------------------------------------------------

tuto_type_skill_auto::tuto_type_skill_auto() : tuto_type_battle_table(tutorial_enum::SKILL_AUTO, SKILL_AUTO) {}

// Automatic use is switched off first, so the tutorial starts from the manual setting whatever the
// player had chosen.
bool tuto_type_skill_auto::before_row(int32_t in_step, const std::any& in_data) {
  if (in_step == 0) skill_auto_off();
  return tuto_type_battle_table::before_row(in_step, in_data);
}

tuto_type_game_speed::tuto_type_game_speed() : tuto_type_battle_table(tutorial_enum::GAME_SPEED_NEW, GAME_SPEED) {}

// The speed is reset before the script opens, so the buttons are explained from a known starting
// speed.
bool tuto_type_game_speed::before_row(int32_t in_step, const std::any& in_data) {
  if (in_step == 0) game_info_mgr::instance().game_speed_reset_tuto();
  return tuto_type_battle_table::before_row(in_step, in_data);
}

// --- the stage types and the side's rules ------------------------------------------------------

tuto_type_defense_mode::tuto_type_defense_mode()
    : tuto_type_abstract_table(tutorial_enum::DEFENSE_MODE, DEFENSE_MODE) {}

tuto_type_offense_mode::tuto_type_offense_mode()
    : tuto_type_abstract_table(tutorial_enum::OFFENSE_MODE, OFFENSE_MODE) {}

tuto_type_tactics_all_move::tuto_type_tactics_all_move()
    : tuto_type_battle_table(tutorial_enum::TACTICS_ALL_MOVE, TACTICS_ALL_MOVE) {}

tuto_type_tactics_all_attack::tuto_type_tactics_all_attack()
    : tuto_type_battle_table(tutorial_enum::TACTICS_ALL_ATTACK, TACTICS_ALL_ATTACK) {}

// The number given here must match the one the class passes to its base constructor, so change
// both together.
void register_battle_control_scripts() {
  tuto_type_factory::set_script<tuto_type_hero_skill>(tutorial_enum::HERO_SKILL);
  tuto_type_factory::set_script<tuto_type_skill_auto>(tutorial_enum::SKILL_AUTO);
  tuto_type_factory::set_script<tuto_type_game_speed>(tutorial_enum::GAME_SPEED_NEW);
  tuto_type_factory::set_script<tuto_type_defense_mode>(tutorial_enum::DEFENSE_MODE);
  tuto_type_factory::set_script<tuto_type_offense_mode>(tutorial_enum::OFFENSE_MODE);
  tuto_type_factory::set_script<tuto_type_tactics_all_move>(tutorial_enum::TACTICS_ALL_MOVE);
  tuto_type_factory::set_script<tuto_type_tactics_all_attack>(tutorial_enum::TACTICS_ALL_ATTACK);
}

}  // namespace ns_tutorial
