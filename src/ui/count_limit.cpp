/*
 * Clamps the three numbers it is given, then derives the text, its colour and the plus button's
 * visibility from them. A press on the button goes through onClick to the listeners of
 * event_click.
 */
#include "ui/count_limit.h"

#include <algorithm>
#include <string>

#include "engine/game_object.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"

void count_limit::set_btn_plus(engine::button* in_btn) {
  // Detaches from the previous button first, or its presses would still reach this counter. Id 0
  // means no listener is attached.
  if (btn_plus_ && btn_listener_id_ != 0) btn_plus_->remove_on_click(btn_listener_id_);
  btn_plus_ = in_btn;
  btn_listener_id_ = 0;
  if (!btn_plus_) return;
  // The button may outlive this counter: the listener checks it still exists.
  btn_listener_id_ = btn_plus_->add_on_click([self = engine::ref<count_limit>(this)] {
    if (self) self->onClick();
  });
}

bool count_limit::set_info(int in_count, int in_inventory_count, int in_max_count) {
  max_count_ = std::max(in_max_count, 0);
  current_count_ = std::max(in_count, 0);
  // Needs max_count_ already raised to at least 0, since std::clamp requires low <= high. A
  // capacity of 400 with maximum 300 becomes 300.
  inventory_count_ = std::clamp(in_inventory_count, 0, max_count_);
  refresh_btn_plus();
  set_count();
  return true;
}

bool count_limit::refresh_btn_plus() {
  if (!btn_plus_) return false;
  btn_plus_->owner()->set_active(inventory_count_ < max_count_);
  return true;
}

bool count_limit::set_count() {
  if (!txt_) return false;
  const util_mgr& util = util_mgr::instance();
  std::string owned = util.str_num(current_count_);
  if (current_count_ >= inventory_count_) owned = util.str_color(owned, COLOR_FULL);
  txt_->set_text(owned + "/" + util.str_num(inventory_count_));
  return true;
}

void count_limit::onClick() {
  if (is_inventory_max()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  dispatch_click();
}
