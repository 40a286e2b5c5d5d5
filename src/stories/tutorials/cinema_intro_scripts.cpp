/*
 * Plays four staged talks around the intro battle, each one a constant table of numbered rows
 * handed to tuto_type_story_table, plus a before_row override that adds side effects at certain
 * row numbers. Table and override are tied only by those numbers, so they must change together.
 * The scripts hold no state of their own: units are looked up again through battle_mgr, while
 * camera, field and crystal are driven by dispatches through the manager singletons. Static
 * helpers act on the units and report 1 or 0, and the last function ties each class to its
 * tutorial id.
 */
#include "stories/tutorials/cinema_intro_scripts.h"

#include <algorithm>
#include <any>
#include <array>
#include <cmath>
#include <memory>

#include "battle/sides/team_base.h"
#include "combat/effect_mgr.h"
#include "combat/particle_mgr.h"
#include "engine/tween.h"
#include "frame/battle_mgr.h"
#include "frame/frame_types.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/loading_mgr.h"
#include "frame/logic_enums.h"
#include "frame/round_half_even.h"
#include "heroes/hero_mgr.h"
#include "items/battle_card.h"
#include "items/battle_card_list.h"
#include "items/card_mgr.h"
#include "ui/camera_mgr.h"
#include "ui/tuto_type_factory.h"
#include "ui/tutorial_mgr.h"
#include "units/unit.h"

