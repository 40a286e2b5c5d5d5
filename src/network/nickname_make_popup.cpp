/*
 * Asks for a nickname and hands it to the session. init finds the widgets and binds the buttons;
 * set_info then decides which of them show and focuses the input. A confirm passes the click guard
 * and the length check before nickname_set is called, and its result decides whether further
 * clicks are blocked. The close button and the back event share onCloseClick, which acts only on a
 * pure PC platform. The connect button and its help text show only to a player who is no guest,
 * and not on pure PC.
 */
#include "network/nickname_make_popup.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/sound_helper.h"
#include "network/platform_mgr.h"
#include "network/session.h"
#include "ui/popup_mgr.h"

namespace ns_network {

namespace {
session& net() { return session::instance(); }
}  // namespace

void nickname_make_popup::init() {
  set_hide_when_click_dark_layer(false);
  // On this build the back key does nothing while the popup is open.
  set_is_hide_using_back_btn(false);
  init_input();
  engine::game_object* root = owner();
  txt_connect_help_ = root->find_child("txt_connect_help");
  btn_connect_ = root->find_child("btn_connect");
  btn_close_ = root->find_child("btn_close");
  // Both start hidden; refresh_btn_connect, run from set_info, decides whether they show.
  for (engine::game_object* obj : {btn_connect_.get(), txt_connect_help_.get()})
    if (obj) obj->set_active(false);
  bind("btn_confirm", &nickname_make_popup::onConfirmClick);
  bind("btn_connect", &nickname_make_popup::onConnectClick);
  bind("btn_close", &nickname_make_popup::onCloseClick);
}

// A button the template lacks is skipped. The click handler keeps a plain this, so the button must
// not outlive the popup; it is looked up among the children of the popup's own object.
void nickname_make_popup::bind(std::string_view in_button, void (nickname_make_popup::*in_method)()) {
  engine::game_object* obj = owner()->find_child(in_button);
  engine::button* btn = obj ? obj->get_component<engine::button>() : nullptr;
  if (btn) btn->add_on_click([this, in_method] { (this->*in_method)(); });
}

bool nickname_make_popup::set_info(const obj_list&) {
  refresh_btn_connect();
  refresh_btn_close();
  focus_input();
  // Without an input no nickname can be entered, so the result is false.
  return has_input();
}

bool nickname_make_popup::add_event() {
  if (!nickname_input_popup::add_event()) return false;
  listen(game_event_mgr::instance().event_touch_back_btn, this, &nickname_make_popup::onTouchBackBtn);
  return true;
}

void nickname_make_popup::onConfirmClick() {
  if (is_click_blocked()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // The sound has already played, so a refused length still clicks. Nothing is marked as sent
  // then, and the player can confirm again.
  if (!check_enable()) return;
  mark_sent(net().nickname_set(str_nickname()));
}

void nickname_make_popup::onCloseClick() {
  // Closing clears the player's identity; only the pure PC build offers it.
  if (!ns_platform::platform_mgr::instance().is_pure_pc() || is_click_blocked()) return;
  // The reset comes before the cancel, so whatever the cancel sets off runs with the user
  // information already cleared.
  game_info_mgr::instance().reset_user_info();
  net().dispatch_nickname_set_cancel();
  hide(true);
}

void nickname_make_popup::onTouchBackBtn() { onCloseClick(); }

void nickname_make_popup::onConnectClick() {
  if (is_click_blocked()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  net().show_connect_popup(false);
}

void nickname_make_popup::refresh_btn_connect() {
  const ns_platform::platform_mgr& platform = ns_platform::platform_mgr::instance();
  const bool visible = !game_info_mgr::instance().is_guest() && !platform.is_pure_pc();
  for (engine::game_object* obj : {btn_connect_.get(), txt_connect_help_.get()})
    if (obj) obj->set_active(visible);
}

void nickname_make_popup::refresh_btn_close() {
  if (engine::game_object* obj = btn_close_.get()) obj->set_active(ns_platform::platform_mgr::instance().is_pure_pc());
}

bool nickname_make_popup::is_key_blocked() const {
  // The popup's own index is left out because it is itself open here and would otherwise block its
  // own keys.
  return ns_popup::popup_mgr::instance().is_show_anything_except(ns_popup::popup_enum::index::NICKNAME_MAKE);
}

}  // namespace ns_network
