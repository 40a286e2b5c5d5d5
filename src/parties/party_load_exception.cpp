/*
 * Shows a prepared text with two answers and runs the callback belonging to the button pressed.
 * set_info stores the callbacks with their arguments and clears do_callback_, answer spends that
 * flag and hides the popup, and dispose lets go of what was stored.
 */
#include "parties/party_load_exception.h"

#include <string>

#include "frame/util_mgr.h"
#include "parties/party_set_widgets.h"
#include "ui/popup_links.h"
#include "ui/popup_widgets.h"

namespace ns_party {

namespace ps = map::stage_select::party_set;
using callback = logic::enums::callback_with_obj;

void party_load_exception::init() {
  // A click beside the popup does not hide it, so the question is left through one of its buttons.
  set_hide_when_click_dark_layer(false);
  txt_desc_ = ns_popup::find_widget<engine::text>(owner(), "txt_desc", TAG);
  ps::bind_click<party_load_exception>(this, "btn_except", &party_load_exception::onExceptClick);
  ps::bind_click<party_load_exception>(this, "btn_force", &party_load_exception::onForceClick);
  ps::bind_click<party_load_exception>(this, "btn_close", &party_load_exception::onCloseClick);
}

bool party_load_exception::set_info(const obj_list& in_obj_list) {
  // A short list is refused before anything is replaced, so the text and callbacks of the last
  // filling stay.
  if (!in_obj_list || in_obj_list->size() < 5) return false;
  const util_mgr& util = util_mgr::instance();
  ns_popup::set_text_if(txt_desc_.get(), util.convert_to_type<std::string>(in_obj_list, 0, std::string()));
  callback_load_except_ = util.convert_to_type<callback>(in_obj_list, 1, callback{});
  obj_load_except_ = util.convert_to_type<obj_list>(in_obj_list, 2, nullptr);
  callback_load_force_ = util.convert_to_type<callback>(in_obj_list, 3, callback{});
  obj_load_force_ = util.convert_to_type<obj_list>(in_obj_list, 4, nullptr);
  // Refilling allows one new answer, even if the previous question was already answered.
  do_callback_ = false;
  return true;
}

void party_load_exception::answer(callback& in_callback, const obj_list& in_obj) {
  if (did_click()) return;
  if (!do_callback_) {
    // Set before the dispatch, so an answer arriving while the callback runs finds the flag spent.
    do_callback_ = true;
    in_callback.dispatch(in_obj);
  }
  ns_popup::links::play_click_sound();
  hide(true);
}

void party_load_exception::onExceptClick() { answer(callback_load_except_, obj_load_except_); }
void party_load_exception::onForceClick() { answer(callback_load_force_, obj_load_force_); }

// Runs neither callback, so for party_load the field stays at NORMAL_NEED_CHECK and no load is
// sent until the player starts again.
void party_load_exception::onCloseClick() {
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  hide(true);
}

// The callbacks refer to the popup that asked, so they are dropped along with their arguments
// before the base class is disposed.
void party_load_exception::dispose() {
  callback_load_except_.clear();
  callback_load_force_.clear();
  obj_load_except_.reset();
  obj_load_force_.reset();
  popup::dispose();
}

}  // namespace ns_party
