#include "network/account_manage.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/conf.h"
#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "network/session.h"
#include "network/user_account_links.h"
#include "ui/popup_mgr.h"

namespace ns_account {

namespace {

using index = ns_popup::popup_enum::index;

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

engine::text* find_text(const engine::game_object* in_root, std::string_view in_name) {
  engine::game_object* obj = in_root->find_child(in_name);
  return obj ? obj->get_component<engine::text>() : nullptr;
}

}  // namespace

void account_manage::init() {
  set_hide_when_click_dark_layer(true);
  txt_version_ = find_text(owner(), "txt_version");
  txt_help_ = find_text(owner(), "txt_help");
  btn_connect_ = owner()->find_child("btn_connect");
  btn_pw_change_ = owner()->find_child("btn_pw_change");
  obj_uid_viewer_ = owner()->find_child("obj_uid_viewer");
  const bool connected = game_info_mgr::instance().is_connected_common();
  if (engine::game_object* btn = btn_connect_.get()) btn->set_active(!connected);
  if (engine::game_object* btn = btn_pw_change_.get()) btn->set_active(connected);
  if (engine::game_object* viewer = obj_uid_viewer_.get()) viewer->set_active(false);

  struct button_row {
    std::string_view name;
    void (account_manage::*method)();
  };
  static constexpr button_row BUTTONS[] = {
      {"btn_connect", &account_manage::onConnectClick},   {"btn_nickname_change", &account_manage::onNicknameChangeClick},
      {"btn_pw_change", &account_manage::onPwChangeClick}, {"btn_reset", &account_manage::onResetClick},
      {"btn_delete", &account_manage::onDeleteClick},     {"btn_logout", &account_manage::onLogoutClick},
  };
  for (const button_row& row : BUTTONS) {
    engine::game_object* obj = owner()->find_child(row.name);
    if (engine::button* btn = obj ? obj->get_component<engine::button>() : nullptr)
      btn->add_on_click([this, method = row.method] { (this->*method)(); });
  }
  engine::game_object* close = owner()->find_child("btn_close");
  if (engine::button* btn = close ? close->get_component<engine::button>() : nullptr)
    btn->add_on_click([this] { onCloseClick(); });
}

bool account_manage::set_info(const obj_list&) {
  if (engine::text* version = txt_version_.get())
    version->set_text(text_of("GAME_VERSION") + " : " + conf::CLIENT_VERSION());
  const game_info_mgr& info = game_info_mgr::instance();
  if (info.is_guest())
    set_text_help("GUEST_WARNING", "#FF0000");
  else if (!info.is_connected_common())
    set_text_help("CONNECT_HELP2", "#B1A280");
  else
    util_mgr::instance().set_visible_obj(txt_help_.get(), false);
  return true;
}

void account_manage::set_text_help(std::string_view in_str_lang, std::string_view in_str_color) {
  engine::text* help = txt_help_.get();
  if (!help) return;
  help->set_color(util_mgr::instance().convert_color_using_string(in_str_color, ns_frame::color{}));
  util_mgr::instance().set_visible_obj(help, true);
  help->set_text(text_of(in_str_lang));
}

bool account_manage::begin_click() {
  if (did_click()) return false;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  return true;
}

void account_manage::onConnectClick() {
  if (begin_click()) ns_network::session::instance().show_connect_popup(true);
}

void account_manage::onNicknameChangeClick() {
  if (begin_click()) ns_popup::popup_mgr::instance().show(index::NICKNAME_CHANGE, nullptr);
}

void account_manage::onPwChangeClick() {
  if (begin_click()) ns_popup::popup_mgr::instance().show(index::PW_CHANGE_VERIFY, nullptr);
}

void account_manage::onResetClick() {
  if (begin_click()) ns_popup::popup_mgr::instance().show(index::ACCOUNT_RESET, nullptr);
}

void account_manage::onDeleteClick() {
  if (begin_click()) ns_popup::popup_mgr::instance().show_common_popup("Delete Account", text_of("COMING_SOON"));
}

void account_manage::onLogoutClick() {
  if (!begin_click()) return;
  std::string desc = text_of("LOGOUT_CONFIRM");
  if (game_info_mgr::instance().is_guest())
    desc += "\n\n" + util_mgr::instance().str_color(text_of("LOGOUT_WARNING"), "#FF0000");
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &account_manage::onLogout);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(text_of("LOGOUT"), desc, ok, nullptr, {}, nullptr,
                                                            text_of("LOGOUT"), true);
}

void account_manage::onLogout(const obj_list&) {
  if (did_logout_) return;
  did_logout_ = true;
  if (const auto& logout = ns_network::user_account_links::instance().platform_logout) logout();
  game_mgr::instance().relogin();
}

}  // namespace ns_account

void uid_viewer::awake() {
  if (engine::game_object* copy = owner()->find_child("btn_copy")) copy->set_active(false);
  const game_info_mgr& info = game_info_mgr::instance();
  if (info.uid().empty()) {
    owner()->set_active(false);
    return;
  }
  engine::game_object* obj = owner()->find_child("txt_uid");
  if (engine::text* txt = obj ? obj->get_component<engine::text>() : nullptr)
    txt->set_text(lang_mgr::instance().get_text("USER_ID") + " : " + info.uid_seperate());
}
