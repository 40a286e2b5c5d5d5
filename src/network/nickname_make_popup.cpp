#include "network/nickname_make_popup.h"

#include "engine/game_object.h"
#include "engine/input.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/timer.h"
#include "network/platform_mgr.h"
#include "network/session.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_network {

namespace {
session& net() { return session::instance(); }
}  // namespace

int nickname_make_popup::utf16_length(std::string_view in_text) {
  int units = 0;
  for (unsigned char c : in_text) {
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte
    units += c >= 0xF0 ? 2 : 1;        // four-byte sequences need a surrogate pair
  }
  return units;
}

void nickname_make_popup::init() {
  set_hide_when_click_dark_layer(false);
  // On this build the back key does nothing while the popup is open.
  set_is_hide_using_back_btn(false);
  engine::game_object* root = owner();
  if (engine::game_object* obj = root->find_child("input_nickname")) {
    input_nickname_ = obj->get_component<engine::input_field>();
    if (engine::input_field* input = input_nickname_.get())
      input->add_on_value_changed([this](const std::string&) { onInputNickname(); });
  }
  if (engine::game_object* obj = root->find_child("txt_nickname_help"))
    txt_nickname_help_ = obj->get_component<engine::text>();
  txt_connect_help_ = root->find_child("txt_connect_help");
  btn_connect_ = root->find_child("btn_connect");
  btn_close_ = root->find_child("btn_close");
  for (engine::game_object* obj : {btn_connect_.get(), txt_connect_help_.get()})
    if (obj) obj->set_active(false);
  bind("btn_confirm", &nickname_make_popup::onConfirmClick);
  bind("btn_connect", &nickname_make_popup::onConnectClick);
  bind("btn_close", &nickname_make_popup::onCloseClick);
}

void nickname_make_popup::bind(std::string_view in_button, void (nickname_make_popup::*in_method)()) {
  engine::game_object* obj = owner()->find_child(in_button);
  engine::button* btn = obj ? obj->get_component<engine::button>() : nullptr;
  if (btn) btn->add_on_click([this, in_method] { (this->*in_method)(); });
}

bool nickname_make_popup::set_info(const obj_list&) {
  refresh_btn_connect();
  refresh_btn_close();
  return input_nickname_.get() != nullptr;
}

bool nickname_make_popup::add_event() {
  if (!popup::add_event()) return false;
  session& s = net();
  listen(s.event_nickname_exist, this, &nickname_make_popup::onNicknameExist);
  listen(s.event_user_account_action_fail, this, &nickname_make_popup::onSetFail);
  listen(game_event_mgr::instance().event_touch_back_btn, this, &nickname_make_popup::onTouchBackBtn);
  return true;
}

bool nickname_make_popup::remove_event() { return popup::remove_event(); }

std::string nickname_make_popup::str_nickname() const {
  const engine::input_field* input = input_nickname_.get();
  return input ? input->text() : std::string();
}

void nickname_make_popup::set_help(std::string_view in_key) {
  if (engine::text* help = txt_nickname_help_.get())
    help->set_text(in_key.empty() ? std::string() : lang_mgr::instance().get_text(in_key));
}

bool nickname_make_popup::check_exception_input(bool in_is_notice) {
  const int length = utf16_length(str_nickname());
  const bool is_bad = length < NICKNAME_LENGTH_MIN || length > NICKNAME_LENGTH_MAX;
  if (is_bad && in_is_notice) set_help("NICKNAME_HELP");
  return is_bad;
}

// --- availability while typing ----------------------------------------------------

void nickname_make_popup::onInputNickname() {
  if (!txt_nickname_help_.get() || check_exception_input(true)) return;
  set_help("");
  // Restarting the unique timer cancels the one still running, so only the
  // last change of a burst reaches the server.
  if (ns_timer::timer* timers = ns_timer::timer::instance())
    timers->start_using_sec(
        ns_timer::timer_enum::NICKNAME_EXIST_TO_SERVER, EXIST_CHECK_DELAY, true,
        [this](const obj_list& in_list) { onNicknameExistCheck(in_list); }, nullptr, true);
}

void nickname_make_popup::onNicknameExistCheck(const obj_list&) {
  if (check_exception_input(false)) return;
  net().nickname_exist(str_nickname());
}

void nickname_make_popup::onNicknameExist(bool in_is_exist) { set_help(in_is_exist ? "EMAIL_EXIST" : "EMAIL_NOT_EXIST"); }

void nickname_make_popup::onSetFail() { is_sending_ = false; }

// --- confirmation -------------------------------------------------------------------

bool nickname_make_popup::check_enable() {
  const int length = utf16_length(str_nickname());
  ns_notice::notice_mgr& notices = ns_notice::notice_mgr::instance();
  if (length < NICKNAME_LENGTH_MIN) {
    notices.show_error_notice("REGISTER_ERROR_NICKNAME_NULL");
    return false;
  }
  if (length > NICKNAME_LENGTH_MAX) {
    notices.show_error_notice("REGISTER_ERROR_NICKNAME_LENGTH");
    return false;
  }
  return true;
}

void nickname_make_popup::onConfirmClick() {
  if (is_click_blocked()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  if (!check_enable()) return;
  if (net().nickname_set(str_nickname()) == 1) is_sending_ = true;
}

void nickname_make_popup::onCloseClick() {
  // Closing clears the player's identity; only the pure PC build offers it.
  if (!ns_platform::platform_mgr::instance().is_pure_pc() || is_click_blocked()) return;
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

// --- keyboard -------------------------------------------------------------------------

void nickname_make_popup::update() {
  engine::input_field* input = input_nickname_.get();
  if (is_click_blocked() || !input) return;
  if (ns_popup::popup_mgr::instance().is_show_anything_except(ns_popup::popup_enum::index::NICKNAME_MAKE)) return;
  if (engine::input::key_up(engine::key_code::enter)) onConfirmClick();
  else if (engine::input::key_up(engine::key_code::tab)) input->activate();
}

}  // namespace ns_network
