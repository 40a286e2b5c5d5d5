/*
 * Runs the login, register and connect forms and the choice between them. A confirm handler checks
 * the typed fields, sends through the session and marks the form busy when the answer is 1. The
 * register form also checks the address while the player types: a valid text starts a timer, the
 * timer asks the session, and the session's event fills the help line. Popups open one another
 * through the popup manager, and the forms below leave the keys to the one on top.
 */
#include "network/user_account_popups.h"

#include <memory>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/sound_helper.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "network/session.h"
#include "network/session_popups.h"
#include "network/user_account_links.h"
#include "ui/check_box.h"
#include "ui/outside_text.h"
#include "ui/popup_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;
using obj_list = logic::enums::obj_list;

ns_network::session& net() { return ns_network::session::instance(); }
ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

// Null when the child or its text component is missing; set_text accepts that null, so a template
// may leave a help line out.
engine::text* find_text(const engine::game_object* in_root, std::string_view in_name) {
  engine::game_object* obj = in_root->find_child(in_name);
  return obj ? obj->get_component<engine::text>() : nullptr;
}

void set_text(engine::text* in_txt, std::string_view in_str) {
  if (in_txt) in_txt->set_text(in_str);
}

bool is_any_showing(std::initializer_list<index> in_list) {
  for (index i : in_list)
    if (popups().is_show(i)) return true;
  return false;
}

// While one of these is on top, the login and connect popups leave Return and Tab to it.
bool is_login_keys_blocked() {
  // The login and connect popups can stay open underneath these. Without this test one Return
  // would confirm both the upper popup and the form below it. A popup opened from those forms that
  // reads keys belongs in this list.
  return is_any_showing({index::USER_ACCOUNT_REGISTER, index::USER_ACCOUNT_REGISTER_VERIFY, index::EMAIL_FIND,
                         index::PW_FIND, index::PW_FIND_VERIFY, index::PW_CHANGE, index::COMMON_POPUP,
                         index::COMMON_BIG_POPUP, index::COMMON_CONFIRM_POPUP});
}

// Tab of the two-field forms: from the e-mail to the password, else to the e-mail.
void tab_email_pw(ns_ui::input_field* in_email, ns_ui::input_field* in_pw) {
  if (in_email && in_email->is_focused()) {
    if (in_pw) in_pw->activate();
  } else if (in_email) {
    in_email->activate();
  }
}

// Answers false when there is no scene manager, which sends the register form down its path for
// outside the login scene.
bool is_login_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->current_origin_scene_index() == ns_scene::scene_enum::LOGIN;
}

}  // namespace

// --- user_account_login_popup ---------------------------------------------------------

void user_account_login_popup::init() {
  user_account_form_popup::init();
  set_hide_when_click_dark_layer(false);
  if (engine::game_object* obj = owner()->find_child("toggle_remember")) toggle_remember_ = obj->get_component<check_box>();
  bind("btn_register", &user_account_login_popup::onRegisterClick);
  bind("btn_pw_find", &user_account_login_popup::onPwFindClick);
  bind("btn_email_find", &user_account_login_popup::onEmailFindClick);
}

bool user_account_login_popup::set_info(const obj_list&) {
  // Puts in the stored platform id without raising the change event, then gives the field the
  // focus so the player can go on typing.
  if (ns_ui::input_field* email = input_email_.get()) {
    email->set_text_without_notify(game_info_mgr::instance().platform_id());
    email->activate();
  }
  return true;
}

// A template without the tick box counts as not remembered.
bool user_account_login_popup::is_remember() const {
  const check_box* toggle = toggle_remember_.get();
  return toggle && toggle->select();
}

// Checks stop at the first empty field, so with both empty the player sees only the e-mail
// message. The form is marked busy only after the checks, which lets the player correct the text
// and press again.
void user_account_login_popup::onOkClick() {
  if (!begin_click(true)) return;
  const std::string email = str_email();
  const std::string pw = str_pw();
  if (email.empty()) return toast("REGISTER_ERROR_EMAIL_NULL");
  if (pw.empty()) return toast("REGISTER_ERROR_PW_NULL");
  mark_sent(net().user_account_login(email, pw, is_remember()));
}

