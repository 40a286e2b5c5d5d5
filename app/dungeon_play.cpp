/*
 * Plays one dungeon level step by step: look() does one step's work per call and goes on when the
 * screen shows it has worked. On the map it clicks the dungeon's node, then choose_and_start()
 * moves the level chooser toward lv_ and presses start once the stored last played level matches.
 * After that started_ stops further clicks on the select popup, and only the party warning is
 * still answered until the scene changes. The battle is over when one of the two result popups is
 * shown, and which one it is gives the result.
 */
#include "dungeon_play.h"

#include "arena/dungeon/dungeon_info_mgr.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "arena/dungeon/screens/dungeon_select.h"
#include "arena/dungeon/screens/dungeon_select_list.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/ui_button.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"

namespace client {

namespace {

using index = ns_popup::popup_enum::index;
// Frames with the select popup ready before its start.
constexpr int READY_FRAMES = 30;

bool is_show(index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }

// The level chooser of the dungeon's row in the shown select popup.
ns_dungeon::select::dungeon_start_lv* chooser_of(int32_t in_scene_index) {
  // Does not ask whether the popup is shown: look() tests is_select_ready() first, and
  // start_button_of() relies on the button being active.
  ns_popup::popup* shown = ns_popup::popup_mgr::instance().get_item(index::DUNGEON_SELECT);
  engine::game_object* list_obj = shown ? scripted_play::find_descendant(shown->owner(), "list") : nullptr;
  auto* list = list_obj ? list_obj->get_component<ns_dungeon::select::list>() : nullptr;
  ns_dungeon::select::item* row = list ? list->get_item(in_scene_index) : nullptr;
  return row ? row->level_chooser() : nullptr;
}

// The select popup has its refresh answer and takes clicks.
bool is_select_ready() {
  auto* shown = dynamic_cast<ns_dungeon::dungeon_select*>(ns_popup::popup_mgr::instance().get_item(index::DUNGEON_SELECT));
  return shown != nullptr && is_show(index::DUNGEON_SELECT) && shown->is_refresh_packet_receive() &&
         !shown->is_clicked() && !shown->did_click();
}

engine::game_object* active_child(ns_dungeon::select::dungeon_start_lv* in_chooser, const char* in_name) {
  engine::game_object* obj = in_chooser ? in_chooser->owner()->find_child(in_name) : nullptr;
  return obj && obj->active_in_hierarchy() ? obj : nullptr;
}

bool click_child(ns_dungeon::select::dungeon_start_lv* in_chooser, const char* in_name) {
  engine::game_object* obj = active_child(in_chooser, in_name);
  auto* btn = obj ? obj->get_component<engine::button>() : nullptr;
  return btn && btn->click() == 1;
}

}  // namespace

engine::game_object* dungeon_play::start_button_of(int32_t in_scene_index) {
  return active_child(chooser_of(in_scene_index), "btn_start");
}

dungeon_play::dungeon_play(engine::app& io_app, int32_t in_scene_index, int32_t in_lv, uint64_t in_seed)
    : scripted_play(io_app, false), scene_index_(in_scene_index), lv_(in_lv), seed_(in_seed) {}

const char* dungeon_play::step_name(step in_step) {
  switch (in_step) {
    case step::TO_MAP: return "TO_MAP";
    case step::CLICK_NODE: return "CLICK_NODE";
    case step::CHOOSE_LV: return "CHOOSE_LV";
    case step::BATTLE: return "BATTLE";
    case step::RESULT_CLEAR: return "RESULT_CLEAR";
    case step::RESULT_FAIL: return "RESULT_FAIL";
    case step::LOCKED: return "LOCKED";
  }
  return "";
}

// Makes at most one click per call and reads the stored level afresh each time. With lv_ 5 and a
// stored level of 3 it clicks the right arrow and returns false; start is clicked only in a call
// that reads 5.
bool dungeon_play::choose_and_start() {
  ns_dungeon::select::dungeon_start_lv* chooser = chooser_of(scene_index_);
  if (chooser == nullptr) return false;
  const int32_t last = ns_dungeon::dungeon_info_mgr::instance().get_last_play_lv(scene_index_);
  if (last > lv_) {
    click_child(chooser, "btn_arrow_left");
    return false;
  }
  if (last < lv_) {
    // Above the reached level the arrow is hidden: the level cannot be played.
    if (!chooser->is_right_shown()) step_ = step::LOCKED;
    else click_child(chooser, "btn_arrow_right");
    return false;
  }
  // Reached only at the wanted level, so arrow clicks do not reseed; a start that is not taken is
  // seeded again on the next try.
  engine::logic_random().seed(seed_);
  return click_child(chooser, "btn_start");
}

void dungeon_play::look() {
  const std::string& scene = app_.scene_name();
  if (step_ < step::BATTLE) close_reward_results();
  switch (step_) {
    case step::TO_MAP:
      if (reach_map({index::DUNGEON_RESULT_CLEAR, index::DUNGEON_RESULT_FAIL}, "btn_world")) step_ = step::CLICK_NODE;
      break;
    case step::CLICK_NODE: {
      const node_click clicked = click_mode_node(ns_dungeon::dungeon_mgr::instance(), scene_index_);
      if (clicked != node_click::WAIT) step_ = clicked == node_click::LOCKED ? step::LOCKED : step::CHOOSE_LV;
      break;
    }
    case step::CHOOSE_LV:
      // The scene is tested first, since leaving the map means the start went through. The 30
      // ready frames are counted once for the whole step, so after the first try each ready call
      // may click again.
      if (scene != "map") step_ = step::BATTLE;
      else if (is_show(index::PARTY_WARNING)) click_popup_button(index::PARTY_WARNING, "btn_auto_all");
      else if (!started_ && is_select_ready() && ++ready_frames_ >= READY_FRAMES) started_ = choose_and_start();
      break;
    case step::BATTLE:
      // If both popups were shown, the fail would win, being tested last.
      if (is_show(index::DUNGEON_RESULT_CLEAR)) step_ = step::RESULT_CLEAR;
      if (is_show(index::DUNGEON_RESULT_FAIL)) step_ = step::RESULT_FAIL;
      if (is_done()) end_recording();
      break;
    case step::RESULT_CLEAR:
    case step::RESULT_FAIL:
    case step::LOCKED:
      break;
  }
}

}  // namespace client
