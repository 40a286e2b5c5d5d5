/*
 * Drives what the nickname popups share: typing, a delayed availability check and the guard
 * against double sends. A text change goes from onInputNickname through a timer to
 * onNicknameExistCheck and the session, whose event brings the answer to onNicknameExist. A
 * subclass has to call init_input before focus_input or the keys have any effect. The availability
 * answer only informs the player: check_enable tests the length alone, so a nickname shown as
 * taken can still be sent, and a refusal then arrives through onSetFail.
 */
#include "network/nickname_input_popup.h"

#include "engine/game_object.h"
#include "engine/input.h"
#include "frame/lang_mgr.h"
#include "frame/timer.h"
#include "network/session.h"
#include "ui/notice_mgr.h"

namespace ns_network {

namespace {
session& net() { return session::instance(); }
}  // namespace

int nickname_input_popup::utf16_length(std::string_view in_text) { return nickname_length::utf16_units(in_text); }

void nickname_input_popup::init_input() {
  engine::game_object* root = owner();
  if (engine::game_object* obj = root->find_child("input_nickname")) {
    input_nickname_ = obj->get_component<engine::input_field>();
    if (engine::input_field* input = input_nickname_.get())
      input->add_on_value_changed([this](const std::string&) { onInputNickname(); });
  }
  if (engine::game_object* obj = root->find_child("txt_nickname_help"))
    txt_nickname_help_ = obj->get_component<engine::text>();
}

void nickname_input_popup::focus_input() {
  if (engine::input_field* input = input_nickname_.get()) input->activate();
}

bool nickname_input_popup::add_event() {
  if (!popup::add_event()) return false;
  session& s = net();
  listen(s.event_nickname_exist, this, &nickname_input_popup::onNicknameExist);
  listen(s.event_user_account_action_fail, this, &nickname_input_popup::onSetFail);
  return true;
}

bool nickname_input_popup::remove_event() { return popup::remove_event(); }

std::string nickname_input_popup::str_nickname() const {
  const engine::input_field* input = input_nickname_.get();
  return input ? input->text() : std::string();
}

void nickname_input_popup::set_help(std::string_view in_key) {
  // An empty key clears the help text without asking lang_mgr.
  if (engine::text* help = txt_nickname_help_.get())
    help->set_text(in_key.empty() ? std::string() : lang_mgr::instance().get_text(in_key));
}

bool nickname_input_popup::check_exception_input(bool in_is_notice) {
  // Eight characters above U+FFFF count 16 and pass; nine count 18 and are refused.
  const int length = utf16_length(str_nickname());
  const bool is_bad = length < NICKNAME_LENGTH_MIN || length > NICKNAME_LENGTH_MAX;
  if (is_bad && in_is_notice) set_help("NICKNAME_HELP");
  return is_bad;
}

// --- availability while typing ----------------------------------------------------

void nickname_input_popup::onInputNickname() {
  // Without a help text there is nowhere to show the answer, so the server is not asked.
  if (!txt_nickname_help_.get() || check_exception_input(true)) return;
  set_help("");
  // Restarting the unique timer cancels the one still running, so only the
  // last change of a burst reaches the server. The timer outlives a popup
  // confirmed (and destroyed with its scene) within the delay.
  if (ns_timer::timer* timers = ns_timer::timer::instance())
    timers->start_using_sec(
        ns_timer::timer_enum::NICKNAME_EXIST_TO_SERVER, EXIST_CHECK_DELAY, true,
        [self = engine::ref<nickname_input_popup>(this)](const obj_list& in_list) {
          if (nickname_input_popup* popup = self.get()) popup->onNicknameExistCheck(in_list);
        },
        nullptr, true);
}

void nickname_input_popup::onNicknameExistCheck(const obj_list&) {
  // A change to a bad length returns before the timer is restarted, so an earlier timer may still
  // fire. Typing "abc" and clearing it within the delay ends here with length 0, and nothing is
  // sent.
  if (check_exception_input(false)) return;
  net().nickname_exist(str_nickname());
}

void nickname_input_popup::onNicknameExist(bool in_is_exist) {
  set_help(in_is_exist ? "EMAIL_EXIST" : "EMAIL_NOT_EXIST");
}

// The mark is cleared nowhere else. After an accepted request it stays set, so the popup takes no
// further click before it closes.
void nickname_input_popup::onSetFail() { is_sending_ = false; }

// --- confirmation -------------------------------------------------------------------

bool nickname_input_popup::check_enable() {
  // Counts as check_exception_input does, but answers the other way round: true means the nickname
  // may be sent.
  const int length = utf16_length(str_nickname());
  ns_notice::notice_mgr& notices = ns_notice::notice_mgr::instance();
  if (length < NICKNAME_LENGTH_MIN) {
    notices.show_error_notice("REGISTER_ERROR_NICKNAME_NULL");
    return false;
  }
  if (length > NICKNAME_LENGTH_MAX) {
    notices.show_error_notice("REGISTER_ERROR_NICKNAME_LENGTH");
    return false;
  }
  return true;
}

// --- keyboard -------------------------------------------------------------------------

void nickname_input_popup::update() {
  engine::input_field* input = input_nickname_.get();
  // The guards come before the keys are read, so a Return released during a request or under
  // another popup does nothing. If both keys are released in one frame, Return wins.
  if (is_click_blocked() || !input || is_key_blocked()) return;
  if (engine::input::key_up(engine::key_code::enter)) onConfirmClick();
  else if (engine::input::key_up(engine::key_code::tab)) input->activate();
}

}  // namespace ns_network