// The login form closes before the register form opens. The two find popups, in contrast, open on
// top of it and leave it in place.
void user_account_login_popup::onRegisterClick() {
  if (!begin_click(true)) return;
  hide(true);
  popups().show(index::USER_ACCOUNT_REGISTER, nullptr);
}

void user_account_login_popup::onPwFindClick() {
  if (begin_click(true)) popups().show(index::PW_FIND, nullptr);
}

void user_account_login_popup::onEmailFindClick() {
  if (begin_click(true)) popups().show(index::EMAIL_FIND, nullptr);
}

void user_account_login_popup::on_tab() { tab_email_pw(input_email_.get(), input_pw_.get()); }

bool user_account_login_popup::is_key_blocked() const { return is_login_keys_blocked(); }

// --- user_account_register_popup ------------------------------------------------------

void user_account_register_popup::init() {
  user_account_form_popup::init();
  set_hide_when_click_dark_layer(false);
  txt_email_help_ = find_text(owner(), "txt_email_help");
  txt_pw_help_ = find_text(owner(), "txt_pw_help");
  txt_pw_again_help_ = find_text(owner(), "txt_pw_again_help");
  set_text(txt_email_help_.get(), "");
  set_text(txt_pw_again_help_.get(), "");
  // The field events are hooked up once here, while the session's answer is subscribed in
  // add_event.
  if (ns_ui::input_field* email = input_email_.get())
    listen(email->event_value_changed, this, &user_account_register_popup::onInputEmail);
  if (ns_ui::input_field* pw = input_pw_.get()) listen(pw->event_value_changed, this, &user_account_register_popup::onInputPw);
  if (ns_ui::input_field* again = input_pw_again_.get())
    listen(again->event_value_changed, this, &user_account_register_popup::onInputPwAgain);
}

bool user_account_register_popup::add_event() {
  if (!user_account_form_popup::add_event()) return false;
  listen(net().event_user_account_email_exist, this, &user_account_register_popup::onEmailExist);
  return true;
}

void user_account_register_popup::dispose() {
  // A pending in-use check must not outlive the popup.
  if (ns_timer::timer* timers = ns_timer::timer::instance()) timers->remove_items(ns_timer::timer_enum::EMAIL_EXIST_TO_SERVER);
  user_account_form_popup::dispose();
}

bool user_account_register_popup::set_info(const obj_list&) {
  // The form opens ready for its first field.
  focus(input_email_.get());
  return true;
}

bool user_account_register_popup::is_email_valid(std::string_view in_email) {
  return in_email.find('@') != std::string_view::npos && in_email.find('.') != std::string_view::npos;
}

void user_account_register_popup::onInputEmail(const std::string& in_text) {
  // An emptied field shows no message; the player is told about it only on confirm.
  if (in_text.empty()) return set_text(txt_email_help_.get(), "");
  // A timer started by an earlier valid text is not stopped here. That is why onEmailExistTimer
  // reads the field again and tests it once more.
  if (!is_email_valid(in_text)) return set_text(txt_email_help_.get(), text_of("EMAIL_TYPE_STRANGE"));
  set_text(txt_email_help_.get(), "");
  ns_timer::timer* timers = ns_timer::timer::instance();
  if (!timers) return;
  // The timer can fire later than this call, so the callback holds a ref and tests it instead of
  // using a bare this.
  engine::ref<user_account_register_popup> self = this;
  timers->start_using_sec(
      ns_timer::timer_enum::EMAIL_EXIST_TO_SERVER, EMAIL_EXIST_DELAY, true,
      [self](const obj_list&) {
        if (user_account_register_popup* popup = self.get()) popup->onEmailExistTimer();
      },
      nullptr, true);
}

void user_account_register_popup::onEmailExistTimer() {
  const std::string email = str_email();
  if (is_email_valid(email)) net().user_account_email_exist(email);
}

