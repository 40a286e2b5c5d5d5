/*
 * Builds the widget trees of the account popups and registers one builder for each popup index.
 * Widgets and popup classes meet only by child name: a builder creates "btn_ok" or "input_email",
 * and the component's init looks the same names up. Renaming a child on one side alone leaves the
 * button dead or the field empty, without an error. Most forms go through build_form; the login
 * form, the login choice and the account screen are put together by hand.
 */
#include "network/user_account_popup_templates.h"

#include <string_view>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "network/account_manage.h"
#include "network/form_fields.h"
#include "network/pw_popups.h"
#include "network/user_account_popups.h"
#include "ui/check_box.h"
#include "ui/popup_templates.h"

namespace ns_network {

namespace {

using index = ns_popup::popup_enum::index;

// A form popup: its fields, its confirm and close buttons and its other
// buttons in rows at the foot, then its component.
template <class P>
void build_form(engine::game_object& in_root, std::string_view in_title_key,
                std::initializer_list<form_field> in_fields, std::initializer_list<const char*> in_texts,
                std::initializer_list<const char*> in_buttons) {
  // The component is added last, after all the children, so that whatever it looks up by name is
  // already there.
  ns_popup::build_popup_root(in_root);
  build_form_fields(in_root, in_title_key, in_fields, in_texts);
  ns_popup::build_button(in_root, "btn_ok");
  ns_popup::build_button(in_root, "btn_close");
  for (const char* name : in_buttons) ns_popup::build_button(in_root, name);
  in_root.add_component<P>();
}

// Fields that several forms share. The first string is the child name the form base searches for,
// the second a language key.
constexpr form_field EMAIL{"input_email", "EMAIL"};
constexpr form_field PASSWORD{"input_pw", "PASSWORD"};
constexpr form_field CODE{"input_code", "VERIFY_CODE"};

// Built by hand because of its tick box. The box is made before the component, whose init fetches
// the check_box from "toggle_remember", and it starts unticked, so a login is not remembered
// unless the player asks.
void build_login(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  // The "remember" box: its tick at the left, the caption right of it.
  make_tick_box(*ns_popup::build_captioned_button(in_root, "toggle_remember", "REMEMBER_ME"))->set_select(false);
  build_form_fields(in_root, "LOGIN", {EMAIL, PASSWORD});
  for (const char* name : {"btn_ok", "btn_close", "btn_register", "btn_pw_find", "btn_email_find"})
    ns_popup::build_button(in_root, name);
  in_root.add_component<user_account_login_popup>();
}

// The third string of a field names its help text, which user_account_register_popup finds and
// fills while the player types. The repeat field borrows the "again" error key as its caption.
void build_register(engine::game_object& in_root) {
  build_form<user_account_register_popup>(in_root, "REGISTER_TITLE",
                                          {{"input_email", "EMAIL", "txt_email_help"},
                                           {"input_pw", "PASSWORD", "txt_pw_help"},
                                           {"input_pw_again", "REGISTER_ERROR_PW_AGAIN_NULL", "txt_pw_again_help"}},
                                          {}, {});
}
// "btn_paste" is the name mail_code_popup binds to the clipboard.
void build_register_verify(engine::game_object& in_root) {
  build_form<user_account_register_verify_popup>(in_root, "REGISTER_TITLE", {CODE}, {}, {"btn_paste"});
}
// "btn_register" is created here, but connect_popup::init hides it and set_info decides whether it
// appears.
void build_connect(engine::game_object& in_root) {
  build_form<connect_popup>(in_root, "CONNECT", {EMAIL, PASSWORD}, {"txt_help"},
                            {"btn_register", "btn_pw_find", "btn_email_find"});
}
// Has no fields and neither a confirm nor a close button: the player leaves it by choosing one of
// the three ways in.
void build_login_select(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  for (const char* name : {"btn_login", "btn_register"}) ns_popup::build_button(in_root, name);
  ns_popup::build_captioned_button(in_root, "btn_guest", "GUEST_LOGIN");
  in_root.add_component<login_select>();
}
// Asks for the current password in "input_pw", the same child name that build_pw_change uses for
// the new one; only the caption key differs.
void build_pw_change_verify(engine::game_object& in_root) {
  build_form<pw_change_verify_popup>(in_root, "PW_CHANGE", {{"input_pw", "PASSWORD_CURRENT"}}, {}, {});
}
void build_pw_change(engine::game_object& in_root) {
  build_form<pw_change_popup>(in_root, "PW_CHANGE",
                              {{"input_pw", "PASSWORD_NEW", "txt_pw_help"},
                               {"input_pw_again", "REGISTER_ERROR_PW_AGAIN_NULL", "txt_pw_again_help"}},
                              {}, {});
}
void build_pw_find(engine::game_object& in_root) { build_form<pw_find_popup>(in_root, "PW_FIND", {EMAIL}, {}, {}); }
void build_pw_find_verify(engine::game_object& in_root) {
  build_form<pw_find_verify_popup>(in_root, "PW_FIND", {CODE}, {}, {"btn_paste"});
}
// Takes a nickname, so it uses the general "input" field instead of the e-mail one.
void build_email_find(engine::game_object& in_root) {
  build_form<email_find_popup>(in_root, "EMAIL_FIND", {{"input", "NICKNAME"}}, {}, {});
}
// The field says what it takes: the word RESET typed in.
void build_account_reset(engine::game_object& in_root) {
  build_form<account_reset_popup>(in_root, "RESET", {{"input", "ACCOUNT_RESET_HELP"}}, {}, {});
}

// The uid part is an object of its own below the root, with its text, copy button and component,
// so uid_viewer sits apart from account_manage. Both components go on after their children.
void build_account_manage(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_popup::build_text(in_root, "txt_version");
  ns_popup::build_text(in_root, "txt_help");
  for (const char* name : {"btn_close", "btn_connect", "btn_nickname_change", "btn_pw_change", "btn_reset",
                           "btn_delete", "btn_logout"})
    ns_popup::build_button(in_root, name);
  engine::game_object* viewer = engine::create_object("obj_uid_viewer", &in_root);
  ns_popup::build_text(*viewer, "txt_uid");
  ns_popup::build_button(*viewer, "btn_copy");
  viewer->add_component<uid_viewer>();
  in_root.add_component<ns_account::account_manage>();
}

// Ties each popup index to its builder. A new popup needs a row here as well as a build function,
// or its template is not registered by this table.
constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {index::USER_ACCOUNT_LOGIN, build_login},
    {index::USER_ACCOUNT_REGISTER, build_register},
    {index::USER_ACCOUNT_REGISTER_VERIFY, build_register_verify},
    {index::CONNECT, build_connect},
    {index::LOGIN_SELECT, build_login_select},
    {index::PW_CHANGE_VERIFY, build_pw_change_verify},
    {index::PW_CHANGE, build_pw_change},
    {index::PW_FIND, build_pw_find},
    {index::PW_FIND_VERIFY, build_pw_find_verify},
    {index::EMAIL_FIND, build_email_find},
    {index::ACCOUNT_RESET, build_account_reset},
    {index::ACCOUNT_MANAGE, build_account_manage},
};

}  // namespace

// Passes on the number of templates newly registered, so a repeated call can answer 0.
int register_user_account_popup_templates() { return ns_popup::register_popup_builders(BUILDERS); }

}  // namespace ns_network
