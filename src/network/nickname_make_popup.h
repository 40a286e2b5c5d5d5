#pragma once
// nickname_make_popup (NICKNAME_MAKE): the first nickname, asked by the
// login scene's start-up when the login brought none. While the player
// types, the server is asked whether the nickname is taken, half a second of
// unscaled time after the last change; the answer shows under the input.
// Confirming sends the nickname; the session's answer closes the popup and
// moves the start-up on, or a refusal lets the player try again.
//
// The dark layer and (on this build) the back key never close it; it has no
// close button here. Length is counted in UTF-16 code units of the input.
//
// Widgets (children of the template root; missing ones are skipped):
// "input_nickname" (engine::input_field), "txt_nickname_help",
// "txt_connect_help", and the buttons "btn_confirm", "btn_connect", "btn_close".
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "ui/popup.h"

namespace ns_network {

class nickname_make_popup final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "nickname_make_popup";
  static constexpr int NICKNAME_LENGTH_MIN = 1;
  static constexpr int NICKNAME_LENGTH_MAX = 16;
  // Unscaled seconds after the last change before the availability check.
  static constexpr float EXIST_CHECK_DELAY = 0.5f;

  // No parameters used. Refreshes the connect and close buttons; false
  // without an input.
  bool set_info(const obj_list& in_obj_list) override;
  bool add_event() override;
  bool remove_event() override;

  // The input's text; empty without an input.
  std::string str_nickname() const;
  // True when the length is outside 1..16; with `in_is_notice` the help
  // text becomes "NICKNAME_HELP".
  bool check_exception_input(bool in_is_notice);
  // Text changed: restarts the availability check (or shows the help text).
  void onInputNickname();
  void onNicknameExistCheck(const obj_list& in_obj_list);
  // The session's answer: "EMAIL_EXIST" (taken) or "EMAIL_NOT_EXIST" under the input.
  void onNicknameExist(bool in_is_exist);
  // A refused request: clicks count again.
  void onSetFail();
  // Empty: the toast "REGISTER_ERROR_NICKNAME_NULL"; above 16: the toast
  // "REGISTER_ERROR_NICKNAME_LENGTH"; else true.
  bool check_enable();
  // The confirm button and the Return key: sends the nickname once.
  void onConfirmClick();
  // Only a pure PC build may close it (this build is not one).
  void onCloseClick() override;
  void onTouchBackBtn();
  // Links an existing account instead (only shown to a platform player on phones).
  void onConnectClick();
  void refresh_btn_connect();
  void refresh_btn_close();

  // True while a request is on its way (clicks are ignored).
  bool is_sending() const { return is_sending_; }

  // UTF-16 code units of a UTF-8 text (a character above U+FFFF counts 2).
  static int utf16_length(std::string_view in_text);

 protected:
  void init() override;
  void update() override;

 private:
  bool is_click_blocked() const { return did_click() || is_sending_; }
  void set_help(std::string_view in_key);
  void bind(std::string_view in_button, void (nickname_make_popup::*in_method)());

  engine::ref<engine::input_field> input_nickname_;
  engine::ref<engine::text> txt_nickname_help_;
  engine::ref<engine::game_object> txt_connect_help_;
  engine::ref<engine::game_object> btn_connect_;
  engine::ref<engine::game_object> btn_close_;
  bool is_sending_ = false;
};

}  // namespace ns_network
