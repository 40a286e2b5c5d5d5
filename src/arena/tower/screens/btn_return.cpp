/*
 * Draws the unboosted reward for the current floor on the button's label. awake finds the label
 * before it subscribes and draws, because both the floor event and refresh write to it. A click
 * leads to the return popup.
 */
#include "arena/tower/screens/btn_return.h"

#include <string>

#include "arena/tower/infinity_tower_info_mgr.h"
#include "arena/tower/infinity_tower_mgr.h"
#include "engine/game_object.h"
#include "parties/party_set_widgets.h"
#include "ui/popup_links.h"
#include "ui/popup_widgets.h"

namespace ns_infinity_tower {

void btn_return::awake() {
  txt_reward_value_ = ns_popup::find_widget<engine::text>(owner(), "txt_reward_value", TAG);
  map::stage_select::party_set::bind_click(this, "", &btn_return::onClick);
  add_event();
  refresh();
}

bool btn_return::add_event() {
  // A refusal by the base stops here, before a listener is added.
  if (!ComponentCustomCallback::add_event()) return false;
  listen(infinity_tower_mgr::instance().event_current_lv_refresh, this, &btn_return::onCurrentLvRefresh);
  return true;
}

bool btn_return::refresh() { return set_reward_value(infinity_tower_info_mgr::instance().current_lv()); }

bool btn_return::set_reward_value(int32_t in_floor) {
  engine::text* label = txt_reward_value_.get();
  if (!label) return false;
  const int32_t reward = infinity_tower_mgr::instance().get_reward_value(in_floor, false);
  // The label's own object is switched, not the button's, so the button stays; floor 7 without
  // trophies reads x35.
  label->owner()->set_active(reward > 0);
  if (reward > 0) label->set_text("x" + std::to_string(reward));
  return reward > 0;
}

void btn_return::onClick() {
  ns_popup::links::play_click_sound();
  infinity_tower_mgr::instance().show_return_popup();
}

}  // namespace ns_infinity_tower
