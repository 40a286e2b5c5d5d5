/*
 * Plays one dark eye stage as a state machine that look() advances, acting on what is on screen at
 * that call instead of waiting inside it. Until the battle it goes to the map, clicks the node and
 * keeps calling click_start() until the scene is no longer the map; then it only watches for the
 * result popup. The static lookups build on one another, select_ready() under start_button_of()
 * under click_start_of(), so a popup that is not ready ends as null or false and a later call
 * tries again.
 */
#include "dark_eye_play.h"

#include "arena/dark_eye/dark_eye_mgr.h"
#include "arena/dark_eye/screens/dark_eye_select.h"
#include "arena/dark_eye/screens/dark_eye_select_list.h"
#include "battle_modes/dark_eye/brain.h"
#include "battle_modes/dark_eye/scene_dark_eye.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/ui_button.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"

namespace client {

namespace {

using index = ns_popup::popup_enum::index;
using states = ns_scene_dark_eye::enums;
// Frames with the select popup ready before its start.
constexpr int READY_FRAMES = 30;

ns_popup::popup* shown(index in_index) {
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  // get_item() is asked only about a shown popup, so callers can read a non-null result as being
  // on screen.
  return popups.is_show(in_index) ? popups.get_item(in_index) : nullptr;
}

}  // namespace

dark_eye_play::dark_eye_play(engine::app& io_app, int32_t in_scene_index, uint64_t in_seed)
    : scripted_play(io_app, false), scene_index_(in_scene_index), seed_(in_seed) {}

const char* dark_eye_play::step_name(step in_step) {
  switch (in_step) {
    case step::TO_MAP: return "TO_MAP";
    case step::CLICK_NODE: return "CLICK_NODE";
    case step::CLICK_START: return "CLICK_START";
    case step::BATTLE: return "BATTLE";
    case step::RESULT_CLEAR: return "RESULT_CLEAR";
    case step::RESULT_FAIL: return "RESULT_FAIL";
    case step::LOCKED: return "LOCKED";
  }
  return "";
}

ns_dark_eye::select::dark_eye_select* dark_eye_play::select_ready() {
  auto* select = dynamic_cast<ns_dark_eye::select::dark_eye_select*>(shown(index::DARK_EYE_SELECT));
  // A hidden popup is null here already, through the cast; either click flag also makes the popup
  // count as not ready.
  return select && select->is_info_packet_receive() && !select->is_clicked() && !select->did_click() ? select
                                                                                                     : nullptr;
}

engine::game_object* dark_eye_play::start_button_of(int32_t in_scene_index) {
  ns_dark_eye::select::dark_eye_select* select = select_ready();
  engine::game_object* list_obj = select ? find_descendant(select->owner(), "list") : nullptr;
  auto* list = list_obj ? list_obj->get_component<ns_dark_eye::select::scene::list>() : nullptr;
  ns_dark_eye::select::scene::item* row = list ? list->get_item(in_scene_index) : nullptr;
  engine::game_object* start = row ? row->start_face()->owner()->find_child("btn_start") : nullptr;
  // A button hidden by itself or through a parent counts as missing.
  return start && start->active_in_hierarchy() ? start : nullptr;
}

bool dark_eye_play::click_start_of(int32_t in_scene_index) {
  engine::game_object* start = start_button_of(in_scene_index);
  auto* btn = start ? start->get_component<engine::button>() : nullptr;
  return btn && btn->click() == 1;
}

ns_scene_dark_eye::scene_dark_eye* dark_eye_play::battle_scene() {
  engine::game_object* root = engine::find(ns_scene_dark_eye::scene_dark_eye::ROOT_NAME);
  return root ? root->get_component<ns_scene_dark_eye::scene_dark_eye>() : nullptr;
}

int dark_eye_play::battle_state() {
  ns_scene_dark_eye::scene_dark_eye* scene = battle_scene();
  const auto* owner = scene ? scene->brain_concrete() : nullptr;
  // NONE also covers a battle scene without a brain.
  return owner ? owner->current_state_type() : states::NONE;
}

void dark_eye_play::click_start() {
  // A start refused by the period (another play stage, its time ended, its reward taken) says so in a popup.
  if (shown(index::COMMON_POPUP) != nullptr) {
    step_ = step::LOCKED;
  } else if (shown(index::PARTY_WARNING) != nullptr) {
    click_popup_button(index::PARTY_WARNING, "btn_auto_all");
  } else if (!started_ && select_ready() != nullptr && ++ready_frames_ >= READY_FRAMES) {
    // Seeding right before the click keeps earlier draws out of the battle; a click that is not
    // taken is retried on the next ready call with the same seed. ready_frames_ is not reset, so
    // that retry does not wait again: ready calls 1 to 29 only count, and the 30th is the first to
    // click.
    engine::logic_random().seed(seed_);
    started_ = click_start_of(scene_index_);
  }
}

void dark_eye_play::look() {
  const std::string& scene = app_.scene_name();
  // Relies on the order of the enum: the three steps before BATTLE qualify, while the results and
  // LOCKED compare greater.
  if (step_ < step::BATTLE) close_reward_results();
  switch (step_) {
    case step::TO_MAP:
      if (reach_map({index::DARK_EYE_RESULT}, "btn_world_map")) step_ = step::CLICK_NODE;
      break;
    case step::CLICK_NODE: {
      const node_click clicked = click_mode_node(ns_dark_eye::dark_eye_mgr::instance(), scene_index_);
      if (clicked != node_click::WAIT) step_ = clicked == node_click::LOCKED ? step::LOCKED : step::CLICK_START;
      break;
    }
    case step::CLICK_START:
      if (scene != "map") step_ = step::BATTLE;
      else click_start();
      break;
    case step::BATTLE:
      if (shown(index::DARK_EYE_RESULT) != nullptr) {
        const int state = battle_state();
        // Two states mean a clear; anything else, NONE included, is a fail.
        step_ = state == states::CLEAR || state == states::CLEAR_RESULT ? step::RESULT_CLEAR : step::RESULT_FAIL;
        end_recording();
      }
      break;
    case step::RESULT_CLEAR:
    case step::RESULT_FAIL:
    case step::LOCKED:
      break;
  }
}

}  // namespace client
