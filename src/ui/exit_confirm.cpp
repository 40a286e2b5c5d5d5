/*
 * Asks a yes or no question and runs the callback of the chosen answer. set_info fills the texts
 * and callbacks from the positional list, the two buttons or the Enter key lead to the click
 * handlers, and both of those end in hide, which also resumes the game. toggle_quit_question is
 * the static way in: it builds the list that set_info later unpacks, so the two must agree on
 * order and types.
 */
#include "ui/exit_confirm.h"

#include <any>
#include <string>

#include "engine/input.h"
#include "frame/game_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"

using ns_popup::find_widget;

void exit_confirm::init() {
  txt_title_ = find_widget<engine::text>(owner(), "txt_title", TAG);
  txt_desc_ = find_widget<engine::text>(owner(), "txt_desc", TAG);
  txt_btn_yes_ = find_widget<engine::text>(owner(), "btn_yes/txt", TAG);
  if (auto* yes = find_widget<engine::button>(owner(), "btn_yes", TAG)) yes->add_on_click([this] { onYesClick(); });
  if (auto* no = find_widget<engine::button>(owner(), "btn_no", TAG)) no->add_on_click([this] { onNoClick(); });
  // A tap beside the question does not dismiss it.
  set_hide_when_click_dark_layer(false);
}

// The Yes callback is checked before any member is written, so a refused list leaves the earlier
// texts and callbacks as they were.
bool exit_confirm::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 5) return false;
  const util_mgr& u = util_mgr::instance();
  logic::enums::callback yes = u.convert_to_type<logic::enums::callback>(in_obj_list, 3, {});
  if (yes.empty()) return false;
  callback_yes_ = yes;
  callback_no_ = u.convert_to_type<logic::enums::callback>(in_obj_list, 4, {});
  set_title(u.convert_to_type<std::string>(in_obj_list, 0, std::string()));
  set_desc(u.convert_to_type<std::string>(in_obj_list, 1, std::string()));
  set_btn_yes(u.convert_to_type<std::string>(in_obj_list, 2, std::string()));
  return true;
}

bool exit_confirm::set_title(std::string_view in_str) {
  return ns_popup::set_text_if(txt_title_.get(), in_str);
}

bool exit_confirm::set_desc(std::string_view in_str) {
  return ns_popup::set_text_if(txt_desc_.get(), in_str);
}

bool exit_confirm::set_btn_yes(std::string_view in_str) {
  return ns_popup::set_text_if(txt_btn_yes_.get(), in_str);
}

// The callback runs before hide, so the popup is still up and the pause not yet lifted while it
// works. The did_click test stops a repeated click from dispatching twice.
void exit_confirm::onYesClick() {
  if (did_click()) return;
  callback_yes_.dispatch();
  ns_popup::links::play_click_sound();
  hide(true);
}

void exit_confirm::onNoClick() {
  if (did_click()) return;
  callback_no_.dispatch();
  ns_popup::links::play_click_sound();
  hide(true);
}

// The pause is lifted only if the base class reports that it hid the popup; a refused hide leaves
// the game paused.
bool exit_confirm::hide(bool in_use_tween) {
  const bool hidden = popup::hide(in_use_tween);
  // Whatever closed the question, the game that paused for it goes on.
  if (hidden) ns_popup::links::set_pause(false);
  return hidden;
}

void exit_confirm::dispose() {
  popup::dispose();
  callback_yes_.clear();
  callback_no_.clear();
}

// Enter answers Yes, under the same did_click guard as the button.
void exit_confirm::update() {
  if (!did_click() && engine::input::key_down(engine::key_code::enter)) onYesClick();
}

bool exit_confirm::toggle_quit_question(std::function<void()> in_on_yes) {
  ns_popup::popup_mgr& mgr = ns_popup::popup_mgr::instance();
  if (mgr.is_show(ns_popup::popup_enum::index::EXIT_CONFIRM))
    return mgr.hide(ns_popup::popup_enum::index::EXIT_CONFIRM, true);
  if (!in_on_yes) in_on_yes = [] { game_mgr::instance().quit(); };
  const lang_mgr& lang = lang_mgr::instance();
  logic::enums::callback yes;
  // The list's copy keeps the handler; this handle only leaves the local event.
  subscription handle = yes.connect(std::move(in_on_yes));
  // The empty No callback still has to be listed, because set_info refuses fewer than five values.
  const std::any params[] = {lang.get_text("EXIT"), lang.get_text("EXIT_CONFIRM"), lang.get_text("YES"), yes,
                             logic::enums::callback{}};
  return mgr.show_using_params(ns_popup::popup_enum::index::EXIT_CONFIRM, params);
}
