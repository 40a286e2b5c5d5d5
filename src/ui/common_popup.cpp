/*
 * Runs one popup in two shapes, chosen by whether the parameter list brings a cancel callback.
 * set_info stores texts and callbacks and then lays out either shape; later the same test decides
 * what a close means. Yes and No run their callback before hiding, and hide_internal adds the OK
 * that a one-button popup still owes.
 */
#include "ui/common_popup.h"

#include <string>

#include "engine/input.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "ui/popup_links.h"
#include "ui/popup_widgets.h"

using ns_popup::find_widget;

void common_popup::init() {
  txt_title_ = find_widget<engine::text>(owner(), "txt_title", TAG);
  txt_desc_ = find_widget<engine::text>(owner(), "txt_desc", TAG);
  btn_no_ = find_widget<engine::button>(owner(), "btn_no", TAG);
  btn_close_ = find_widget<engine::button>(owner(), "btn_close", TAG);
  txt_yes_ = find_widget<engine::text>(owner(), "btn_yes/txt", TAG);
  if (auto* yes = find_widget<engine::button>(owner(), "btn_yes", TAG)) yes->add_on_click([this] { onClickYes(); });
  if (auto* no = btn_no_.get()) no->add_on_click([this] { onClickNo(); });
  if (auto* close = btn_close_.get()) close->add_on_click([this] { onCloseClick(); });
}

bool common_popup::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 8) return false;
  const util_mgr& u = util_mgr::instance();
  set_title(u.convert_to_type<std::string>(in_obj_list, 0, std::string()));
  set_desc(u.convert_to_type<std::string>(in_obj_list, 1, std::string()));
  // Must precede is_one_btn below, which looks at the stored callbacks to choose the layout.
  callbacks_.set(in_obj_list, 2);
  set_is_hide_using_back_btn(u.convert_to_type<bool>(in_obj_list, 6, true));
  if (is_one_btn())
    set_one_btn();
  else
    set_two_btn(u.convert_to_type<bool>(in_obj_list, 7, false));
  return true;
}

bool common_popup::set_title(std::string_view in_str) {
  return ns_popup::set_text_if(txt_title_.get(), in_str);
}

bool common_popup::set_desc(std::string_view in_str) {
  return ns_popup::set_text_if(txt_desc_.get(), in_str);
}

void common_popup::set_one_btn() {
  util_mgr::instance().set_visible_obj(btn_no_.get(), false);
  util_mgr::instance().set_visible_obj(btn_close_.get(), false);
  // OK alone stands centred in its row.
  place_shown_rows();
  ns_popup::set_text_if(txt_yes_.get(), lang_mgr::instance().get_text("CONFIRM"));
  // A tap beside a one-button popup may close it, since that close counts as OK anyway.
  set_hide_when_click_dark_layer(true);
}

// Sets the same button visibility, label and dark-layer flag as set_one_btn, so either call fully
// replaces the layout left by the other.
void common_popup::set_two_btn(bool in_is_use_close_btn) {
  util_mgr::instance().set_visible_obj(btn_no_.get(), true);
  util_mgr::instance().set_visible_obj(btn_close_.get(), in_is_use_close_btn);
  // Runs after both visibility changes because the placing depends on which buttons are shown.
  place_shown_rows();
  ns_popup::set_text_if(txt_yes_.get(), lang_mgr::instance().get_text("YES"));
  set_hide_when_click_dark_layer(false);
}

void common_popup::onClickYes() {
  if (did_click()) return;
  do_callback_ok();
  ns_popup::links::play_click_sound();
  hide(true);
}

void common_popup::onClickNo() {
  if (did_click()) return;
  do_callback_cancel();
  ns_popup::links::play_click_sound();
  hide(true);
}

void common_popup::onCloseClick() {
  if (did_click()) return;
  // With one button, closing means OK. With two, the popup hides without running a callback, so
  // the caller hears neither yes nor no.
  if (is_one_btn()) {
    onClickYes();
    return;
  }
  ns_popup::links::play_click_sound();
  hide(true);
}

bool common_popup::hide_internal() {
  // A one-button popup always reports its OK, whatever closed it.
  if (is_one_btn()) do_callback_ok();
  return popup::hide_internal();
}

void common_popup::dispose() {
  popup::dispose();
  callbacks_.clear();
}

void common_popup::update() {
  // Enter answers Yes in the two-button shape as well, not just OK.
  if (!did_click() && engine::input::key_down(engine::key_code::enter)) onClickYes();
}
