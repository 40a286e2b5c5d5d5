/*
 * Fills the message popup from a parameter list and turns its ways of closing into one ok or
 * cancel report. The buttons run their callback first and then hide; hide_internal reports cancel
 * for closes that came by another way. once_callbacks lets one callback run per opening, so these
 * paths can overlap without a double report.
 */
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
  // Index 7 is the highest one read below, so eight entries are the least that will do.
  if (!in_obj_list || in_obj_list->size() < 8) return false;
  const util_mgr& u = util_mgr::instance();
  set_title(u.convert_to_type<std::string>(in_obj_list, 0, std::string()));
  set_desc(u.convert_to_type<std::string>(in_obj_list, 1, std::string()));
  // Takes the four entries 2 to 5, which is why the next one read is 6.
  callbacks_.set(in_obj_list, 2);
  const std::string label = u.convert_to_type<std::string>(in_obj_list, 6, std::string());
  if (!label.empty()) set_text_btn_confirm(label);
  set_is_hide_using_back_btn(u.convert_to_type<bool>(in_obj_list, 7, true));
  return true;
}

bool common_confirm_popup::set_title(std::string_view in_str) {
  return ns_popup::set_text_if(txt_title_.get(), in_str);
}

bool common_confirm_popup::set_desc(std::string_view in_str) {
  return ns_popup::set_text_if(txt_desc_.get(), in_str);
}

bool common_confirm_popup::set_text_btn_confirm(std::string_view in_str) {
  return ns_popup::set_text_if(txt_btn_confirm_.get(), in_str);
}

void common_confirm_popup::onClickConfirm() {
  if (did_click()) return;
  // Must come before hide: the cancel in hide_internal then finds that a callback already ran and
  // does nothing.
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
  // Reached without a button press, for example by the back key, this is where cancel gets
  // reported.
  do_callback_cancel();
  return popup::hide_internal();
}

void common_confirm_popup::dispose() {
  popup::dispose();
  callbacks_.clear();
}

void common_confirm_popup::update() {
  // Enter stands for the confirm button and is ignored while did_click holds.
  if (!did_click() && engine::input::key_down(engine::key_code::enter)) onClickConfirm();
}
