/*
 * Shows the reward earned in the current period and sends the request to take it. set_info and the
 * click each read the shared period state for themselves, so the request follows the state at the
 * click rather than at the showing. lv_to_take works out the level that goes with it.
 */
#include "arena/dark_eye/screens/dark_eye_reward_take_confirm.h"

#include "arena/dark_eye/dark_eye_connect_mgr.h"
#include "arena/dark_eye/dark_eye_info_mgr.h"
#include "arena/dark_eye/dark_eye_mgr.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "goods/reward_util_str.h"
#include "parties/party_set_widgets.h"
#include "ui/notice_mgr.h"
#include "ui/popup_links.h"
#include "ui/popup_widgets.h"

namespace ns_dark_eye {

void dark_eye_reward_take_confirm::init() {
  txt_reward_ = ns_popup::find_widget<engine::text>(owner(), "txt_reward", TAG);
  if (auto* btn = ns_popup::find_widget<engine::button>(owner(), "btn_reward_take", TAG))
    btn->add_on_click([this] { onRewardTakeClick(); });
  map::stage_select::party_set::bind_click<ns_popup::popup>(this, "btn_close", &ns_popup::popup::onCloseClick);
}

bool dark_eye_reward_take_confirm::set_info(const obj_list&) {
  const dark_eye_info_mgr& state = dark_eye_info_mgr::instance();
  const int32_t play = state.play_scene_index();
  // -1 means that no stage has been played in this period.
  if (play == -1 || state.did_reward_take()) return false;
  const ns_reward::reward_data_ptr reward = dark_eye_mgr::instance().calc_reward(play);
  if (!reward) return false;
  pic_reward_.show(this, "pic_reward_obj_transform", reward, true, false);
  ns_popup::set_text_if(txt_reward_.get(), ns_reward::util_str().str_reward(reward.get(), true));
  return true;
}

// clear_sec belongs to the period and not to in_scene_index, so the answer is meaningful for the
// play stage. At level 2 a best of 40 seconds is tier 0 and gives 3, while 41 seconds is tier 1
// and gives 2.
int32_t dark_eye_reward_take_confirm::lv_to_take(int32_t in_scene_index) {
  const dark_eye_info_mgr& state = dark_eye_info_mgr::instance();
  const int32_t lv = state.get_lv(in_scene_index);
  if (lv <= 0 || !dark_eye_mgr::instance().calc_reward(in_scene_index)) return -1;
  return dark_eye_mgr::instance().calc_tier(state.clear_sec()) == 0 ? lv + 1 : lv;
}

void dark_eye_reward_take_confirm::onRewardTakeClick() {
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  const int32_t play = dark_eye_info_mgr::instance().play_scene_index();
  const int32_t lv = lv_to_take(play);
  // The popup closes only when reward_take returns true; otherwise it stays open under the notice.
  if (dark_eye_connect_mgr::instance().reward_take(play, lv, dark_eye_mgr::instance().calc_reward(play))) {
    hide(true);
    return;
  }
  ns_notice::notice_mgr::instance().show_error_notice_using_str("");
}

}  // namespace ns_dark_eye
