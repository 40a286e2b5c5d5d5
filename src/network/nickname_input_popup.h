#pragma once
// nickname_input_popup: what the nickname popups (first nickname, paid
// change) share. While the player types, the server is asked whether the
// nickname is taken, half a second of unscaled time after the last change;
// the answer shows under the input. Length is counted in UTF-16 code units
// of the input and must be 1..16.
//
// - The click guard: the popup's own guard (fades) or a request in flight.
//   A subclass marks its request with `mark_sent`; the session's
//   event_user_account_action_fail clears the mark.
// - Keys, read every frame while not busy and not blocked by the subclass:
//   releasing Return runs onConfirmClick, releasing Tab focuses the input.
// - Widgets (children of the template root; missing ones are skipped):
//   "input_nickname" (engine::input_field), "txt_nickname_help".
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "network/nickname_length.h"
#include "ui/popup.h"

namespace ns_network {

class nickname_input_popup : public ns_popup::popup {
 public:
  static constexpr int NICKNAME_LENGTH_MIN = nickname_length::MIN;
  static constexpr int NICKNAME_LENGTH_MAX = nickname_length::MAX;
  // Unscaled seconds after the last change before the availability check.
  static constexpr float EXIST_CHECK_DELAY = 0.5f;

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
  // The confirm button and the Return key.
  virtual void onConfirmClick() = 0;

  // True while a request is on its way (clicks are ignored).
  bool is_sending() const { return is_sending_; }

  // UTF-16 code units of a UTF-8 text (a character above U+FFFF counts 2).
  static int utf16_length(std::string_view in_text);

 protected:
  void update() override;
  // Finds the input (and hooks its changes) and the help text; for init.
  void init_input();
  // Whether Return and Tab are ignored now (another popup on top).
  virtual bool is_key_blocked() const = 0;

  bool is_click_blocked() const { return did_click() || is_sending_; }
  // Marks the request in flight when the session call answered 1.
  void mark_sent(int in_result) {
    if (in_result == 1) is_sending_ = true;
  }
  void set_help(std::string_view in_key);
  bool has_input() const { return input_nickname_.get() != nullptr; }
  // The input takes the keyboard focus: the popup opens ready for typing.
  void focus_input();

 private:
  engine::ref<engine::input_field> input_nickname_;
  engine::ref<engine::text> txt_nickname_help_;
  bool is_sending_ = false;
};

}  // namespace ns_network
