#pragma once
// The account screen and the uid line.
//
// ns_account::account_manage (ACCOUNT_MANAGE): the version, an account hint,
// and the buttons to connect an e-mail ("btn_connect", only while none is
// connected), change the nickname ("btn_nickname_change"), change the
// password ("btn_pw_change", only while an e-mail is connected), reset the
// game account ("btn_reset"), delete it ("btn_delete", not offered yet) and
// log out ("btn_logout", after a question).
//
// uid_viewer: "{USER_ID} : 1234-5678-..." with a copy button that does nothing.
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "ui/popup.h"

namespace engine {
class text;
class game_object;
}  // namespace engine

namespace ns_account {

class account_manage : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_account.account_manage";
  // Always shown: refreshes the version and the hint. True.
  bool set_info(const obj_list& in_obj_list) override;
  void onConnectClick();
  void onNicknameChangeClick();
  void onPwChangeClick();
  void onResetClick();
  void onDeleteClick();
  void onLogoutClick();
  // The logout question's confirm.
  void onLogout(const obj_list& in_obj_list);

 protected:
  void init() override;

 private:
  bool begin_click();
  void set_text_help(std::string_view in_str_lang, std::string_view in_str_color);

  engine::ref<engine::text> txt_version_;
  engine::ref<engine::text> txt_help_;
  engine::ref<engine::game_object> btn_connect_;
  engine::ref<engine::game_object> btn_pw_change_;
  engine::ref<engine::game_object> obj_uid_viewer_;
  bool did_logout_ = false;
};

}  // namespace ns_account

class uid_viewer : public engine::component {
 public:
  static constexpr std::string_view TAG = "uid_viewer";
  void onCopyClick() {}

 protected:
  void awake() override;
};
