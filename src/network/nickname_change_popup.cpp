/*
 * Runs a paid rename in two steps: onConfirmClick opens the common confirm popup, and that popup's
 * callback, onNicknameChange, checks the length, takes the cost and sends the request. The
 * nickname is read from the input in both steps. Once a request is marked as sent, the click guard
 * stops both of them until the session reports a failure.
 */
#include "network/nickname_change_popup.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "network/session.h"
#include "ui/popup_mgr.h"

namespace ns_network {

namespace {
const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }
}  // namespace

nickname_change_links& nickname_change_links::instance() {
  static nickname_change_links links;
  return links;
}

void nickname_change_popup::init() {
  init_input();
  if (engine::game_object* obj = owner()->find_child("btn_confirm")) {
    btn_confirm_ = obj->get_component<btn_type1>();
    if (engine::button* btn = obj->get_component<engine::button>()) btn->add_on_click([this] { onConfirmClick(); });
  }
  init_btn_confirm();
  if (engine::game_object* obj = owner()->find_child("btn_close"))
    if (engine::button* btn = obj->get_component<engine::button>()) btn->add_on_click([this] { onCloseClick(); });
}

void nickname_change_popup::init_btn_confirm() {
  if (btn_type1* btn = btn_confirm_.get()) btn->set_info(COST_TYPE, COST);
}

bool nickname_change_popup::set_info(const obj_list&) {
  focus_input();
  return true;
}

void nickname_change_popup::onConfirmClick() {
  if (is_click_blocked()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &nickname_change_popup::onNicknameChange);
  const std::string desc = text_of("NICKNAME_CHANGE_CONFIRM") + "\n\n" + str_nickname();
  ns_popup::popup_mgr::instance().show_common_confirm_popup(text_of("NICKNAME"), desc, ok, nullptr, {}, nullptr,
                                                            text_of("CONFIRM"), true);
}

void nickname_change_popup::onNicknameChange(const obj_list&) {
  // The length is first checked here, not before the confirm popup opens. It has to come before
  // sub_goods, so that a nickname of a bad length costs nothing. The repeated click guard keeps a
  // second confirmation from taking the cost again while a request is in flight.
  if (is_click_blocked() || !check_enable()) return;
  // The wallet shows its own shortage popup; nothing is sent then.
  if (const auto& sub = nickname_change_links::instance().sub_goods)
    if (!sub(COST_TYPE, COST, "nickname_change")) return;
  mark_sent(session::instance().nickname_change(str_nickname(), FORM_GOODS_TYPE, FORM_GOODS_INDEX, COST));
}

bool nickname_change_popup::is_key_blocked() const {
  // Without this, a Return released over the confirm popup would also run onConfirmClick and ask
  // again.
  return ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::COMMON_CONFIRM_POPUP);
}

}  // namespace ns_network