namespace ns_tutorial {

namespace {

using hero = ns_unit::hero::hero_enum;
using state = tutorial_enum::state;
using ns_team::team_enum;
constexpr auto L = tutorial_enum::LEFT;
constexpr auto R = tutorial_enum::RIGHT;
constexpr speaker LENA = hero_speaker(hero::LENA);
constexpr speaker ALICE = hero_speaker(hero::ALICE);
constexpr speaker ELENA = hero_speaker(hero::ELENA);
constexpr speaker PRING = hero_speaker(hero::PRING);
constexpr speaker TIRN = hero_speaker(hero::TIRN);
constexpr speaker DNISS = hero_speaker(hero::DNISS);
constexpr float BUBBLE_DELAY = 0.5f;
constexpr float FIND_DELAY = 0.3f;
constexpr float SUMMON_DELAY = 0.5f;
constexpr float CAMERA_DELAY = 2.5f;
constexpr float HIDE_DELAY = 0.1f;
// Goes out unchanged as the camera's x when the second talk opens; nothing in these scripts limits
// it to the width of the field.
constexpr float RIGHT_END_X = 9999.0f;
// Taken to either side of cinema_intro_camera_pos_x(). With a position of 10, the third talk moves
// the camera to 12 for the crystal and back to 8, and the second talk also ends at 8.
constexpr float CAMERA_OFFSET = 2.0f;

// Rows 15 to 18, 20 to 23 and 25 to 28 are three rounds of the same shape: a short wait in which
// before_row clears a cooldown, the find, the show, then a busy row while the skill or card plays
// out. Inserting a row shifts all later numbers, and the cases in before_row have to shift with
// them.
constexpr std::array INTRO_1{
    open_row(),
    talk_row(1, "TUTO_CINEMA_INTRO1_TALK_1", PRING, L),
    talk_row(2, "TUTO_CINEMA_INTRO1_TALK_2", DNISS, R),
    talk_row(3, "TUTO_CINEMA_INTRO1_TALK_3", ALICE, L),
    talk_row(4, "TUTO_CINEMA_INTRO1_TALK_4", TIRN, R),
    talk_row(5, "TUTO_CINEMA_INTRO1_TALK_5", ELENA, L),
    talk_row(6, "TUTO_CINEMA_INTRO1_TALK_6", TIRN, R),
    talk_row(7, "TUTO_CINEMA_INTRO1_TALK_7", ELENA, L),
    talk_row(8, "TUTO_CINEMA_INTRO1_TALK_8", LENA, R),
    talk_row(9, "TUTO_CINEMA_INTRO1_TALK_9", LENA, R),
    timed_row(10, BUBBLE_DELAY),  // BUBBLE_MSG
    talk_row(11, "TUTO_CINEMA_INTRO1_TALK_10", PRING, L),
    talk_row(12, "TUTO_CINEMA_INTRO1_TALK_11", ALICE, R),
    timed_row(13, BUBBLE_DELAY),  // UI_SHOW
    talk_row(14, "TUTO_CINEMA_INTRO1_TALK_12", LENA, L),
    timed_row(15, FIND_DELAY),  // FIND_HERO_BTN1
    find_row(16, state::FIND_HERO_SKILL_BTN, hero::LENA),
    kind_row(17, step_kind::SHOW),
    busy_row(18, SUMMON_DELAY),
    talk_row(19, "TUTO_CINEMA_INTRO1_TALK_13", ELENA, R),
    timed_row(20, FIND_DELAY),  // FIND_HERO_BTN2
    find_row(21, state::FIND_HERO_SKILL_BTN, hero::ELENA),
    kind_row(22, step_kind::SHOW),
    busy_row(23, SUMMON_DELAY),
    talk_row(24, "TUTO_CINEMA_INTRO1_TALK_14", TIRN, L),
    timed_row(25, FIND_DELAY),  // FIND_CARD_BTN1
    find_row(26, state::FIND_CARD_INGAME, tuto_type_cinema_intro_1::CARD_SLOT_INDEX),
    kind_row(27, step_kind::SHOW),
    busy_row(28, SUMMON_DELAY),
};

// Rows 0 and 4 wait CAMERA_DELAY (2.5) while the camera move they start takes MOVE_CAMERA_TIME
// (2.0), so the next talk opens about half a second after the camera has arrived.
constexpr std::array INTRO_2{
    open_row(CAMERA_DELAY),
    talk_row(1, "TUTO_CINEMA_INTRO2_TALK_1", PRING, L),
    timed_row(2, BUBBLE_DELAY),  // SHAKE
    talk_row(3, "TUTO_CINEMA_INTRO2_TALK_2", ALICE, R),
    timed_row(4, CAMERA_DELAY),  // CAMERA_RETURN
    talk_row(5, "TUTO_CINEMA_INTRO2_TALK_3", ELENA, L),
};

// Rows 10 to 15 and row 17 each hide one hero, seven in all, with a talk between the sixth and the
// seventh. The hero is worked out from the row number, so these rows must stay in one run.
constexpr std::array INTRO_3{
    open_row(),
    talk_row(1, "TUTO_CINEMA_INTRO3_TALK_1", DNISS, L),
    timed_row(2, CAMERA_DELAY),  // CAMERA_MOVE_TO_CRYSTAL
    timed_row(3, 1.5f),          // CRYSTAL_SHOW
    talk_row(4, "TUTO_CINEMA_INTRO3_TALK_2", DNISS, L),
    timed_row(5, BUBBLE_DELAY),  // BUBBLE_MSG
    talk_row(6, "TUTO_CINEMA_INTRO3_TALK_3", ALICE, R),
    talk_row(7, "TUTO_CINEMA_INTRO3_TALK_4", PRING, L),
    talk_row(8, "TUTO_CINEMA_INTRO3_TALK_5", ELENA, R),
    timed_row(9, 1.0f),  // MOVE_TO_CRYSTAL
    timed_row(10, HIDE_DELAY),
    timed_row(11, HIDE_DELAY),
    timed_row(12, HIDE_DELAY),
    timed_row(13, HIDE_DELAY),
    timed_row(14, HIDE_DELAY),
    timed_row(15, HIDE_DELAY),
    talk_row(16, "TUTO_CINEMA_INTRO3_TALK_6", TIRN, L),
    timed_row(17, HIDE_DELAY),   // HIDE_MY_TEAM_7
    timed_row(18, BUBBLE_DELAY), // CRYSTAL_HIDE
    timed_row(19, HIDE_DELAY),   // CAMERA_RETURN
};

// Rows 2 and 3 share one text key; what differs is their time and what before_row does ahead of
// them.
constexpr std::array INTRO_4{
    open_row(0.5f),
    timed_row(1, 4.0f),  // FIELD_FALL
    msg_row(2, "TUTO_CINEMA_INTRO4_MSG_1", 2.0f),
    msg_row(3, "TUTO_CINEMA_INTRO4_MSG_1", 3.0f),  // HIDE
};

// May be null, and both lookups below test for that before using it.
ns_team::util_team_abstract* my_util() { return battle_mgr::instance().get_util_team(team_enum::MY_TEAM); }

// Accepts null and answers false, which lets the loops below use it as their null test before they
// touch the unit.
bool is_hero(const ns_unit::unit* in_unit) { return in_unit != nullptr && in_unit->unit_type() == ns_unit::unit_enum::HERO; }

// Does not test its unit: callers pass one that is_hero or a null test has already let through.
void face(ns_unit::unit* in_unit, ns_unit::unit_enum::dir in_dir) { in_unit->set_dir(in_dir, false); }

}  // namespace

// --- shared --------------------------------------------------------------------------

std::vector<ns_unit::unit*> my_living_units() {
  const ns_team::util_team_abstract* util = my_util();
  return util != nullptr ? util->get_unit_list(nullptr, false, nullptr, -1.0f, false) : std::vector<ns_unit::unit*>{};
}

ns_unit::unit* find_my_hero(int32_t in_hero_index) {
  const ns_team::util_team_abstract* util = my_util();
  return util != nullptr ? util->get_unit_using_type(ns_unit::unit_enum::HERO, in_hero_index, -1) : nullptr;
}

// The result tells whether there were units, not whether a bubble appeared: with a single unit
// that is also the excepted one, no bubble is shown and the result is still 1. Index 0 is a real
// exception, so "nobody" has to be negative.
int show_bubble_over_my_units(int32_t in_except_unit_index, bool in_only_heroes) {
  const std::vector<ns_unit::unit*> units = my_living_units();
  if (units.empty()) return 0;
  for (ns_unit::unit* each : units) {
    if (each == nullptr || (in_only_heroes && !is_hero(each))) continue;
    if (in_except_unit_index >= 0 && each->index() == in_except_unit_index) continue;
    ns_effect::effect_mgr::instance().show_bubble_msg(each);
  }
  return 1;
}

bool dispatch_move_camera(float in_x, float in_time) {
  // The receiver gets x first and the time second, both held as float; std::any_cast matches the
  // exact type, so passing a double or an int here would make a cast to float fail.
  auto list = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_x, in_time});
  return tutorial_mgr::instance().dispatch_state_change(state::MOVE_CAMERA, logic::enums::obj_list(list));
}

