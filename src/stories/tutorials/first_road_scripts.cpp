/*
 * Scripts the first steps outside battle: a map intro, then guided hero picking, soldier buying,
 * party setup, the battle button and the next-stage button. Each class gives its base a constant
 * table of rows, and before_row adds what a row cannot hold, such as granting picks or gold,
 * resetting managers or reading a value known only at run time. Rows and cases are matched by
 * number alone. Map and tutorial effects go out through change() and map_to_first_stage(), while
 * purchases and popups go through their own managers.
 */
#include "stories/tutorials/first_road_scripts.h"

#include <any>
#include <array>
#include <memory>

#include "engine/vec.h"
#include "frame/battle_enums.h"
#include "frame/game_event_mgr.h"
#include "frame/logic_enums.h"
#include "frame/sound_mgr.h"
#include "goods/counted_stores.h"
#include "goods/user_info_mgr.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_local_data.h"
#include "parties/party_info_mgr.h"
#include "ui/popup_enum.h"
#include "ui/popup_mgr.h"
#include "ui/tuto_type_factory.h"
#include "ui/tutorial_mgr.h"
#include "world_map/map_mgr.h"

namespace ns_tutorial {

namespace {

using hero = ns_unit::hero::hero_enum;
using state = tutorial_enum::state;
constexpr auto L = tutorial_enum::LEFT;
constexpr auto R = tutorial_enum::RIGHT;
constexpr speaker LENA = hero_speaker(hero::LENA);
constexpr speaker ALICE = hero_speaker(hero::ALICE);
constexpr speaker ELENA = hero_speaker(hero::ELENA);
constexpr speaker PRING = hero_speaker(hero::PRING);
constexpr speaker TIRN = hero_speaker(hero::TIRN);
constexpr speaker DNISS = hero_speaker(hero::DNISS);
// Serves both as the map's target and as the value of the FIND_STAGE row, so the stage the player
// is sent to is the one the map was moved to.
constexpr int32_t FIRST_STAGE = 0;
constexpr int32_t WORLD_MUSIC_2 = 1;
constexpr float RESULT_DELAY = 0.5f;
// Used for row 40 and for the map move it starts, so the talk in row 41 waits until the map is
// back.
constexpr float MAP_RETURN_TIME = 3.0f;
constexpr float STAGE_MASK_TIME = 1.0f;
constexpr int32_t NORMAL_FREE_PICK_LIST = 2;  // ns_pick_shop::pick_hero::list::TYPE NORMAL_FREE
// One constant for the buy button in row 9 and for the price looked up in gold_add, so the gold
// given matches the soldier the player is told to buy.
constexpr int32_t INFANTRY = 0;

// 0 start; 1 crystal 0; 2..8 the seven units; 9..21 talks 1..13; six rounds of
// find, camera and crystal from 22; 40 back to stage 0; 41..46 talks 14..19; 47 stages.
constexpr std::array MAP_INTRO{
    open_row(1.0f),
    timed_row(1, 0.1f),
    timed_row(2, 0.1f), timed_row(3, 0.1f), timed_row(4, 0.1f), timed_row(5, 0.1f), timed_row(6, 0.1f),
    timed_row(7, 0.1f), timed_row(8, 1.0f),
    talk_row(9, "TUTO_MAP_INTRO_TALK_1", ALICE, L),
    talk_row(10, "TUTO_MAP_INTRO_TALK_2", DNISS, R),
    talk_row(11, "TUTO_MAP_INTRO_TALK_3", ELENA, L),
    talk_row(12, "TUTO_MAP_INTRO_TALK_4", DNISS, R),
    talk_row(13, "TUTO_MAP_INTRO_TALK_5", PRING, L),
    talk_row(14, "TUTO_MAP_INTRO_TALK_6", ALICE, R),
    talk_row(15, "TUTO_MAP_INTRO_TALK_7", DNISS, L),
    talk_row(16, "TUTO_MAP_INTRO_TALK_8", TIRN, R),
    talk_row(17, "TUTO_MAP_INTRO_TALK_9", ELENA, L),
    talk_row(18, "TUTO_MAP_INTRO_TALK_10", ALICE, R),
    talk_row(19, "TUTO_MAP_INTRO_TALK_11", PRING, L),
    talk_row(20, "TUTO_MAP_INTRO_TALK_12", DNISS, R),
    talk_row(21, "TUTO_MAP_INTRO_TALK_13", TIRN, L),
    find_row(22, state::FIND_CRYSTAL_POS, 1), timed_row(23, 1.0f), timed_row(24, 1.0f),
    find_row(25, state::FIND_CRYSTAL_POS, 2), timed_row(26, 1.0f), timed_row(27, 1.0f),
    find_row(28, state::FIND_CRYSTAL_POS, 3), timed_row(29, 1.0f), timed_row(30, 1.0f),
    find_row(31, state::FIND_CRYSTAL_POS, 4), timed_row(32, 1.0f), timed_row(33, 1.0f),
    find_row(34, state::FIND_CRYSTAL_POS, 5), timed_row(35, 1.0f), timed_row(36, 1.0f),
    find_row(37, state::FIND_CRYSTAL_POS, 6), timed_row(38, 1.0f), timed_row(39, 1.5f),
    timed_row(40, MAP_RETURN_TIME),
    talk_row(41, "TUTO_MAP_INTRO_TALK_14", ELENA, L),
    talk_row(42, "TUTO_MAP_INTRO_TALK_15", PRING, R),
    talk_row(43, "TUTO_MAP_INTRO_TALK_16", TIRN, L),
    talk_row(44, "TUTO_MAP_INTRO_TALK_17", TIRN, L),
    talk_row(45, "TUTO_MAP_INTRO_TALK_18", LENA, R),
    talk_row(46, "TUTO_MAP_INTRO_TALK_19", ELENA, L),
    timed_row(47, 1.0f),
};

// Two picks, at rows 7 to 9 and 12 to 14, each ending in a busy row and a short delay before the
// script goes on. The free picks granted at step 0 are there for these.
constexpr std::array HERO_PICK{
    open_row(0.5f),
    talk_row(1, "TUTO_HERO_PICK_TALK_1", ELENA, L),
    find_row(2, state::FIND_HERO_MENU), show_row(3), kind_row(4, step_kind::WAIT),
    find_row(5, state::FIND_HERO_PICK_TAB), show_row(6),
    find_row(7, state::FIND_HERO_PICK_BTN, NORMAL_FREE_PICK_LIST), show_row(8), kind_row(9, step_kind::BUSY),
    timed_row(10, RESULT_DELAY),
    talk_row(11, "TUTO_HERO_PICK_TALK_2", ELENA, L),
    find_row(12, state::FIND_HERO_PICK_AGAIN_BTN), show_row(13), kind_row(14, step_kind::BUSY),
    timed_row(15, RESULT_DELAY),
    find_row(16, state::FIND_PICK_RESULT_CLOSE_BTN), show_row(17),
    find_row(18, state::FIND_MENU_CLOSE_BTN), show_row(19),
};

// The order carries the lesson: gold arrives in row 8 before the buy button is sought in row 9,
// and the purchase has to be done before row 21, which points to the soldier added last.
constexpr std::array SOLDIER_BUY{
    open_row(),
    talk_row(1, "TUTO_SOLDIER_BUY_TALK_1", ELENA, L),
    find_row(2, state::FIND_SOLDIER_MENU), show_row(3), kind_row(4, step_kind::WAIT),
    find_row(5, state::FIND_SOLDIER_NORMAL_BUY_TAB), show_row(6),
    talk_row(7, "TUTO_SOLDIER_BUY_TALK_2", ELENA, L),
    timed_row(8, 1.0f),  // GOLD_ADD
    find_row(9, state::FIND_SOLDIER_BUY_BTN, INFANTRY), show_row(10), kind_row(11, step_kind::BUSY),
    timed_row(12, 1.0f),
    talk_row(13, "TUTO_SOLDIER_BUY_TALK_3", ELENA, L),
    find_row(14, state::FIND_PICK_RESULT_CLOSE_BTN), show_row(15),
    find_row(16, state::FIND_SOLDIER_PARTY_TAB), show_row(17),
    find_row(18, state::FIND_SOLDIER_REPLACE_BTN, 0), show_row(19), kind_row(20, step_kind::WAIT),
    kind_row(21, step_kind::WAIT),  // FIND_REPLACE_SELECT_BTN: its value is read when the step runs
    show_row(22),
    talk_row(23, "TUTO_SOLDIER_BUY_TALK_4", ELENA, L),
    find_row(24, state::FIND_MENU_CLOSE_BTN), show_row(25),
};

// Three rounds of choosing a hero and then an equip button, with the values 5, 2 and 8. Only the
// first round names its hero (TIRN); rows 12 and 16 pass none.
constexpr std::array STAGE_FIRST{
    open_row(),
    talk_row(1, "TUTO_STAGE_FIRST_TALK_1", ELENA, L),
    find_row(2, state::FIND_STAGE, FIRST_STAGE), show_row(3),
    kind_row(4, step_kind::WAIT),  // SHOW_STAGE_SELECT_ING
    talk_row(5, "TUTO_STAGE_FIRST_TALK_2", ELENA, L),
    find_row(6, state::FIND_PARTY_TAB), show_row(7),
    find_row(8, state::FIND_HERO_INVEN, hero::TIRN), show_row(9),
    find_row(10, state::FIND_HERO_EQUIP_BTN, 5), show_row(11),
    find_row(12, state::FIND_HERO_INVEN), show_row(13),
    find_row(14, state::FIND_HERO_EQUIP_BTN, 2), show_row(15),
    find_row(16, state::FIND_HERO_INVEN), show_row(17),
    find_row(18, state::FIND_HERO_EQUIP_BTN, 8), show_row(19),
};

constexpr std::array BATTLE_START{
    open_row(),
    talk_row(1, "TUTO_BATTLE_START_TALK_1", ELENA, L),
    find_row(2, state::FIND_BATTLE_BTN), show_row(3),
};

constexpr std::array NEXT_STAGE{
    open_row(),
    find_row(1, state::FIND_RESULT_NEXT_STAGE_BTN), show_row(2),
};

// The value travels as std::any, so its exact type matters to the receiver: callers pass bool,
// int32_t or float on purpose, and {} where the state carries no value.
void change(state::value in_state, std::any in_value) {
  tutorial_mgr::instance().dispatch_state_change(in_state, std::move(in_value));
}

// A time of 0 is used where the map should simply be at the stage, and a positive one where the
// player should see it travel.
void map_to_first_stage(float in_seconds) { map::map_mgr::instance().dispatch_move_to_stage(FIRST_STAGE, in_seconds); }

}  // namespace

// --- STORY_MAP_INTRO ---------------------------------------------------------------------

tuto_type_map_intro::tuto_type_map_intro() : tuto_type_story_table(tutorial_enum::STORY_MAP_INTRO, MAP_INTRO) {}

// Step 0 sets the scene before anything is shown: zoom and position first, then the intro's
// objects, with the interface and stages switched off. Later steps show things one by one, and
// step 47 brings the stages back. Rows without a case, such as the talks, just return true.
bool tuto_type_map_intro::before_row(int32_t in_step, const std::any& in_data) {
  if (in_step == 0) {
    map::map_mgr::instance().dispatch_zoom_set(ZOOM);
    map_to_first_stage(0.0f);
    change(state::MAP_INTRO_OBJECT_MAKE, {});
    change(state::UI_VISIBLE, false);
    change(state::STAGE_VISIBLE, false);
    // Unlike the other managers used here, this one is handed out as a pointer and may be null;
    // the intro then runs without music.
    if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance())
      sound->play_bgm(ns_sound::sound_enum::group_type::WORLD, WORLD_MUSIC_2, true);
  } else if (in_step == 1) {
    // Written as int32_t{0} so that the any holds the same type as the crystal number sent in the
    // later rounds.
    change(state::CRYSTAL_SHOW, int32_t{0});
  } else if (in_step >= 2 && in_step <= 8) {
    // Rows 2 to 8 become units 0 to 6.
    change(state::UNIT_SHOW, int32_t{in_step - 2});
  } else if (in_step >= 22 && in_step <= 39) {
    // Rounds of three from 22: find the crystal, move the camera there, show it.
    const int32_t round = (in_step - 22) / 3 + 1;
    if ((in_step - 22) % 3 == 1) {
      // The pointer form of any_cast gives null instead of throwing when the data is empty or of
      // another type. The camera then stays where it is and the round still goes on to show its
      // crystal.
      const auto* pos = std::any_cast<engine::vec2>(&in_data);
      if (pos != nullptr) {
        // Here the list starts with a vec2, while the battle scripts send a plain float x under
        // the same state; the time comes second in both.
        auto list = std::make_shared<std::vector<std::any>>(std::vector<std::any>{*pos, MOVE_CAMERA_TIME});
        change(state::MOVE_CAMERA, logic::enums::obj_list(list));
      }
    } else if ((in_step - 22) % 3 == 2) {
      change(state::CRYSTAL_SHOW, round);
    }
  } else if (in_step == 40) {
    map_to_first_stage(MAP_RETURN_TIME);
  } else if (in_step == 47) {
    map_to_first_stage(0.0f);
    change(state::STAGE_VISIBLE, true);
    change(state::STAGE_MASK_TWEEN, STAGE_MASK_TIME);
  }
  return true;
}

