#pragma once
// nickname_make_popup (NICKNAME_MAKE): the first nickname, asked by the
// login scene's start-up when the login brought none. The typing check and
// the click guard come from nickname_input_popup. Confirming sends the
// nickname; the session's answer closes the popup and moves the start-up
// on, or a refusal lets the player try again.
//
// The dark layer and (on this build) the back key never close it; it has no
// close button here.
//
// Widgets (children of the template root; missing ones are skipped):
// "input_nickname" (engine::input_field), "txt_nickname_help",
// "txt_connect_help", and the buttons "btn_confirm", "btn_connect", "btn_close".
#include <string_view>

#include "engine/ref.h"
#include "network/nickname_input_popup.h"

namespace ns_network {

class nickname_make_popup final : public nickname_input_popup {
 public:
  static constexpr std::string_view TAG = "nickname_make_popup";

  // No parameters used. Refreshes the connect and close buttons; false
  // without an input.
  bool set_info(const obj_list& in_obj_list) override;
  bool add_event() override;

  // The confirm button and the Return key: sends the nickname once.
  void onConfirmClick() override;
  // Only a pure PC build may close it (this build is not one).
  void onCloseClick() override;
  void onTouchBackBtn();
  // Links an existing account instead (only shown to a platform player on phones).
  void onConnectClick();
  void refresh_btn_connect();
  void refresh_btn_close();

 protected:
  void init() override;
  // Another popup on top.
  bool is_key_blocked() const override;

 private:
  void bind(std::string_view in_button, void (nickname_make_popup::*in_method)());

  engine::ref<engine::game_object> txt_connect_help_;
  engine::ref<engine::game_object> btn_connect_;
  engine::ref<engine::game_object> btn_close_;
};

}  // namespace ns_network
