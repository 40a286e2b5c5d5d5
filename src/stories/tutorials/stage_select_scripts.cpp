/*
 * Builds five guide tutorials from constant step tables and registers their classes under the
 * matching tutorial indices. Each constructor hands its index and table to the shared table base,
 * while the joker and chemistry classes override hooks for what a row does not express, such as
 * changing a tab or hiding a popup. Those hooks compare step numbers, so they and the tables must
 * change together.
 */
#include "stories/tutorials/stage_select_scripts.h"

#include <array>

#include "frame/battle_enums.h"
#include "ui/popup_enum.h"
#include "ui/popup_mgr.h"
#include "ui/tuto_type_factory.h"
#include "ui/tutorial_mgr.h"
#include "world_map/map_mgr.h"

namespace ns_tutorial {

namespace {

using state = tutorial_enum::state;

// A row's number is its position in the array, with open_row() at 0. The array length is deduced,
// so inserting a row means renumbering those after it.
constexpr std::array LEVEL_EASY{open_row(), guide_row(1, "TUTO_LV_EASH_TALK_1")};
constexpr std::array LEVEL_NORMAL{open_row(), guide_row(1, "TUTO_LV_NORMAL_TALK_1")};
constexpr std::array LEVEL_HARD{open_row(), guide_row(1, "TUTO_LV_HARD_TALK_1")};

constexpr std::array JOKER{
    open_row(),
    guide_row(1, "TUTO_JOKER_TALK_1"),
    guide_row(2, "TUTO_JOKER_TALK_2"),
    guide_row(3, "TUTO_JOKER_TALK_3"),
    guide_row(4, "TUTO_JOKER_TALK_4"),
    timed_row(tuto_type_joker::TAB_CHANGE_STEP, OPEN_DELAY),
};

// Thirteen rows, 0 to 12: the busy row sits at 11, which is HELP_SEEING_STEP, and the closing line
// at 12, the number before_row() tests.
constexpr std::array CHEMISTRY{
    open_row(),
    guide_row(1, "TUTO_CHEMSITRY_TALK_1"),
    guide_row(2, "TUTO_CHEMSITRY_TALK_2"),
    guide_row(3, "TUTO_CHEMSITRY_TALK_3"),
    find_row(4, state::FIND_PARTY_TAB), show_row(5),
    find_row(6, state::FIND_PARTY_SETTING_BTN), show_row(7),
    wait_row(8),  // SHOW_PARTY_MANAGE_ING
    find_row(9, state::FIND_CHEMISTRY_HELP_BTN), show_row(10),
    busy_row(tuto_type_chemistry::HELP_SEEING_STEP, 0.0f),
    guide_row(12, "TUTO_CHEMSITRY_TALK_4"),
};

}  // namespace

tuto_type_level_easy::tuto_type_level_easy() : tuto_type_abstract_table(tutorial_enum::LEVEL_EASY, LEVEL_EASY) {}
tuto_type_level_normal::tuto_type_level_normal()
    : tuto_type_abstract_table(tutorial_enum::LEVEL_NORMAL, LEVEL_NORMAL) {}
tuto_type_level_hard::tuto_type_level_hard() : tuto_type_abstract_table(tutorial_enum::LEVEL_HARD, LEVEL_HARD) {}

tuto_type_joker::tuto_type_joker() : tuto_type_abstract_table(tutorial_enum::JOKER, JOKER) {}

// Step 5 is the table's last, timed row; other steps pass through without a side effect.
bool tuto_type_joker::before_row(int32_t in_step, const std::any&) {
  if (in_step == TAB_CHANGE_STEP) map::map_mgr::instance().dispatch_stage_select_tab_select(PARTY_TAB);
  return true;
}

tuto_type_chemistry::tuto_type_chemistry() : tuto_type_abstract_table(tutorial_enum::CHEMISTRY, CHEMISTRY) {}

// The base goes first, and its result decides: if it did not perform step 11, no mask event is
// sent.
bool tuto_type_chemistry::set_step(int32_t in_step, const std::any& in_data) {
  const bool performed = tuto_type_abstract_table::set_step(in_step, in_data);
  // The help stays visible under the faded mask; a tap on it goes on.
  if (performed && in_step == HELP_SEEING_STEP) tutorial_mgr::instance().dispatch_mask_touch_event_set(true);
  return performed;
}

bool tuto_type_chemistry::before_row(int32_t in_step, const std::any&) {
  if (in_step == 12) ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::CHEMISTRY_HELP, true);
  return true;
}

void register_stage_select_scripts() {
  tuto_type_factory::set_script<tuto_type_level_easy>(tutorial_enum::LEVEL_EASY);
  tuto_type_factory::set_script<tuto_type_level_normal>(tutorial_enum::LEVEL_NORMAL);
  tuto_type_factory::set_script<tuto_type_level_hard>(tutorial_enum::LEVEL_HARD);
  tuto_type_factory::set_script<tuto_type_joker>(tutorial_enum::JOKER);
  tuto_type_factory::set_script<tuto_type_chemistry>(tutorial_enum::CHEMISTRY);
}

}  // namespace ns_tutorial