// Puts the map back in order whether the intro was completed or skipped, because a skip can come
// while the interface and stages are still hidden. After a full run some of this repeats step 47.
// The base result is kept and returned, but the clean-up does not depend on it.
bool tuto_type_map_intro::end(bool in_is_skip) {
  const bool recorded = tuto_type_story_table::end(in_is_skip);
  map_to_first_stage(0.0f);
  change(state::MAP_INTRO_OBJECT_REMOVE, {});
  change(state::UI_VISIBLE, true);
  change(state::STAGE_VISIBLE, true);
  change(state::STAGE_MASK_ENABLE, false);
  game_event_mgr& hub = game_event_mgr::instance();
  hub.dispatch_move_tween_start(false, true);
  hub.dispatch_move_tween_start(true, false);
  return recorded;
}

// --- HERO_PICK -----------------------------------------------------------------------------

tuto_type_hero_pick::tuto_type_hero_pick() : tuto_type_abstract_table(tutorial_enum::HERO_PICK, HERO_PICK) {}

bool tuto_type_hero_pick::before_row(int32_t in_step, const std::any&) {
  if (in_step == 0) {
    // Granted in the opening row, ahead of the first pick button in row 7, and followed by
    // push_data before the popups are hidden.
    ns_unit::hero::hero_free_info_mgr::instance().add_item(static_cast<int32_t>(hero::pick_type::NORMAL), FREE_PICKS,
                                                            true, true, "tuto");
    push_data();
    hide_real_popups();
  } else if (in_step == 17 || in_step == 19) {
    hide_goods_bar();
  }
  return true;
}