// --- 1 ---------------------------------------------------------------------------------

tuto_type_cinema_intro_1::tuto_type_cinema_intro_1() : tuto_type_story_table(tutorial_enum::STORY_CINEMA_INTRO_1, INTRO_1) {}

// Step 0 takes skills out of automatic control so that the player has to press the buttons
// himself; end() is the counterpart that gives control back. The steps that need a hero or a card
// return false when it cannot be found, the others return true.
bool tuto_type_cinema_intro_1::before_row(int32_t in_step, const std::any&) {
  switch (in_step) {
    case 0: game_info_mgr::instance().set_is_skill_control_auto(false); return true;
    case 10: show_bubble_msg(hero::LENA); return true;
    case 13: {
      game_event_mgr& hub = game_event_mgr::instance();
      hub.dispatch_stage_text_visible(true);
      hub.dispatch_game_state_set(game_enum::BATTLE);
      return true;
    }
    case 15:
    case 20: {
      // Must name the same heroes as the find rows that follow: 15 clears LENA for row 16, and 20
      // clears ELENA for row 21. Otherwise the player could be led to a button that is still
      // cooling down.
      ns_unit::unit* speaker_hero = find_hero(in_step == 15 ? hero::LENA : hero::ELENA);
      if (speaker_hero == nullptr) return false;
      reset_skill_cooltime(speaker_hero);
      return true;
    }
    case 25: {
      // Uses the same slot constant as find row 26, so the card made ready is the one the player
      // is pointed to.
      ns_card::obj::card* first = find_card(CARD_SLOT_INDEX);
      if (first == nullptr) return false;
      reset_card_skill_cooltime(first);
      return true;
    }
    default: return true;
  }
}

