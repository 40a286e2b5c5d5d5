#include "network/nickname_change_popup.h"

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_button.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/timer.h"
#include "network/nickname_make_popup.h"
#include "network/session.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_network {

namespace {
session& net() { return session::instance(); }
const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }
}  // namespace

nickname_change_links& nickname_change_links::instance() {
  static nickname_change_links links;
  return links;
}

void nickname_change_popup::init() {
  engine::game_object* root = owner();
  if (engine::game_object* obj = root->find_child("input_nickname")) {
    input_nickname_ = obj->get_component<engine::input_field>();
    if (engine::input_field* input = input_nickname_.get())
      input->add_on_value_changed([this](const std::string&) { onInputNickname(); });
  }
  if (engine::game_object* obj = root->find_child("txt_nickname_help"))
    txt_nickname_help_ = obj->get_component<engine::text>();
  if (engine::game_object* obj = root->find_child("btn_confirm")) {
    btn_confirm_ = obj->get_component<btn_type1>();
    if (engine::button* btn = obj->get_component<engine::button>()) btn->add_on_click([this] { onConfirmClick(); });
  }
  init_btn_confirm();
}

void nickname_change_popup::init_btn_confirm() {
  if (btn_type1* btn = btn_confirm_.get()) btn->set_info(COST_TYPE, COST);
}

bool nickname_change_popup::set_info(const obj_list&) { return true; }

bool nickname_change_popup::add_event() {
  if (!popup::add_event()) return false;
  session& s = net();
  listen(s.event_nickname_exist, this, &nickname_change_popup::onNicknameExist);
  listen(s.event_user_account_action_fail, this, &nickname_change_popup::onSetFail);
  return true;
}

bool nickname_change_popup::remove_event() { return popup::remove_event(); }

std::string nickname_change_popup::str_nickname() const {
  const engine::input_field* input = input_nickname_.get();
  return input ? input->text() : std::string();
}

void nickname_change_popup::set_help(std::string_view in_key) {
  if (engine::text* help = txt_nickname_help_.get()) help->set_text(in_key.empty() ? std::string() : text_of(in_key));
}

bool nickname_change_popup::check_exception_input(bool in_is_notice) {
  const int length = nickname_make_popup::utf16_length(str_nickname());
  const bool is_bad = length < NICKNAME_LENGTH_MIN || length > NICKNAME_LENGTH_MAX;
  if (is_bad && in_is_notice) set_help("NICKNAME_HELP");
  return is_bad;
}

// --- availability while typing ----------------------------------------------------

void nickname_change_popup::onInputNickname() {
  if (!txt_nickname_help_.get() || check_exception_input(true)) return;
  set_help("");
  // The unique timer restarts on every change: one check per burst of typing.
  if (ns_timer::timer* timers = ns_timer::timer::instance())
    timers->start_using_sec(
        ns_timer::timer_enum::NICKNAME_EXIST_TO_SERVER, EXIST_CHECK_DELAY, true,
        [this](const obj_list& in_list) { onNicknameExistCheck(in_list); }, nullptr, true);
}

void nickname_change_popup::onNicknameExistCheck(const obj_list&) {
  if (check_exception_input(false)) return;
  net().nickname_exist(str_nickname());
}

void nickname_change_popup::onNicknameExist(bool in_is_exist) {
  set_help(in_is_exist ? "EMAIL_EXIST" : "EMAIL_NOT_EXIST");
}

void nickname_change_popup::onSetFail() { is_sending_ = false; }

// --- confirmation -------------------------------------------------------------------

bool nickname_change_popup::check_enable() {
  const int length = nickname_make_popup::utf16_length(str_nickname());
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
  if (is_click_blocked() || !check_enable()) return;
  // The wallet shows its own shortage popup; nothing is sent then.
  if (const auto& sub = nickname_change_links::instance().sub_goods)
    if (!sub(COST_TYPE, COST, "nickname_change")) return;
  if (net().nickname_change(str_nickname(), FORM_GOODS_TYPE, FORM_GOODS_INDEX, COST) == 1) is_sending_ = true;
}

// --- keyboard -------------------------------------------------------------------------

void nickname_change_popup::update() {
  engine::input_field* input = input_nickname_.get();
  if (is_click_blocked() || !input) return;
  if (ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::COMMON_CONFIRM_POPUP)) return;
  if (engine::input::key_up(engine::key_code::enter)) onConfirmClick();
  else if (engine::input::key_up(engine::key_code::tab)) input->activate();
}

}  // namespace ns_network