void user_account_register_popup::onEmailExist(bool in_is_exist) {
  set_text(txt_email_help_.get(), text_of(in_is_exist ? "EMAIL_EXIST" : "EMAIL_NOT_EXIST"));
}

// Checks the e-mail first and the passwords second, then decides whether the new account takes
// over the current game. Outside the login scene it does. In the login scene a player who is no
// guest, or has no nickname yet, registers without it, and a guest with a nickname is asked.
void user_account_register_popup::onOkClick() {
  if (!begin_click(false)) return;
  const std::string email = str_email();
  if (email.empty()) return toast("REGISTER_ERROR_EMAIL_NULL");
  if (!is_email_valid(email)) return toast("EMAIL_TYPE_STRANGE");
  const std::string_view fail = pw_rule::check_new_pw(str_pw(), str_pw_again());
  if (!fail.empty()) return toast(fail);
  if (!is_login_scene()) return send_register(true);
  const game_info_mgr& info = game_info_mgr::instance();
  if (!info.is_guest() || info.nickname().empty()) return send_register(false);
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &user_account_register_popup::onGuestConnectOk);
  logic::enums::callback_with_obj cancel;
  cancel.subscribe(this, &user_account_register_popup::onGuestConnectCancel);
  // Escaping comes before colouring: the player's own characters lose their markup meaning while
  // the colour tags added around them keep theirs.
  const std::string nickname = util_mgr::instance().str_color(ns_ui::escape_outside_text(info.nickname()), "#FF0000");
  // Both answers register. Confirming connects the guest's game and cancelling creates the account
  // without it, so cancel is no way to stop the request.
  popups().show_common_popup(text_of("REGISTER_TITLE"), ns_network::format_text(text_of("GUEST_CONNECT_CONFIRM"), {nickname}),
                             ok, nullptr, cancel, nullptr, true, true);
}

void user_account_register_popup::onGuestConnectOk(const obj_list&) { send_register(true); }
void user_account_register_popup::onGuestConnectCancel(const obj_list&) { send_register(false); }

// The confirm popup calls this some time after begin_click, so the busy state is tested again. The
// fields are read again as well, and what they hold at this moment is sent.
void user_account_register_popup::send_register(bool in_is_guest_connect) {
  if (is_busy()) return;
  mark_sent(net().user_account_register(str_email(), str_pw(), in_is_guest_connect));
}

// Cycles e-mail, password, repeat and back to e-mail. With no field focused it starts at the
// e-mail.
void user_account_register_popup::on_tab() {
  ns_ui::input_field* email = input_email_.get();
  ns_ui::input_field* pw = input_pw_.get();
  if (email && email->is_focused()) {
    focus(pw);
  } else if (pw && pw->is_focused()) {
    focus(input_pw_again_.get());
  } else {
    focus(email);
  }
}

// --- user_account_register_verify_popup ------------------------------------------------

int user_account_register_verify_popup::send_code(const std::string& in_email, const std::string& in_code) {
  // Supplies only the session call; the empty-code check and the error toast are in
  // mail_code_popup::onOkClick.
  return net().user_account_register_verify(in_email, in_code);
}

// --- connect_popup -------------------------------------------------------------------

void connect_popup::init() {
  user_account_form_popup::init();
  set_hide_when_click_dark_layer(false);
  btn_register_ = owner()->find_child("btn_register");
  txt_help_ = find_text(owner(), "txt_help");
  // Hidden until set_info has read the caller's flag, so the button does not show by default.
  if (engine::game_object* btn = btn_register_.get()) btn->set_active(false);
  set_text(txt_help_.get(), text_of("CONNECT_HELP") + "\n" + text_of("CONNECT_HELP_2"));
  bind("btn_register", &connect_popup::onRegisterClick);
  bind("btn_pw_find", &connect_popup::onPwFindClick);
  bind("btn_email_find", &connect_popup::onEmailFindClick);
}