// Runs on both ways out, because a skip may come at any row after step 0 switched automatic
// control off.
bool tuto_type_cinema_intro_1::end(bool in_is_skip) {
  game_info_mgr::instance().set_is_skill_control_auto(true);
  return tuto_type_story_table::end(in_is_skip);
}

int tuto_type_cinema_intro_1::show_bubble_msg(int32_t in_except_unit_index) {
  return show_bubble_over_my_units(in_except_unit_index, false);
}

// Clears the cooldown on the unit itself and then announces 0 through hero_mgr for that hero
// index. Both are needed: the first call changes the unit, and only the second one here tells
// others of it.
int tuto_type_cinema_intro_1::reset_skill_cooltime(ns_unit::unit* in_unit) {
  if (in_unit == nullptr) return 0;
  in_unit->remove_cooltime(ns_unit::cooltime_enum::SKILL);
  ns_unit::hero::hero_mgr::instance().dispatch_cooltime_set(team_enum::MY_TEAM,
                                                            static_cast<hero::index>(in_unit->index()), 0);
  return 1;
}

// Each link may be missing, and all of them end in null: dynamic_cast gives null both for a null
// team and for a team that is not a team_base, and a team without a card list stops at the next
// test.
ns_card::obj::card* tuto_type_cinema_intro_1::find_card(int32_t in_slot_index) {
  const auto* mine = dynamic_cast<const ns_team::team_base*>(battle_mgr::instance().my_team());
  const ns_card::obj::card_list* hand = mine != nullptr ? mine->card_list() : nullptr;
  return hand != nullptr ? hand->get_item(in_slot_index) : nullptr;
}

// Asks the card which cooldown type it uses instead of assuming one, then announces 0 under the
// card's inventory index, which is not the slot number find_card takes.
int tuto_type_cinema_intro_1::reset_card_skill_cooltime(ns_card::obj::card* in_card) {
  if (in_card == nullptr) return 0;
  in_card->remove_cooltime(in_card->get_cooltime_type());
  ns_card::card_mgr::instance().dispatch_cooltime_set(in_card->inventory_index(), 0);
  return 1;
}

// --- 2 ---------------------------------------------------------------------------------

tuto_type_cinema_intro_2::tuto_type_cinema_intro_2() : tuto_type_story_table(tutorial_enum::STORY_CINEMA_INTRO_2, INTRO_2) {}

// The long-range heroes turn right together with the camera at step 0 and turn back only at step
// 5, one row after the camera was sent back.
bool tuto_type_cinema_intro_2::before_row(int32_t in_step, const std::any&) {
  switch (in_step) {
    case 0:
      dispatch_move_camera(RIGHT_END_X, MOVE_CAMERA_TIME);
      game_event_mgr::instance().dispatch_game_state_set(game_enum::INTRO);
      see_field(true);
      return true;
    case 2: tutorial_mgr::instance().dispatch_field_shake(0.2f); return true;
    case 4:
      dispatch_move_camera(tutorial_mgr::instance().cinema_intro_camera_pos_x() - CAMERA_OFFSET, MOVE_CAMERA_TIME);
      return true;
    case 5: see_field(false); return true;
    default: return true;
  }
}

// The data pointer is tested before its range type is read, so a hero without data is passed over.
// Bubbles appear only on the turn to the right; turning back is silent.
int tuto_type_cinema_intro_2::see_field(bool in_is_see) {
  const std::vector<ns_unit::unit*> units = my_living_units();
  if (units.empty()) return 0;
  for (ns_unit::unit* each : units) {
    if (!is_hero(each) || each->data() == nullptr || each->data()->range_type() != ns_unit::unit_enum::range_type::LONG)
      continue;
    face(each, in_is_see ? ns_unit::unit_enum::dir::RIGHT : ns_unit::unit_enum::dir::LEFT);
    if (in_is_see) ns_effect::effect_mgr::instance().show_bubble_msg(each);
  }
  return 1;
}

