/*
 * Shows the cure price and runs one of two callbacks, depending on the button pressed. init finds
 * the text and binds the buttons, set_info stores the callbacks and writes the price, and both
 * buttons end in choose, which closes the popup.
 */
#include "guild/rules/enter_after_cure_popup.h"

#include "engine/game_object.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "goods/reward_util_str.h"
#include "guild/rules/injury_data.h"
#include "parties/party_set_widgets.h"
#include "ui/popup_widgets.h"

namespace ns_injury {

namespace {

constexpr int32_t REWARD_TYPE_GOODS = 0;

}  // namespace

void enter_after_cure_popup::init() {
  // A click on the dark layer does not close the popup without a choice.
  set_hide_when_click_dark_layer(false);
  txt_cure_cost_ = ns_popup::find_widget<engine::text>(owner(), "txt_cure_cost", TAG);
  using map::stage_select::party_set::bind_click;
  bind_click<enter_after_cure_popup>(this, "btn_enter_after_cure", &enter_after_cure_popup::onClickEnterAfterCure);
  bind_click<enter_after_cure_popup>(this, "btn_enter", &enter_after_cure_popup::onClickEnter);
}

bool enter_after_cure_popup::set_info(const obj_list& in_obj_list) {
  // All three entries must be present, even when a callback is empty.
  if (!in_obj_list || in_obj_list->size() < 3) return false;
  const util_mgr& util = util_mgr::instance();
  const int32_t cost = util.convert_to_type<int32_t>(in_obj_list, 0, 0);
  if (cost < 0) return false;
  callback_enter_after_cure_ = util.convert_to_type<logic::enums::callback>(in_obj_list, 1, {});
  callback_enter_ = util.convert_to_type<logic::enums::callback>(in_obj_list, 2, {});
  return set_cost(cost);
}

bool enter_after_cure_popup::set_cost(int32_t in_cost) {
  // Without the text widget the price cannot be shown, and set_info then fails too.
  if (in_cost < 0 || !txt_cure_cost_) return false;
  txt_cure_cost_->set_text(
      ns_reward::util_str().str_reward(REWARD_TYPE_GOODS, injury_enum::CURE_GOODS_TYPE, in_cost, false, true));
  return true;
}

void enter_after_cure_popup::choose(const logic::enums::callback& in_callback) {
  // Once a click has been registered, a further one runs no callback.
  if (did_click()) return;
  // The reference is to a member that dispose clears, so the callback runs before the popup is
  // hidden.
  if (!in_callback.empty()) in_callback.dispatch();
  ns_sound::sound_helper::instance().play_effect_btn_click();
  hide(true);
}

void enter_after_cure_popup::dispose() {
  popup::dispose();
  callback_enter_after_cure_.clear();
  callback_enter_.clear();
}

}  // namespace ns_injury
