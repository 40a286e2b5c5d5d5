/*
 * Scripts guided tours of the world map as constant tables of step rows, plus the few actions a
 * row cannot express. The table base picks the row whose position equals the step number, runs
 * before_row and then performs the row, so direct actions come ahead of that step's mask or line.
 * Where a step needs a value read at run time, the class overrides set_step for that number and
 * passes the other steps to its base. A first part carries the index of its second part for the
 * case of a skip. The registration function at the end ties each tutorial index to its class.
 */
#include "stories/tutorials/map_mode_scripts.h"

#include <array>
#include <string>

#include "arena/dungeon/dungeon_enum.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "frame/battle_enums.h"
#include "frame/lang_mgr.h"
#include "frame/shared_enums.h"
#include "goods/text_fill.h"
#include "ui/popup_enum.h"
#include "ui/popup_mgr.h"
#include "ui/tuto_type_factory.h"
#include "world_map/holly_mgr.h"
#include "world_map/map_mgr.h"

namespace ns_tutorial {

namespace {

using state = tutorial_enum::state;
using scene = ns_scene::scene_enum;
using filter = map::map_enum;
// One constant times both the camera move in before_row and the row that waits for it, so a change
// keeps the two in step.
constexpr float MOVE_CAMERA_TIME = tuto_type_place_table::MOVE_CAMERA_TIME;

// The first parts: a line over the result, then its world map button.
constexpr std::array<step_row, 4> first_part(std::string_view in_key) {
  // A step is looked up by array position and the number in the row is not compared with it, so
  // the two must agree: 0 opens, 1 talks, 2 asks for the button, 3 shows it. Inserting a row means
  // renumbering those behind it.
  return {open_row(), guide_row(1, in_key), find_row(2, state::FIND_RESULT_MAP_BTN), show_row(3)};
}
// A script keeps a span over its table, not a copy, so these arrays must outlive the scripts that
// use them.
constexpr std::array NEXT_LV = first_part("TUTO_NEXT_LV_TALK_1");
constexpr std::array DUNGEON_BOSS = first_part("TUTO_DUNGEON_BOSS_TALK_1");
constexpr std::array PVP_BASIC = first_part("TUTO_PVP_BASIC_TALK_1");
constexpr std::array OBJ_MAKE = first_part("TUTO_OBJ_MAKE_TALK_1");
// No line is spoken here, so the find moves up to step 1 and the table has three rows.
constexpr std::array CROSSROADS{open_row(), find_row(1, state::FIND_RESULT_MAP_BTN), show_row(2)};

// STAGE_INDEX is 0, which a find still sends as a real value; a negative one would be sent as
// empty. The map is already focused on that stage at step 0.
constexpr std::array NEXT_LV_2{
    open_row(),
    guide_row(1, "TUTO_NEXT_LV2_TALK_1"),
    find_row(2, state::FIND_MAP_FILTER_BTN), show_row(3),
    find_row(4, state::FIND_MAP_FILTER_SUB_BTN, filter::MONSTER_LV), show_row(5),
    find_row(6, state::FIND_STAGE, tuto_type_next_level2::STAGE_INDEX), show_row(7),
};

constexpr std::array CROSSROADS2{
    open_row(),
    guide_row(1, "TUTO_CROSSROADS2_TALK_1"),
    guide_row(2, "TUTO_CROSSROADS2_TALK_2"),
    find_row(3, state::FIND_MAP_FILTER_BTN), show_row(4),
    find_row(5, state::FIND_MAP_FILTER_SUB_BTN, filter::REWARD), show_row(6),
};

// Row 1 lasts as long as the camera travels, so the button is asked for once that time has passed.
// The text of row 4 is filled in by set_step, yet the row must stay, because the row count (5) is
// also what the base sets as the end step.
constexpr std::array DUNGEON_BOSS_2{
    open_row(),
    timed_row(1, MOVE_CAMERA_TIME),  // MOVE_CAMERA
    find_row(2, state::FIND_DUNGEON_BTN), show_row(3),
    guide_row(tuto_type_dungeon_boss2::COOLTIME_TALK_STEP, "TUTO_DUNGEON_BOSS2_TALK_1"),
};

constexpr std::array DUNGEON_SLIME{
    open_row(),
    guide_row(1, "TUTO_DUNGEON_SLIME_TALK_1"),
    timed_row(2, MOVE_CAMERA_TIME),  // MOVE_CAMERA
    find_row(3, state::FIND_DUNGEON_BTN), show_row(4),
    guide_row(5, "TUTO_DUNGEON_SLIME_2_TALK_1"),
};

constexpr std::array PVP_BASIC_2{
    open_row(),
    timed_row(1, MOVE_CAMERA_TIME),  // MOVE_CAMERA
    find_row(2, state::FIND_BATTLE_BTN), show_row(3),
    guide_row(4, "TUTO_PVP_BASIC2_TALK_1"),
};

// Rows 3 and 6 carry no delay, so performing them schedules no advance. Row 10 has neither target
// state nor value; set_step handles that number before the row could be performed.
constexpr std::array OBJ_MAKE_2{
    open_row(),
    find_row(1, state::FIND_OBJ_MAKE_BTN), show_row(2),
    wait_row(3),  // SHOW_WAREHOUSE_MANAGE_ING
    find_row(4, state::FIND_OBJ_MAKE_MANAGE), show_row(5),
    wait_row(6),  // SHOW_OBJ_MAKE_OVERVIEW_ING
    guide_row(7, "TUTO_OBJ_MAKE2_TALK_2"),
    find_row(8, state::FIND_OBJ_MAKE_MANAGE_CLOSE_BTN), kind_row(9, step_kind::SHOW_GOODS_HIDDEN),
    kind_row(tuto_type_obj_make2::FIND_STAGE_STEP, step_kind::FIND),  // FIND_STAGE: the stage is read when the step runs
    show_row(11),
};

}  // namespace

// The base ends the script first and its result is what the caller gets; recording the second part
// does not change it. Skipping NEXT_LV, for example, also records NEXT_LV_2, while a normal end
// leaves NEXT_LV_2 unrecorded.
bool tuto_type_pair_first::end(bool in_is_skip) {
  const bool ended = tuto_type_abstract_table::end(in_is_skip);
  if (in_is_skip) push_data(second_);
  return ended;
}

tuto_type_next_level::tuto_type_next_level() : tuto_type_pair_first(tutorial_enum::NEXT_LV, NEXT_LV, tutorial_enum::NEXT_LV_2) {}
tuto_type_crossroads::tuto_type_crossroads()
    : tuto_type_pair_first(tutorial_enum::CROSSROADS, CROSSROADS, tutorial_enum::CROSSROADS2) {}
tuto_type_dungeon_boss::tuto_type_dungeon_boss()
    : tuto_type_pair_first(tutorial_enum::DUNGEON_BOSS, DUNGEON_BOSS, tutorial_enum::DUNGEON_BOSS_2) {}
tuto_type_pvp_basic::tuto_type_pvp_basic()
    : tuto_type_pair_first(tutorial_enum::PVP_BASIC, PVP_BASIC, tutorial_enum::PVP_BASIC_2) {}
tuto_type_obj_make::tuto_type_obj_make() : tuto_type_pair_first(tutorial_enum::OBJ_MAKE, OBJ_MAKE, tutorial_enum::OBJ_MAKE_2) {}

// --- NEXT_LV_2, CROSSROADS2 -------------------------------------------------------------------

tuto_type_next_level2::tuto_type_next_level2() : tuto_type_abstract_table(tutorial_enum::NEXT_LV_2, NEXT_LV_2) {}

// Popups are closed and the map is focused before the opening row puts up its mask, so the later
// finds work on a map already at this stage and zoom.
bool tuto_type_next_level2::before_row(int32_t in_step, const std::any&) {
  if (in_step == 0) {
    hide_real_popups();
    map_focus_stage(STAGE_INDEX, ZOOM);
  }
  return true;
}

tuto_type_crossroads2::tuto_type_crossroads2() : tuto_type_abstract_table(tutorial_enum::CROSSROADS2, CROSSROADS2) {}

// --- the places --------------------------------------------------------------------------------

int32_t tuto_type_place_table::place_stage_index() const {
  // The arena is looked up in holly_mgr and any other place in dungeon_mgr, so a place kept
  // elsewhere needs its own branch.
  if (place_ == scene::PVP_BASIC) return ns_holly::holly_mgr::instance().get_stage_index(place_);
  return ns_dungeon::dungeon_mgr::instance().get_stage_index(place_);
}

bool tuto_type_place_table::show_appear_circle() const {
  return map::map_mgr::instance().dispatch_appear_circle_show(place_stage_index());
}

// With move_step_ 1 the camera starts at step 1, whose row waits MOVE_CAMERA_TIME, and the circle
// appears at step 2, just before the button is asked for. The row at move_step_ must therefore be
// the timed one. Neither call's result is checked, so the tour goes on without a circle too.
bool tuto_type_place_table::before_row(int32_t in_step, const std::any&) {
  if (in_step == move_step_) map::map_mgr::instance().dispatch_move_to_stage(place_stage_index(), MOVE_CAMERA_TIME);
  if (in_step == move_step_ + 1) show_appear_circle();
  return true;
}

tuto_type_dungeon_boss2::tuto_type_dungeon_boss2()
    : tuto_type_place_table(tutorial_enum::DUNGEON_BOSS_2, DUNGEON_BOSS_2, scene::DUNGEON_BOSS, 1) {}

// The cooldown has to be put into the text, which a constant row cannot do. Step 4 bypasses
// before_row, which costs nothing because the base acts only at steps 1 and 2 here.
bool tuto_type_dungeon_boss2::set_step(int32_t in_step, const std::any& in_data) {
  if (in_step != COOLTIME_TALK_STEP) return tuto_type_place_table::set_step(in_step, in_data);
  const std::string text = ns_goods::filled_text(lang_mgr::instance().get_text("TUTO_DUNGEON_BOSS2_TALK_1"),
                                                 std::to_string(ns_dungeon::dungeon_enum::COOLTIME_MIN()));
  return set_line_text(*this, text, GUIDE, tutorial_enum::LEFT);
}

// A line is spoken before the camera moves, so the move step is 2 instead of 1 and the circle
// comes at step 3.
tuto_type_dungeon_slime::tuto_type_dungeon_slime()
    : tuto_type_place_table(tutorial_enum::DUNGEON_SLIME, DUNGEON_SLIME, scene::DUNGEON_SLIME, 2) {}

tuto_type_pvp_basic2::tuto_type_pvp_basic2()
    : tuto_type_place_table(tutorial_enum::PVP_BASIC_2, PVP_BASIC_2, scene::PVP_BASIC, 1) {}

// --- OBJ_MAKE_2 -------------------------------------------------------------------------------

tuto_type_obj_make2::tuto_type_obj_make2() : tuto_type_abstract_table(tutorial_enum::OBJ_MAKE_2, OBJ_MAKE_2) {}

// Step 10 reads the stage, clears the popups over the map and focuses it before asking for the
// stage, so the camera and the find use the same index. It bypasses before_row, which acts only at
// step 6.
bool tuto_type_obj_make2::set_step(int32_t in_step, const std::any& in_data) {
  if (in_step != FIND_STAGE_STEP) return tuto_type_abstract_table::set_step(in_step, in_data);
  const int32_t stage = map::map_mgr::instance().recent_play_stage_index();
  hide_real_popups();
  map_focus_stage(stage, ZOOM);
  return set_find(*this, state::FIND_STAGE, stage);
}

// The warehouse popup is hidden as step 6 begins, ahead of that row's waiting mask.
bool tuto_type_obj_make2::before_row(int32_t in_step, const std::any&) {
  if (in_step == 6) ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::WAREHOUSE_MANAGE, true);
  return true;
}

