/*
 * Shows a won stage battle and acts on what the player or auto-repeat picks next. set_info reads
 * the stage and its record, works out the level just cleared, picks the next stage, dresses the
 * buttons and then runs the checks for story, note and tutorials. Only when none of these takes
 * over does the popup allow auto-repeat. The automatic choice runs through the same click handlers
 * as a press, so both meet the same click guard and the same error path. Whether the stage select
 * opens with auto-play depends on is_auto_play_, which must be set before the handler runs.
 */
#include "battle/stage_battle/result_clear.h"

#include <vector>

#include "battle/stage_battle/auto_repeat_choice.h"
#include "battle/stage_battle/stage_result_links.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/battle_mgr.h"
#include "frame/lang_mgr.h"
#include "goods/text_fill.h"
#include "goods/util_overview.h"
#include "ui/pic_enums.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"
#include "ui/tutorial_mgr.h"
#include "units/unit_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"
#include "world_map/stage_select_buttons.h"

namespace ns_scene_game {
namespace {

using T = ns_tutorial::tutorial_enum;
using choice = auto_repeat::clear_choice;
// Below this cleared level the pulse goes to the next stage, from it on to the next level: level 1
// cleared points onward, level 2 cleared points to level 3.
constexpr int32_t LV_FIRST_REPEAT = 2;
constexpr float POINT_OFFSET_MAP = 20.0f;
constexpr float POINT_OFFSET_NEXT_STAGE = 10.0f;

ns_tutorial::tutorial_mgr& tuto() { return ns_tutorial::tutorial_mgr::instance(); }

// The first story note among the rewards; null without one.
const ns_reward::reward_full_data* first_story_note(const result_base::reward_list& in_rewards) {
  for (const auto& reward : in_rewards)
    if (reward && reward->type() == ns_reward::reward_enum::STORY_NOTE) return reward.get();
  return nullptr;
}

// The confirm of the next-stage error outlives nothing: it finds the clear
// popup again when pressed, so a popup gone meanwhile is never called.
struct world_map_confirm {
  void onConfirm(const logic::enums::obj_list& in_obj_list) {
    // The cast gives null when no popup is found or when another type stands at that index; the
    // press then does nothing.
    ns_popup::popup* shown = ns_popup::popup_mgr::instance().get_item(ns_popup::popup_enum::index::GAME_RESULT_CLEAR);
    if (auto* popup = dynamic_cast<result_clear*>(shown)) popup->onGoWorldMap(in_obj_list);
  }
};

world_map_confirm& confirm_target() {
  static world_map_confirm target;
  return target;
}

}  // namespace

void result_clear::init() {
  init_widgets();
  txt_next_lv_small_ = ns_popup::find_widget<engine::text>(owner(), "txt_next_lv_small", TAG);
  // A missing widget is logged and its ref stays empty, so the code below tests the refs it
  // dereferences itself.
  if (engine::game_object* next = owner()->find_child("obj_next_stage"))
    obj_next_stage_ = next;
  else
    log_mgr::instance().log_error(TAG, "obj_next_stage");
  btn_next_stage_ =
      ns_popup::find_widget<map::stage_select::stage::mid::btn_start>(owner(), "obj_next_stage/btn_next_stage", TAG);
  // The button's game object is kept rather than the button, because pulse, gray and active all
  // work on game objects.
  if (auto* small = ns_popup::find_widget<engine::button>(owner(), "btn_next_lv_small", TAG))
    btn_next_lv_small_ = small->owner();
  bind("btn_next_lv_small", [this] { onNextLevelClick(); });
  bind("obj_next_stage/btn_next_stage", [this] { onNextStageClick(); });
  util_tuto_ = std::make_unique<result::util_tuto>();
}

bool result_clear::add_event() {
  if (!result_base::add_event()) return false;
  listen(stage_result_events::instance().event_story_note_viewer_hide, this, &result_clear::onStoryNoteViewerHide);
  return true;
}

bool result_clear::set_info(const obj_list& in_obj_list) {
  map::stage_data_ptr stage;
  map::stage_info_ptr record;
  if (!read_params(in_obj_list, stage, record, reward_items_)) return false;
  // The record already holds the level to play next, so a record at 2 means level 1 was just
  // cleared. Title, buttons and tutorials all use this lowered number.
  clear_lv_ = record->lv() - 1;
  const std::string name = map::map_mgr::instance().str_stage_name_with_lv(stage.get(), clear_lv_);
  ns_popup::set_text_if(txt_title_.get(),
                        ns_goods::filled_text(lang_mgr::instance().get_text("RESULT_CLEAR_TITLE"), name));
  show_lists(reward_items_);
  // Must come before set_buttons and the tutorial check, which read the stage index and the state
  // this leaves behind.
  util_next_stage_.set_next_stage(stage.get(), record.get(), false);
  set_buttons(*stage);
  show_done();
  // Reset before the checks, since check_after_clear turns is_enable_auto_play_ on near its end;
  // every earlier return leaves auto-repeat barred.
  is_auto_play_ = false;
  is_enable_auto_play_ = false;
  is_button_pressed_ = false;
  return check_after_clear(*stage);
}

void result_clear::set_buttons(const map::stage_data& in_stage) {
  const map::map_mgr& maps = map::map_mgr::instance();
  const auto next = map::stage_data_mgr::instance().get_item(util_next_stage_.stage_index());
  auto* next_btn = btn_next_stage_.get();
  if (next_btn) next_btn->refresh(next.get());
  engine::game_object* next_obj = next_btn ? next_btn->owner() : nullptr;
  set_active(btn_next_lv_small_.get(), true);
  set_active(obj_next_stage_.get(), true);
  // A stage at its top level counts as at_max only from level 2 on, so at_max and first_clear
  // never hold together. That leaves one pulse in every case: the map at the top or without a next
  // stage, the next stage after a first clear, otherwise the next level. With five levels, a
  // record at 6 gives clear_lv_ 5 and the map pulses.
  const bool at_max = clear_lv_ >= LV_FIRST_REPEAT && maps.is_stage_clear_max_lv(in_stage.index());
  const bool first_clear = clear_lv_ < LV_FIRST_REPEAT;
  set_pulse(btn_world(), at_max || (first_clear && !next));
  set_pulse(btn_next_lv_small_.get(), !at_max && !first_clear);
  set_pulse(next_obj, first_clear && next);
  set_gray(btn_next_lv_small_.get(), at_max);
  // Gray marks a fork, where no single next stage could be picked; a stage without a next one for
  // another reason keeps its colour.
  set_gray(next_obj, first_clear && !next && util_next_stage_.state() == util_next_stage::BRANCH);
  // After level 3 of five the text shows level 4; at the top there is no further level, so it is
  // emptied.
  ns_popup::set_text_if(txt_next_lv_small_.get(), at_max ? std::string() : ns_unit::unit_mgr::str_lv(clear_lv_ + 1));
}

// The order is the priority: a story wins over a note, a note over a tutorial, a tutorial over
// auto-repeat. A started story returns false through set_info, the same answer as for unreadable
// parameters.
bool result_clear::check_after_clear(const map::stage_data& in_stage) {
  map::map_mgr& maps = map::map_mgr::instance();
  maps.add_story(&in_stage);
  if (maps.do_story()) return false;
  if (const ns_reward::reward_full_data* note = first_story_note(reward_items_)) {
    // The tutorial check is put off until the note's viewer closes and onStoryNoteViewerHide runs
    // it.
    ns_reward::util_overview().show_overview(note, false);
    return true;
  }
  if (check_tuto()) return true;
  is_enable_auto_play_ = true;
  const auto& review = stage_result_links::instance().review_check_show_request;
  // The review request is skipped while auto-repeat is enabled, and when no callback has been set.
  if (!battle_mgr::instance().is_auto_enabled() && review) review();
  return true;
}

// Uses the values set_info stored, the rewards among them, so it can also run long after set_info
// has returned.
bool result_clear::check_tuto() {
  return util_tuto_ && util_tuto_->check_tuto(stage_index_, clear_lv_, reward_items_, util_next_stage_.state());
}

// A press that already leads away from the popup must not start a tutorial on it. Auto-repeat
// stays barred after the note.
void result_clear::onStoryNoteViewerHide() {
  if (!is_button_pressed_ && !did_click()) check_tuto();
}

void result_clear::onNextLevelClick() {
  if (!begin_click()) return;
  is_button_pressed_ = true;
  open_stage_select(stage_index_);
}

void result_clear::onNextStageClick() {
  if (!begin_click()) return;
  is_button_pressed_ = true;
  tuto().next_step_if_playing(
      {T::HERO_FREE, T::NEXT_STAGE, T::CARD_FREE, T::EQUIPMENT_FREE, T::REWARD_BOX, T::EQUIPMENT_HIDDEN});
  if (!open_next_stage()) show_next_stage_error();
}

bool result_clear::open_next_stage() {
  const int32_t next = util_next_stage_.stage_index();
  // A negative index means no next stage and is never passed on; a failed opening ends in the same
  // error.
  return next >= 0 && open_stage_select(next);
}

void result_clear::show_next_stage_error() {
  is_auto_play_ = false;
  logic::enums::callback_with_obj on_confirm;
  on_confirm.subscribe(&confirm_target(), &world_map_confirm::onConfirm);
  util_next_stage_.show_next_stage_error(on_confirm);
}

void result_clear::onWorldMapClick() {
  if (!begin_click()) return;
  is_button_pressed_ = true;
  tuto().next_step_if_playing({T::CROSSROADS, T::DUNGEON_BOSS, T::PVP_BASIC, T::OBJ_MAKE, T::GUILD_REGISTER});
  leave_to_world_map();
}

void result_clear::onGoWorldMap(const obj_list&) { onWorldMapClick(); }

void result_clear::onTutoStateChange(tuto_state in_state, const std::any&) {
  if (!owner() || !owner()->active_in_hierarchy()) return;
  // Starts as true so that states this popup does not answer leave the tutorial running; it ends
  // only when a button could not be pointed at.
  bool pointed = true;
  if (in_state == T::state::FIND_RESULT_MAP_BTN)
    pointed = tuto().next_step_using_obj(btn_world(), POINT_OFFSET_MAP);
  else if (in_state == T::state::FIND_RESULT_NEXT_STAGE_BTN)
    pointed = tuto().next_step_using_obj(btn_next_stage_.get(), POINT_OFFSET_NEXT_STAGE);
  if (!pointed) tuto().end(false);
}

void result_clear::onAutoDelayComplete() {
  if (!can_auto_choose()) return;
  // Set before the handler, because open_stage_select passes the flag on; NONE takes it back.
  is_auto_play_ = true;
  const bool at_max = map::map_mgr::instance().is_stage_clear_max_lv(stage_index_);
  switch (auto_repeat::choose_on_clear(battle_mgr::instance().auto_type(), at_max)) {
    case choice::NEXT_LEVEL:
      onNextLevelClick();
      return;
    case choice::NEXT_STAGE_BRANCH_MOVE:
      // At a fork the next stage is chosen again with true, which settles on one branch: from
      // stage 1 with branches 2 and 3 it takes 2. The fall-through then opens it like an ordinary
      // next stage.
      if (util_next_stage_.state() == util_next_stage::BRANCH) {
        const auto stage = map::stage_data_mgr::instance().get_item(stage_index_);
        const auto record = map::stage_info_mgr::instance().get_item(stage_index_, false);
        util_next_stage_.set_next_stage(stage.get(), record.get(), true);
      }
      [[fallthrough]];
    case choice::NEXT_STAGE:
      onNextStageClick();
      return;
    case choice::NONE:
      is_auto_play_ = false;
      return;
  }
}

}  // namespace ns_scene_game
