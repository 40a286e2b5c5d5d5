/*
 * Shows or hides the button from the period's state and leaves the taking itself to the confirm
 * popup. awake wires the click and the take event and then refreshes once.
 */
#include "arena/dark_eye/screens/btn_reward_take.h"

#include <string>

#include "arena/dark_eye/dark_eye_info_mgr.h"
#include "arena/dark_eye/dark_eye_mgr.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "goods/reward_util_str.h"
#include "ui/popup_links.h"

namespace ns_dark_eye {

void btn_reward_take::awake() {
  if (auto* button = owner()->get_component<engine::button>()) button->add_on_click([this] { onClick(); });
  add_event();
  refresh();
}

bool btn_reward_take::add_event() {
  // When the base class declines, nothing is subscribed here either.
  if (!ComponentCustomCallback::add_event()) return false;
  listen(dark_eye_mgr::instance().event_reward_take_succ, this, &btn_reward_take::onRewardTakeSucc);
  return true;
}

bool btn_reward_take::refresh() {
  const dark_eye_info_mgr& state = dark_eye_info_mgr::instance();
  const int32_t play = state.play_scene_index();
  // A missing best time does not hide the button: with -1 stored the reward is that of tier 9.
  if (state.did_reward_take() || play == -1 || !state.get_item(play)) return hide();
  const ns_reward::reward_data_ptr reward = dark_eye_mgr::instance().calc_reward(play);
  if (!reward) return hide();
  owner()->set_active(true);
  if (txt_reward_) txt_reward_->set_text(ns_reward::util_str().str_reward(reward.get(), true));
  pic_reward_.show(this, std::string(PIC_ANCHOR), reward, false, true);
  return true;
}

// The false it returns lets refresh hide the button and report that in one statement.
bool btn_reward_take::hide() {
  owner()->set_active(false);
  return false;
}

void btn_reward_take::onClick() {
  ns_popup::links::play_click_sound();
  dark_eye_mgr::instance().show_reward_take_confirm_popup();
}

}  // namespace ns_dark_eye
