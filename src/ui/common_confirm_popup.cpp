#include "ui/common_confirm_popup.h"

#include <string>

#include "engine/input.h"
#include "frame/util_mgr.h"
#include "ui/popup_links.h"
#include "ui/popup_widgets.h"

using ns_popup::find_widget;

void common_confirm_popup::init() {
  txt_title_ = find_widget<engine::text>(owner(), "txt_title", TAG);
  txt_desc_ = find_widget<engine::text>(owner(), "txt_desc", TAG);
  txt_btn_confirm_ = find_widget<engine::text>(owner(), "btn_confirm/txt", TAG);
  if (auto* confirm = find_widget<engine::button>(owner(), "btn_confirm", TAG))
    confirm->add_on_click([this] { onClickConfirm(); });
  if (auto* close = find_widget<engine::button>(owner(), "btn_close", TAG))
    close->add_on_click([this] { onCloseClick(); });
  set_hide_when_click_dark_layer(false);
}

bool common_confirm_popup::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 8) return false;
  const util_mgr& u = util_mgr::instance();
  set_title(u.convert_to_type<std::string>(in_obj_list, 0, std::string()));
  set_desc(u.convert_to_type<std::string>(in_obj_list, 1, std::string()));
  callback_ok_ = u.convert_to_type<logic::enums::callback_with_obj>(in_obj_list, 2, {});
  obj_ok_ = u.convert_to_type<obj_list>(in_obj_list, 3, nullptr);
  callback_cancel_ = u.convert_to_type<logic::enums::callback_with_obj>(in_obj_list, 4, {});
  obj_cancel_ = u.convert_to_type<obj_list>(in_obj_list, 5, nullptr);
  const std::string label = u.convert_to_type<std::string>(in_obj_list, 6, std::string());
  if (!label.empty()) set_text_btn_confirm(label);
  set_is_hide_using_back_btn(u.convert_to_type<bool>(in_obj_list, 7, true));
  do_callback_ = false;
  return true;
}

bool common_confirm_popup::set_title(std::string_view in_str) {
  ns_popup::set_text_if(txt_title_.get(), in_str);
  return txt_title_.get() != nullptr;
}

bool common_confirm_popup::set_desc(std::string_view in_str) {
  ns_popup::set_text_if(txt_desc_.get(), in_str);
  return txt_desc_.get() != nullptr;
}

bool common_confirm_popup::set_text_btn_confirm(std::string_view in_str) {
  ns_popup::set_text_if(txt_btn_confirm_.get(), in_str);
  return txt_btn_confirm_.get() != nullptr;
}

bool common_confirm_popup::do_callback_ok() {
  if (callback_ok_.empty() || do_callback_) return false;
  do_callback_ = true;
  callback_ok_.dispatch(obj_ok_);
  return true;
}

bool common_confirm_popup::do_callback_cancel() {
  if (callback_cancel_.empty() || do_callback_) return false;
  do_callback_ = true;
  callback_cancel_.dispatch(obj_cancel_);
  return true;
}

void common_confirm_popup::onClickConfirm() {
  if (did_click()) return;
  do_callback_ok();
  ns_popup::links::play_click_sound();
  hide(true);
}

void common_confirm_popup::onCloseClick() {
  if (did_click()) return;
  do_callback_cancel();
  ns_popup::links::play_click_sound();
  hide(true);
}

bool common_confirm_popup::hide_internal() {
  do_callback_cancel();
  return popup::hide_internal();
}

void common_confirm_popup::dispose() {
  popup::dispose();
  callback_ok_.clear();
  callback_cancel_.clear();
  obj_ok_.reset();
  obj_cancel_.reset();
}

void common_confirm_popup::update() {
  if (!did_click() && engine::input::key_down(engine::key_code::enter)) onClickConfirm();
}
