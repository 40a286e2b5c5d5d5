/*
 * Shows the stored progress of the type in type_ and hides its whole object when there is none.
 * goods_period_mgr's event_refresh runs refresh again, and a click opens the overview with the
 * server flag false, which makes that overview request the progress.
 */
#include "shop/goods_period_slot.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/game_info_mgr.h"
#include "frame/sound_helper.h"
#include "shop/goods_period_mgr.h"
#include "ui/layout_refresh.h"
#include "ui/popup_widgets.h"

namespace ns_goods_period {

void goods_period_slot::awake() {
  txt_ = ns_popup::find_widget<engine::text>(owner(), "txt_", TAG);
  if (engine::button* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
  add_event();
  // Progress may have been stored before this slot woke, so the first state is read here and not
  // left to the next event.
  refresh();
}

bool goods_period_slot::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(goods_period_mgr::instance().event_refresh, this, &goods_period_slot::refresh);
  return true;
}

int goods_period_slot::refresh() {
  const auto info = goods_period_info_mgr::instance().get_item(type_);
  if (info)
    if (engine::text* txt = txt_.get())
      txt->set_text(std::to_string(info->current_day()) + "/" + std::to_string(info->max_day()));
  // The text is set before the object is shown, so it never appears with an old day.
  set_visible(info != nullptr);
  return info ? 1 : 0;
}

void goods_period_slot::set_visible(bool in_is_visible) {
  owner()->set_active(in_is_visible);
  layout_refresh::dispatch_refresh();
}

void goods_period_slot::onClick() {
  if (game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  goods_period_mgr::instance().show_overview(type_, false);
}

}  // namespace ns_goods_period
