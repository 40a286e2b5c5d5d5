#pragma once
// common_popup: a message with OK, or a question with Yes and No (and an
// optional close button). Popups COMMON_POPUP and COMMON_BIG_POPUP.
// Parameter list: 0 title, 1 message, 2 ok callback, 3 ok list, 4 cancel
// callback, 5 cancel list, 6 back-key flag, 7 close-button flag.
// At most one callback runs per opening; a one-button popup reports OK
// however it is closed, a two-button one closed without Yes/No reports nothing.
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "ui/once_callbacks.h"
#include "ui/popup.h"

class common_popup : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "common_popup";

  // No cancel callback.
  bool is_one_btn() const { return !callbacks_.has_cancel(); }

  bool set_info(const obj_list& in_obj_list) override;
  void onCloseClick() override;
  bool hide_internal() override;
  void dispose() override;

  void onClickYes();
  void onClickNo();
  bool set_title(std::string_view in_str);
  bool set_desc(std::string_view in_str);
  void set_one_btn();
  void set_two_btn(bool in_is_use_close_btn);
  // Run the callback once; false when it is missing or a callback already ran.
  bool do_callback_ok() { return callbacks_.do_callback_ok(); }
  bool do_callback_cancel() { return callbacks_.do_callback_cancel(); }

 protected:
  void init() override;
  void update() override;

 private:
  engine::ref<engine::text> txt_title_;
  engine::ref<engine::text> txt_desc_;
  engine::ref<engine::button> btn_no_;
  engine::ref<engine::button> btn_close_;
  engine::ref<engine::text> txt_yes_;
  once_callbacks callbacks_;
};
