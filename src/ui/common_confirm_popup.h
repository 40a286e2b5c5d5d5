#pragma once
// common_confirm_popup: a message with one confirm button whose label the
// caller chooses, and a close button that counts as cancel. Popups
// COMMON_CONFIRM_POPUP and COMMON_CONFIRM_SCROLL_POPUP.
// Parameter list: 0 title, 1 message, 2 ok callback, 3 ok list, 4 cancel
// callback, 5 cancel list, 6 confirm label (empty: the template's), 7 back-key flag.
// Every close other than confirm reports cancel, exactly once.
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "ui/once_callbacks.h"
#include "ui/popup.h"

class common_confirm_popup : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "common_confirm_popup";

  bool set_info(const obj_list& in_obj_list) override;
  void onCloseClick() override;
  bool hide_internal() override;
  void dispose() override;

  void onClickConfirm();
  bool set_title(std::string_view in_str);
  bool set_desc(std::string_view in_str);
  bool set_text_btn_confirm(std::string_view in_str);
  // Run the callback once; false when it is missing or a callback already ran.
  bool do_callback_ok() { return callbacks_.do_callback_ok(); }
  bool do_callback_cancel() { return callbacks_.do_callback_cancel(); }

 protected:
  void init() override;
  void update() override;

 private:
  engine::ref<engine::text> txt_title_;
  engine::ref<engine::text> txt_desc_;
  engine::ref<engine::text> txt_btn_confirm_;
  once_callbacks callbacks_;
};
