/*
 * Shows a lost stage battle and leads on to a retry, another stage or the world map. set_info
 * fills the texts and lists and lets auto-repeat choose unless a tutorial starts. When the delay
 * is over, the auto type and the stage's record decide between moving on and retrying, and both
 * end in the stage select.
 */
#include "battle/stage_battle/result_fail.h"

#include "battle/stage_battle/auto_repeat_choice.h"
#include "engine/game_object.h"
#include "frame/battle_mgr.h"
#include "frame/lang_mgr.h"
#include "goods/text_fill.h"
#include "ui/popup_widgets.h"
#include "ui/tutorial_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"
#include "world_map/stage_select_buttons.h"

namespace ns_scene_game {
namespace {

using T = ns_tutorial::tutorial_enum;
using choice = auto_repeat::fail_choice;
constexpr float POINT_OFFSET_MAP = 0.0f;

ns_tutorial::tutorial_mgr& tuto() { return ns_tutorial::tutorial_mgr::instance(); }

}  // namespace

void result_fail::init() {
  init_widgets();
  btn_retry_ = ns_popup::find_widget<map::stage_select::stage::mid::btn_start>(owner(), "btn_retry", TAG);
  bind("btn_retry", [this] { onRetryClick(); });
}

bool result_fail::set_info(const obj_list& in_obj_list) {
  map::stage_data_ptr stage;
  map::stage_info_ptr record;
  reward_list rewards;
  if (!read_params(in_obj_list, stage, record, rewards)) return false;
  // A loss does not raise the record, so its level is the one just played and nothing is
  // subtracted, unlike after a clear.
  const std::string name = map::map_mgr::instance().str_stage_name_with_lv(stage.get(), record->lv());
  ns_popup::set_text_if(txt_title_.get(),
                        ns_goods::filled_text(lang_mgr::instance().get_text("RESULT_FAIL_TITLE"), name));
  show_lists(rewards);
  if (auto* retry = btn_retry_.get()) retry->refresh(stage.get());
  show_done();
  is_auto_play_ = false;
  // Starting the tutorial and barring auto-repeat are one step: when start succeeds, the flag is
  // false.
  is_enable_auto_play_ = !tuto().start(T::NEXT_LV, false);
  return true;
}

void result_fail::onRetryClick() {
  if (begin_click()) open_stage_select(stage_index_);
}

void result_fail::next_stage_move() {
  if (did_click()) return;
  const int32_t next = util_next_stage_.stage_index();
  // Without a next stage the index is negative and the same stage opens again.
  open_stage_select(next >= 0 ? next : stage_index_);
}

void result_fail::onWorldMapClick() {
  if (!begin_click()) return;
  tuto().next_step_if_playing({T::NEXT_LV});
  leave_to_world_map();
}

void result_fail::onTutoStateChange(tuto_state in_state, const std::any&) {
  if (!owner() || !owner()->active_in_hierarchy() || in_state != T::state::FIND_RESULT_MAP_BTN) return;
  // The tutorial is ended when the map button cannot be pointed at, so that it does not wait for a
  // step that never comes.
  if (!tuto().next_step_using_obj(btn_world(), POINT_OFFSET_MAP)) tuto().end(false);
}

void result_fail::onAutoDelayComplete() {
  if (!can_auto_choose()) return;
  is_auto_play_ = true;
  const auto stage = map::stage_data_mgr::instance().get_item(stage_index_);
  const auto record = map::stage_info_mgr::instance().get_item(stage_index_, false);
  // set_info picks no next stage; util_next_stage_ is handed over here, and next_stage_move reads
  // its index afterwards, so the choice has to come first.
  switch (auto_repeat::choose_on_fail(battle_mgr::instance().auto_type(), stage.get(), record.get(),
                                      util_next_stage_)) {
    case choice::NEXT_STAGE:
      next_stage_move();
      return;
    case choice::RETRY:
      onRetryClick();
      return;
    case choice::NONE:
      return;
  }
}

}  // namespace ns_scene_game