// --- SOLDIER_BUY ---------------------------------------------------------------------------

tuto_type_soldier_buy::tuto_type_soldier_buy() : tuto_type_abstract_table(tutorial_enum::SOLDIER_BUY, SOLDIER_BUY) {}

// Gives the price of SOLDIER_COUNT infantry, so a cost of 300 adds 300 times that count. The count
// is widened to int64_t before the multiplication, which keeps a large product from overflowing 32
// bits. Without a data row it returns false and no gold is added.
bool tuto_type_soldier_buy::gold_add() {
  const auto row = ns_unit::soldier::local_data::instance().get_data_using_index(INFANTRY);
  if (!row) return false;
  return ns_user::user_info_mgr::instance().gold_add(int64_t{SOLDIER_COUNT} * row->buy_cost(), "soldier_tuto", true, true);
}

bool tuto_type_soldier_buy::before_row(int32_t in_step, const std::any&) {
  switch (in_step) {
    case 0: hide_real_popups(); return true;
    case 8:
      // On failure the step returns false before push_data, so nothing is pushed for gold that was
      // not given.
      if (!gold_add()) return false;
      push_data();
      return true;
    case 13: ns_soldier_equip::soldier_equip_info_mgr_my::instance().reset(); return true;
    case 15: hide_goods_bar(); return true;
    case 21:
      // The table is constexpr and cannot hold this index, which exists only after the purchase in
      // rows 9 to 11; that is why row 21 is a plain wait row and the find is sent from here.
      change(state::FIND_SOLDIER_REPLACE_SELECT_BTN,
             ns_unit::soldier::soldier_info_mgr_my::instance().last_add_inventory_index());
      return true;
    default: return true;
  }
}

