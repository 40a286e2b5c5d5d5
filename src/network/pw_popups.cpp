/*
 * Runs the forms for changing and finding passwords, looking up an e-mail and resetting the
 * account, on top of shared form classes. set_info returns false when a popup lacks what it needs,
 * and otherwise focuses a field. An OK click passes begin_click, then a local check that answers
 * bad input with a toast, and only then sends a request whose result goes to mark_sent.
 */
#include "network/pw_popups.h"

#include "engine/game_object.h"
#include "frame/game_info_mgr.h"
#include "frame/util_mgr.h"
#include "network/session.h"
#include "network/user_account_links.h"
#include "ui/popup_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;
using obj_list = logic::enums::obj_list;

ns_network::session& net() { return ns_network::session::instance(); }

// The empty string is the fallback given to the conversion; pw_change_popup::set_info refuses an
// empty result.
std::string first_string(const obj_list& in_list) {
  return util_mgr::instance().convert_to_type<std::string>(in_list, 0, std::string());
}

// `in_root` must not be null. A missing child, or one without a text, gives null, so callers test
// the result before use.
engine::text* find_text(const engine::game_object* in_root, std::string_view in_name) {
  engine::game_object* obj = in_root->find_child(in_name);
  return obj ? obj->get_component<engine::text>() : nullptr;
}

bool is_register_showing() { return ns_popup::popup_mgr::instance().is_show(index::USER_ACCOUNT_REGISTER); }

}  // namespace

// --- pw_change_verify_popup -------------------------------------------------------------

void pw_change_verify_popup::init() {
  user_account_form_popup::init();
  set_hide_when_click_dark_layer(true);
}

bool pw_change_verify_popup::set_info(const obj_list&) {
  // onOkClick sends platform_id_common, so a game account with no connected e-mail is turned away
  // before the form is used.
  if (!game_info_mgr::instance().is_connected_common()) return false;
  focus(input_pw_.get());
  return true;
}

void pw_change_verify_popup::onOkClick() {
  if (!begin_click(true)) return;
  const std::string pw = str_pw();
  // Only an empty password is stopped locally; whether it is the right one is left to the request.
  if (pw.empty()) return toast("REGISTER_ERROR_PW_NULL");
  mark_sent(net().pw_change_verify(game_info_mgr::instance().platform_id_common(), pw));
}

void pw_change_verify_popup::on_tab() { focus(input_pw_.get()); }

// --- pw_change_popup -----------------------------------------------------------------

void pw_change_popup::init() {
  user_account_form_popup::init();
  // Unlike the single-field popups here, this one does not close on a tap outside, so a stray tap
  // cannot lose a half-typed pair.
  set_hide_when_click_dark_layer(false);
  txt_pw_help_ = find_text(owner(), "txt_pw_help");
  txt_pw_again_help_ = find_text(owner(), "txt_pw_again_help");
  if (engine::text* help = txt_pw_again_help_.get()) help->set_text("");
}

bool pw_change_popup::set_info(const obj_list& in_obj_list) {
  // The address is kept for onOkClick, which must name the account whose password changes.
  email_ = first_string(in_obj_list);
  if (email_.empty()) return false;
  focus(input_pw_.get());
  return true;
}

void pw_change_popup::onOkClick() {
  if (!begin_click(false)) return;
  // An empty result means the pair passed; otherwise the result is itself the text key for the
  // toast.
  const std::string_view fail = pw_rule::check_new_pw(str_pw(), str_pw_again());
  if (!fail.empty()) return toast(fail);
  mark_sent(net().pw_change(email_, str_pw()));
}

void pw_change_popup::on_tab() {
  ns_ui::input_field* pw = input_pw_.get();
  ns_ui::input_field* again = input_pw_again_.get();
  // Tab swaps the focus between the two fields in both directions; when neither has it, nothing
  // moves.
  if (pw && pw->is_focused())
    focus(again);
  else if (again && again->is_focused())
    focus(pw);
}

// --- pw_find_popup -------------------------------------------------------------------

void pw_find_popup::init() {
  user_account_form_popup::init();
  set_hide_when_click_dark_layer(true);
}

bool pw_find_popup::set_info(const obj_list&) {
  focus(input_email_.get());
  return true;
}

void pw_find_popup::onOkClick() {
  if (!begin_click(true)) return;
  const std::string email = str_email();
  if (email.empty()) return toast("REGISTER_ERROR_EMAIL_NULL");
  // Unlike the two password popups above, this handler looks at what mark_sent returns and shows a
  // general error for anything but 1.
  if (mark_sent(net().pw_find(email)) != 1) toast("ERROR_NONE");
}

void pw_find_popup::on_tab() { focus(input_email_.get()); }

bool pw_find_popup::is_key_blocked() const { return is_register_showing(); }

// --- pw_find_verify_popup ------------------------------------------------------------

int pw_find_verify_popup::send_code(const std::string& in_email, const std::string& in_code) {
  // The single step this popup supplies itself; the rest of the form comes from mail_code_popup.
  return net().pw_find_verify(in_email, in_code);
}

// --- email_find_popup ----------------------------------------------------------------

void email_find_popup::init() {
  user_account_form_popup::init();
  set_hide_when_click_dark_layer(true);
}

bool email_find_popup::set_info(const obj_list&) {
  focus(input_.get());
  return true;
}

void email_find_popup::onOkClick() {
  if (!begin_click(true)) return;
  const std::string nickname = str_nickname();
  if (nickname.empty()) return toast("REGISTER_ERROR_NICKNAME_NULL");
  if (mark_sent(net().email_find(nickname)) != 1) toast("ERROR_NONE");
}

void email_find_popup::on_tab() { focus(input_.get()); }

bool email_find_popup::is_key_blocked() const { return is_register_showing(); }

// --- account_reset_popup -------------------------------------------------------------

void account_reset_popup::init() {
  user_account_form_popup::init();
  set_hide_when_click_dark_layer(true);
}

bool account_reset_popup::set_info(const obj_list&) {
  focus(input_.get());
  return true;
}

bool account_reset_popup::is_reset_word(std::string_view in_text) {
  // Comparing lengths first keeps the index into STR_RESET in range. Nothing is trimmed, so "reset
  // " with its trailing space has six characters against five and fails here.
  if (in_text.size() != STR_RESET.size()) return false;
  for (size_t i = 0; i < in_text.size(); ++i) {
    const char c = in_text[i];
    // Only a to z are shifted: 'r' is 114, and 114 - 97 + 65 gives 82, which is 'R'. Other bytes
    // stay as they are, so the result does not depend on the locale.
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    if (upper != STR_RESET[i]) return false;
  }
  return true;
}

void account_reset_popup::onOkClick() {
  if (!begin_click(true)) return;
  if (!is_reset_word(str_input())) return toast("ACCOUNT_RESET_HELP");
  const auto& reset = ns_network::user_account_links::instance().account_reset;
  // account_reset may be empty, and calling an empty std::function throws, so 0 is handed to
  // mark_sent in its place.
  if (mark_sent(reset ? reset() : 0) != 1) toast("ERROR_NONE");
}

void account_reset_popup::on_tab() { focus(input_.get()); }