// The index given here must be the one the class passes to its base constructor, otherwise the
// factory would hand out a script that runs under another index.
void register_map_mode_scripts() {
  tuto_type_factory::set_script<tuto_type_next_level>(tutorial_enum::NEXT_LV);
  tuto_type_factory::set_script<tuto_type_next_level2>(tutorial_enum::NEXT_LV_2);
  tuto_type_factory::set_script<tuto_type_crossroads>(tutorial_enum::CROSSROADS);
  tuto_type_factory::set_script<tuto_type_crossroads2>(tutorial_enum::CROSSROADS2);
  tuto_type_factory::set_script<tuto_type_dungeon_boss>(tutorial_enum::DUNGEON_BOSS);
  tuto_type_factory::set_script<tuto_type_dungeon_boss2>(tutorial_enum::DUNGEON_BOSS_2);
  tuto_type_factory::set_script<tuto_type_pvp_basic>(tutorial_enum::PVP_BASIC);
  tuto_type_factory::set_script<tuto_type_pvp_basic2>(tutorial_enum::PVP_BASIC_2);
  tuto_type_factory::set_script<tuto_type_obj_make>(tutorial_enum::OBJ_MAKE);
  tuto_type_factory::set_script<tuto_type_obj_make2>(tutorial_enum::OBJ_MAKE_2);
  tuto_type_factory::set_script<tuto_type_dungeon_slime>(tutorial_enum::DUNGEON_SLIME);
}

}  // namespace ns_tutorial