// --- STAGE_FIRST ---------------------------------------------------------------------------

tuto_type_stage_first::tuto_type_stage_first() : tuto_type_abstract_table(tutorial_enum::STAGE_FIRST, STAGE_FIRST) {}

// The map is set to the first stage in the opening row, so that the stage is in place when row 2
// looks for it. The popups are hidden again at step 2, after the talk.
bool tuto_type_stage_first::before_row(int32_t in_step, const std::any&) {
  switch (in_step) {
    case 0:
      hide_real_popups();
      map::map_mgr::instance().dispatch_zoom_set(ZOOM);
      map_to_first_stage(0.0f);
      return true;
    case 2: hide_real_popups(); return true;
    case 4: ns_party::party_info_mgr_my::instance().reset(); return true;
    default: return true;
  }
}

// --- BATTLE_START, NEXT_STAGE ----------------------------------------------------------------

tuto_type_battle_start::tuto_type_battle_start()
    : tuto_type_abstract_table(tutorial_enum::BATTLE_START, BATTLE_START) {}

// Only the opening row has a condition: it returns false unless the stage selection popup is up,
// since the battle button is sought there. For later rows the popup manager is not asked at all.
bool tuto_type_battle_start::before_row(int32_t in_step, const std::any&) {
  return in_step != 0 || ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::STAGE_SELECT);
}

tuto_type_next_stage::tuto_type_next_stage() : tuto_type_abstract_table(tutorial_enum::NEXT_STAGE, NEXT_STAGE) {}

// The id given here must match the one in the class's constructor. A new script needs both, as
// well as its table.
void register_first_road_scripts() {
  tuto_type_factory::set_script<tuto_type_map_intro>(tutorial_enum::STORY_MAP_INTRO);
  tuto_type_factory::set_script<tuto_type_hero_pick>(tutorial_enum::HERO_PICK);
  tuto_type_factory::set_script<tuto_type_soldier_buy>(tutorial_enum::SOLDIER_BUY);
  tuto_type_factory::set_script<tuto_type_stage_first>(tutorial_enum::STAGE_FIRST);
  tuto_type_factory::set_script<tuto_type_battle_start>(tutorial_enum::BATTLE_START);
  tuto_type_factory::set_script<tuto_type_next_stage>(tutorial_enum::NEXT_STAGE);
}

}  // namespace ns_tutorial