// --- 3 ---------------------------------------------------------------------------------

tuto_type_cinema_intro_3::tuto_type_cinema_intro_3() : tuto_type_story_table(tutorial_enum::STORY_CINEMA_INTRO_3, INTRO_3) {}

// Reads the base camera position afresh on each step, so steps 2 and 19 both measure their offset
// from it and not from where the camera last stood.
bool tuto_type_cinema_intro_3::before_row(int32_t in_step, const std::any&) {
  tutorial_mgr& tutorials = tutorial_mgr::instance();
  const float camera_x = tutorials.cinema_intro_camera_pos_x();
  switch (in_step) {
    case 1: set_dir(hero::DNISS); return true;
    case 2:
      dispatch_move_camera(camera_x + CAMERA_OFFSET, MOVE_CAMERA_TIME);
      // Lasts as long as row 2 itself (CAMERA_DELAY, 2.5), not just the 2.0 of the camera move.
      game_event_mgr::instance().dispatch_blink(ns_frame::color{0.0f, 0.0f, 0.0f, 1.0f}, CAMERA_DELAY, 0.0f, 1.0f);
      return true;
    case 3:
      tutorials.dispatch_state_change(state::CRYSTAL_SHOW, {});
      show_bubble_msg(hero::DNISS);
      return true;
    case 5: see_field(hero::DNISS); return true;
    case 9: move_to_crystal(); return true;
    case 17: hide_my_team(0); return true;
    case 18: tutorials.dispatch_state_change(state::CRYSTAL_HIDE, {}); return true;
    case 19: dispatch_move_camera(camera_x - CAMERA_OFFSET, MOVE_CAMERA_TIME); return true;
    default:
      // Row 10 gives index 1 and row 15 gives index 6; index 0 is left for row 17. Row 16, the
      // talk in between, falls through here without hiding anybody.
      if (in_step >= 10 && in_step <= 15) hide_my_team(in_step - 9);
      return true;
  }
}

int tuto_type_cinema_intro_3::set_dir(int32_t in_hero_index) {
  ns_unit::unit* found = find_my_hero(in_hero_index);
  if (found == nullptr) return 0;
  face(found, ns_unit::unit_enum::dir::RIGHT);
  return 1;
}

// A negative index means every hero of my side. For a single hero the result also depends on what
// show_bubble_msg returns, which the group path does not look at.
int tuto_type_cinema_intro_3::show_bubble_msg(int32_t in_hero_index) {
  if (in_hero_index < 0) return show_bubble_over_my_units(-1, true);
  ns_unit::unit* found = find_my_hero(in_hero_index);
  return found != nullptr && ns_effect::effect_mgr::instance().show_bubble_msg(found) ? 1 : 0;
}

// Step 5 leaves DNISS out because that hero was already turned at step 1 and given a bubble at
// step 3.
int tuto_type_cinema_intro_3::see_field(int32_t in_except_hero_index) {
  const std::vector<ns_unit::unit*> units = my_living_units();
  if (units.empty()) return 0;
  for (ns_unit::unit* each : units) {
    if (!is_hero(each) || (in_except_hero_index >= 0 && each->index() == in_except_hero_index)) continue;
    face(each, ns_unit::unit_enum::dir::RIGHT);
    ns_effect::effect_mgr::instance().show_bubble_msg(each);
  }
  return 1;
}

// The rounded distance is used directly as seconds. From (8.0, -0.5) the offset 2.5 rounds to the
// even 2, so the walk takes 2 s. Beyond 3 units the time stays at WALK_MAX and the hero moves
// faster instead; the lower bound keeps a hero already at the crystal from getting a tween of zero
// length.
float tuto_type_cinema_intro_3::walk_time(float in_x, float in_y) {
  const float dx = number_round::round_half_even(CRYSTAL_X - in_x);
  const float dy = number_round::round_half_even(CRYSTAL_Y - in_y);
  const float distance = std::fabs(number_round::round_half_even(std::sqrt(dx * dx + dy * dy)));
  return std::clamp(distance, WALK_MIN, WALK_MAX);
}