// Returning false refuses the popup. A missing or empty list is refused silently, an account that
// is already connected gets a toast, and a guest is led to the register form.
bool connect_popup::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  const game_info_mgr& info = game_info_mgr::instance();
  if (info.is_connected_common()) {
    toast("CONNECTED_ALREADY");
    return false;
  }
  // A guest has no game account to connect: it registers one instead.
  if (info.is_guest()) {
    popups().show(index::USER_ACCOUNT_REGISTER, nullptr);
    return false;
  }
  focus(input_email_.get());
  // The list's first value switches the register button on; a value that cannot be read as a bool
  // falls back to false.
  if (engine::game_object* btn = btn_register_.get())
    btn->set_active(util_mgr::instance().convert_to_type<bool>(in_obj_list, 0, false));
  return true;
}

void connect_popup::onOkClick() {
  if (!begin_click(true)) return;
  const std::string email = str_email();
  const std::string pw = str_pw();
  if (email.empty()) return toast("REGISTER_ERROR_EMAIL_NULL");
  if (pw.empty()) return toast("REGISTER_ERROR_PW_NULL");
  // Connecting is the same session request as a login, with "remember" fixed to false because this
  // form has no tick box.
  mark_sent(net().user_account_login(email, pw, false));
}

void connect_popup::onRegisterClick() {
  if (begin_click(true)) popups().show(index::USER_ACCOUNT_REGISTER, nullptr);
}

void connect_popup::onPwFindClick() {
  if (begin_click(true)) popups().show(index::PW_FIND, nullptr);
}

void connect_popup::onEmailFindClick() {
  if (begin_click(true)) popups().show(index::EMAIL_FIND, nullptr);
}

void connect_popup::on_tab() { tab_email_pw(input_email_.get(), input_pw_.get()); }

bool connect_popup::is_key_blocked() const { return is_login_keys_blocked(); }

// --- login_select --------------------------------------------------------------------

void login_select::init() {
  set_hide_when_click_dark_layer(false);
  // This popup does not derive from the account form base, so it carries a small binder of its
  // own. A missing button is skipped.
  const auto bind = [this](std::string_view in_name, void (login_select::*in_method)()) {
    engine::game_object* obj = owner()->find_child(in_name);
    if (engine::button* btn = obj ? obj->get_component<engine::button>() : nullptr)
      btn->add_on_click([this, in_method] { (this->*in_method)(); });
  };
  bind("btn_login", &login_select::onLoginClick);
  bind("btn_register", &login_select::onRegisterClick);
  bind("btn_guest", &login_select::onGuestClick);
}

// The choice opens only where e-mail login is the way to sign in; on other builds this refuses it.
bool login_select::set_info(const obj_list&) { return ns_network::user_account_links::instance().get_is_pure_pc(); }

// The loading gauge makes room while the choice is open, and hide brings it back. Both overrides
// must stay paired, or the gauge is left in the wrong state.
bool login_select::show(bool in_use_tween) {
  game_event_mgr::instance().dispatch_loading_gauge_visible(false);
  return popup::show(in_use_tween);
}

bool login_select::hide(bool in_use_tween) {
  game_event_mgr::instance().dispatch_loading_gauge_visible(true);
  return popup::hide(in_use_tween);
}

// Guards against fades only. There is no request flag, because the buttons here send nothing to
// the session themselves.
bool login_select::begin_click() {
  if (did_click()) return false;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  return true;
}

void login_select::onLoginClick() {
  if (begin_click()) popups().show(index::USER_ACCOUNT_LOGIN, nullptr);
}

void login_select::onRegisterClick() {
  if (begin_click()) popups().show(index::USER_ACCOUNT_REGISTER, nullptr);
}

// Leftover data of a signed-in user is reset before the sign-in goes on, while an existing guest
// keeps its data. Two empty ids are then handed to login_complete; if that link is not filled, the
// popup just closes.
void login_select::onGuestClick() {
  if (!begin_click()) return;
  hide(true);
  game_info_mgr& info = game_info_mgr::instance();
  if (!info.is_guest()) info.reset_user_info();
  if (const auto& complete = ns_network::user_account_links::instance().login_complete) complete("", "");
}
