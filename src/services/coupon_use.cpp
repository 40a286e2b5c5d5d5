/*
 * Runs the coupon popup: it wires the buttons, checks the length of the typed code and passes it
 * to coupon_connect_mgr. A sent code sets is_waiting_, and the click reset event that the manager
 * dispatches with the answer ends the wait.
 */
#include "services/coupon_use.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/game_event_mgr.h"
#include "frame/sound_helper.h"
#include "network/user_account_links.h"
#include "services/coupon_connect_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_coupon {

void coupon_use::init() {
  input_coupon_ = ns_popup::find_widget<engine::input_field>(owner(), "input_coupon", TAG);
  const std::pair<const char*, void (coupon_use::*)()> buttons[] = {
      {"btn_confirm", &coupon_use::onConfirmClick}, {"btn_paste", &coupon_use::onPasteClick},
      {"btn_close", &coupon_use::onCloseClick}};
  // A button that is not found is skipped and the rest still work. `click` is a copy because the
  // table is gone once init returns.
  for (const auto& [name, action] : buttons)
    if (engine::button* btn = ns_popup::find_widget<engine::button>(owner(), name, TAG))
      btn->add_on_click([this, click = action] { (this->*click)(); });
}

bool coupon_use::set_info(const obj_list&) { return true; }

bool coupon_use::add_event() {
  if (!popup::add_event()) return false;
  listen(game_event_mgr::instance().event_click_reset, this, &coupon_use::onClickReset);
  return true;
}

std::string coupon_use::str_coupon() const {
  const engine::input_field* input = input_coupon_.get();
  // Without the input field the code is empty, so a confirm ends in the length toast.
  return input ? input->text() : std::string();
}

size_t coupon_use::char_count(std::string_view in_text) {
  size_t count = 0;
  // C3 A9 counts once: C3 starts a character, A9 is a continuation.
  for (unsigned char c : in_text)
    if ((c & 0xC0) != 0x80) ++count;  // every byte but a continuation starts a character
  return count;
}

void coupon_use::onConfirmClick() {
  if (is_guarded()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const std::string code = str_coupon();
  if (char_count(code) != COUPON_LENGTH) {
    ns_notice::notice_mgr::instance().show_error_notice("COUPON_ERROR_LENGTH");
    return;
  }
  // Set only after a successful send, since a refused one brings no answer to end the wait.
  if (coupon_connect_mgr::instance().coupon_use(code)) is_waiting_ = true;
}

void coupon_use::onPasteClick() {
  engine::input_field* input = input_coupon_.get();
  if (is_guarded() || !input) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  input->set_text(ns_network::user_account_links::instance().get_clipboard());
}

}  // namespace ns_coupon