// Moves the unit's owner object, so a hero without one is skipped. Each hero gets his own
// duration, hence they need not arrive together. The result is 1 once at least one walk has
// started.
int tuto_type_cinema_intro_3::move_to_crystal() {
  const std::vector<ns_unit::unit*> units = my_living_units();
  int moved = 0;
  for (ns_unit::unit* each : units) {
    if (!is_hero(each) || each->owner() == nullptr) continue;
    face(each, ns_unit::unit_enum::dir::RIGHT);
    const engine::vec3 at = each->owner()->position();
    engine::tween_params walk;
    walk.duration = walk_time(at.x, at.y);
    engine::tween_move(each->owner(), {CRYSTAL_X, CRYSTAL_Y, 0.0f}, walk);
    ++moved;
  }
  return moved > 0 ? 1 : 0;
}

// Hides at most one hero per call, which is why the table spends a row on each. When
// get_hero_index gives -1, the index test is dropped and the first hero in the list is taken.
int tuto_type_cinema_intro_3::hide_my_team(int32_t in_index) {
  const int32_t wanted = get_hero_index(in_index);
  for (ns_unit::unit* each : my_living_units()) {
    if (!is_hero(each) || (wanted >= 0 && each->index() != wanted)) continue;
    each->hide(false);
    ns_particle::particle_mgr::instance().show_particle_appear(each);
    return 1;
  }
  return 0;
}

// The range test comes before the cast to size_t, since a negative index would turn into a huge
// one.
int32_t tuto_type_cinema_intro_3::get_hero_index(int32_t in_index) {
  constexpr auto& heroes = hero::CINEMA_INTRO_HERO_ARR;
  if (in_index < 0 || in_index >= static_cast<int32_t>(std::size(heroes))) return -1;
  return heroes[static_cast<size_t>(in_index)];
}

// --- 4 ---------------------------------------------------------------------------------

tuto_type_cinema_intro_4::tuto_type_cinema_intro_4() : tuto_type_story_table(tutorial_enum::STORY_CINEMA_INTRO_4, INTRO_4) {}

bool tuto_type_cinema_intro_4::before_row(int32_t in_step, const std::any&) {
  switch (in_step) {
    case 1:
      tutorial_mgr::instance().dispatch_field_fall(-1);
      // The shake time of 10.0 is longer than the 4.0 + 2.0 + 3.0 = 9.0 given to rows 1 to 3, so
      // by these numbers it does not stop before the table runs out.
      ns_camera::camera_mgr::instance().shake(CAMERA_SHAKE, CAMERA_SHAKE_TIME);
      return true;
    case 2: game_event_mgr::instance().dispatch_stage_text_visible(false); return true;
    // The transition takes 2.0 and row 3 is given 3.0, so it can finish before the script ends and
    // the scene changes.
    case 3: loading_mgr::instance().show_transition_tween(TRANSITION_TIME); return true;
    default: return true;
  }
}

// The scene change is dispatched before the base class ends the tutorial; a skip goes straight to
// the base.
bool tuto_type_cinema_intro_4::end(bool in_is_skip) {
  if (!in_is_skip) game_event_mgr::instance().dispatch_scene_change();
  return tuto_type_story_table::end(in_is_skip);
}

// Each id here has to be the one the class passes to its base in the constructor, or a script
// would be registered under one tutorial and run as another.
void register_cinema_intro_scripts() {
  tuto_type_factory::set_script<tuto_type_cinema_intro_1>(tutorial_enum::STORY_CINEMA_INTRO_1);
  tuto_type_factory::set_script<tuto_type_cinema_intro_2>(tutorial_enum::STORY_CINEMA_INTRO_2);
  tuto_type_factory::set_script<tuto_type_cinema_intro_3>(tutorial_enum::STORY_CINEMA_INTRO_3);
  tuto_type_factory::set_script<tuto_type_cinema_intro_4>(tutorial_enum::STORY_CINEMA_INTRO_4);
}

}  // namespace ns_tutorial
