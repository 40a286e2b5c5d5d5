#include "network/user_account_popup_templates.h"

#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "network/account_manage.h"
#include "network/pw_popups.h"
#include "network/user_account_popups.h"
#include "ui/check_box.h"
#include "ui/input_field.h"
#include "ui/part_looks.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_network {

namespace {

using index = ns_popup::popup_enum::index;

void build_input(engine::game_object& in_root, const char* in_name, bool in_is_secret) {
  if (auto* field = ns_popup::build_input<ns_ui::input_field>(in_root, in_name)) field->set_is_secret(in_is_secret);
}

// The field under a line that names what it takes ("txt_<field>_title"),
// both across the panel from in_top down.
void build_titled_input(engine::game_object& in_root, const char* in_name, std::string_view in_title_key,
                        bool in_is_secret, float in_top) {
  constexpr float EDGE = 20.0f;
  constexpr float TITLE_HEIGHT = 30.0f;
  constexpr float FIELD_HEIGHT = 50.0f;
  const float width = ns_popup::PANEL_SIZE.x - 2.0f * EDGE;
  const std::string title = "txt_" + std::string(in_name).substr(std::string_view("input_").size()) + "_title";
  if (engine::game_object* line = ns_popup::build_text(in_root, title.c_str())) {
    auto* txt = line->get_component<engine::text>();
    txt->set_alignment(engine::text_anchor::middle_left);
    txt->set_text(lang_mgr::instance().get_text(in_title_key));
    ns_popup::place_on_panel(*line, EDGE, in_top, {width, TITLE_HEIGHT});
  }
  build_input(in_root, in_name, in_is_secret);
  if (engine::game_object* field = in_root.find_child(in_name))
    ns_popup::place_on_panel(*field, EDGE, in_top + TITLE_HEIGHT, {width, FIELD_HEIGHT});
}

// A form popup: its inputs (secret ones hold passwords and codes), texts and
// buttons, then its component.
template <class P>
void build_form(engine::game_object& in_root, std::initializer_list<const char*> in_inputs,
                std::initializer_list<const char*> in_texts, std::initializer_list<const char*> in_buttons) {
  ns_popup::build_popup_root(in_root);
  for (const char* name : in_inputs) {
    const std::string_view n = name;
    build_input(in_root, name, n.starts_with("input_pw") || n == "input_code");
  }
  for (const char* name : in_texts) ns_popup::build_text(in_root, name);
  ns_popup::build_button(in_root, "btn_ok");
  ns_popup::build_button(in_root, "btn_close");
  for (const char* name : in_buttons) ns_popup::build_button(in_root, name);
  in_root.add_component<P>();
}

void build_login(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  // The "remember" box: its tick at the left, the caption right of it.
  make_tick_box(*ns_popup::build_captioned_button(in_root, "toggle_remember", "REMEMBER_ME"))->set_select(false);
  build_titled_input(in_root, "input_email", "EMAIL", false, 20.0f);
  build_titled_input(in_root, "input_pw", "PASSWORD", true, 110.0f);
  for (const char* name : {"btn_ok", "btn_close", "btn_register", "btn_pw_find", "btn_email_find"})
    ns_popup::build_button(in_root, name);
  in_root.add_component<user_account_login_popup>();
}

void build_register(engine::game_object& in_root) {
  build_form<user_account_register_popup>(in_root, {"input_email", "input_pw", "input_pw_again"},
                                          {"txt_email_help", "txt_pw_help", "txt_pw_again_help"}, {});
}
void build_register_verify(engine::game_object& in_root) {
  build_form<user_account_register_verify_popup>(in_root, {"input_code"}, {}, {"btn_paste"});
}
void build_connect(engine::game_object& in_root) {
  build_form<connect_popup>(in_root, {"input_email", "input_pw"}, {"txt_help"},
                            {"btn_register", "btn_pw_find", "btn_email_find"});
}
void build_login_select(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  for (const char* name : {"btn_login", "btn_register"}) ns_popup::build_button(in_root, name);
  ns_popup::build_captioned_button(in_root, "btn_guest", "GUEST_LOGIN");
  in_root.add_component<login_select>();
}
void build_pw_change_verify(engine::game_object& in_root) {
  build_form<pw_change_verify_popup>(in_root, {"input_pw"}, {}, {});
}
void build_pw_change(engine::game_object& in_root) {
  build_form<pw_change_popup>(in_root, {"input_pw", "input_pw_again"}, {"txt_pw_help", "txt_pw_again_help"}, {});
}
void build_pw_find(engine::game_object& in_root) { build_form<pw_find_popup>(in_root, {"input_email"}, {}, {}); }
void build_pw_find_verify(engine::game_object& in_root) {
  build_form<pw_find_verify_popup>(in_root, {"input_code"}, {}, {"btn_paste"});
}
void build_email_find(engine::game_object& in_root) { build_form<email_find_popup>(in_root, {"input"}, {}, {}); }
void build_account_reset(engine::game_object& in_root) { build_form<account_reset_popup>(in_root, {"input"}, {}, {}); }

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

int register_user_account_popup_templates() { return ns_popup::register_popup_builders(BUILDERS); }

}  // namespace ns_network
