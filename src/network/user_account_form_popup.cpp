/*
 * Carries the behaviour shared by the account forms: finding widgets by name, guarding clicks,
 * reading Return and Tab, and keeping one request in flight at a time. A handler passes
 * begin_click, checks its fields, calls the session and gives the result to mark_sent; from then
 * on the form is busy until onActionFail clears the mark. mail_code_popup builds the mailed-code
 * form on top of this, and pw_rule checks new passwords without any popup state.
 */
#include "network/user_account_form_popup.h"

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_button.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "network/session.h"
#include "network/user_account_links.h"
#include "ui/notice_mgr.h"

// Listens for the failure event only when the base class really added its events, so a refused
// call does not subscribe twice.
bool user_account_form_popup::add_event() {
  if (!popup::add_event()) return false;
  listen(ns_network::session::instance().event_user_account_action_fail, this,
         &user_account_form_popup::onActionFail);
  return true;
}

bool user_account_form_popup::remove_event() { return popup::remove_event(); }

void user_account_form_popup::onActionFail() { is_sending_ = false; }

// A form has just some of these widgets. A missing field leaves a null ref, which the str_ getters
// read as "" and focus ignores; a missing button is simply not bound.
void user_account_form_popup::init() {
  input_email_ = find_input("input_email");
  input_pw_ = find_input("input_pw");
  input_pw_again_ = find_input("input_pw_again");
  input_code_ = find_input("input_code");
  input_ = find_input("input");
  bind_click("btn_ok", [this] { onOkClick(); });
  bind_click("btn_close", [this] { onCloseClick(); });
}

// Return goes through the same onOkClick as the button. The busy test comes first, so a key
// released during a fade or a request does nothing.
void user_account_form_popup::update() {
  if (is_busy() || is_key_blocked()) return;
  if (engine::input::key_up(engine::key_code::enter)) {
    onOkClick();
    return;
  }
  if (engine::input::key_up(engine::key_code::tab)) on_tab();
}

bool user_account_form_popup::begin_click(bool in_play_sound) {
  if (is_busy()) return false;
  if (in_play_sound) ns_sound::sound_helper::instance().play_effect_btn_click();
  return true;
}

// Only 1 means the request went out. Any other answer leaves the form free, since no failure event
// would come to unlock it.
int user_account_form_popup::mark_sent(int in_result) {
  if (in_result == 1) is_sending_ = true;
  return in_result;
}

void user_account_form_popup::toast(std::string_view in_key) {
  ns_notice::notice_mgr::instance().show_error_notice(std::string(in_key));
}

void user_account_form_popup::focus(ns_ui::input_field* in_field) {
  if (in_field) in_field->activate();
}

bool user_account_form_popup::bind_click(std::string_view in_name, std::function<void()> in_fn) {
  engine::game_object* obj = owner()->find_child(in_name);
  engine::button* btn = obj ? obj->get_component<engine::button>() : nullptr;
  if (!btn) return false;
  btn->add_on_click(std::move(in_fn));
  return true;
}

ns_ui::input_field* user_account_form_popup::find_input(std::string_view in_name) const {
  engine::game_object* obj = owner()->find_child(in_name);
  return obj ? obj->get_component<ns_ui::input_field>() : nullptr;
}

// --- mail_code_popup -------------------------------------------------------------------

void mail_code_popup::init() {
  user_account_form_popup::init();
  set_hide_when_click_dark_layer(false);
  bind("btn_paste", &mail_code_popup::onPasteClick);
}

// The e-mail is checked before the form is accepted, because onOkClick later sends it with the
// code and the player cannot type it here.
bool mail_code_popup::set_info(const obj_list& in_obj_list) {
  email_ = util_mgr::instance().convert_to_type<std::string>(in_obj_list, 0, std::string());
  if (email_.empty()) {
    toast("ERROR_NONE");
    return false;
  }
  focus(input_code_.get());
  return true;
}

// An empty code is dropped without a toast.
void mail_code_popup::onOkClick() {
  if (!begin_click(true)) return;
  const std::string code = str_code();
  if (code.empty()) return;
  if (mark_sent(send_code(email_, code)) != 1) toast("ERROR_NONE");
}

void mail_code_popup::onPasteClick() {
  if (!begin_click(true)) return;
  if (ns_ui::input_field* code = input_code_.get())
    code->set_text(ns_network::user_account_links::instance().get_clipboard());
}

void mail_code_popup::on_tab() { focus(input_code_.get()); }

// --- pw_rule -----------------------------------------------------------------------

int pw_rule::length_of(std::string_view in_text) {
  int count = 0;
  for (unsigned char c : in_text)
    if ((c & 0xC0) != 0x80) ++count;  // continuation bytes belong to the character before
  return count;
}

bool pw_rule::is_length_ok(std::string_view in_text) {
  const int length = length_of(in_text);
  return length >= PW_LENGTH_MIN && length <= PW_LENGTH_MAX;
}

// The order decides which message the player sees first. With "abcd" and "abce" both lengths pass
// and the result is the "different" key; with "abc" the length key comes before the second field
// is looked at.
std::string_view pw_rule::check_new_pw(std::string_view in_pw, std::string_view in_pw_again) {
  if (in_pw.empty()) return "REGISTER_ERROR_PW_NULL";
  if (!is_length_ok(in_pw)) return "REGISTER_ERROR_PW_LENGTH";
  if (in_pw_again.empty()) return "REGISTER_ERROR_PW_AGAIN_NULL";
  if (!is_length_ok(in_pw_again)) return "REGISTER_ERROR_PW_LENGTH";
  if (in_pw != in_pw_again) return "REGISTER_ERROR_PW_DIFFERENT";
  return {};
}
