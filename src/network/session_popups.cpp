/*
 * Words the session's popups and carries out their buttons. A popup's init() looks up its widgets
 * and binds its buttons, then set_info() turns the parameter list into language texts and returns
 * false when the list is unusable; set_info() depends on the references init() stored. The click
 * handlers pass the choice on to the session, the game manager or the app. They share two guards,
 * the popup's click guard and a quit flag, which decide whether a click still counts.
 */
#include "network/session_popups.h"

#include <algorithm>
#include <cctype>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/conf.h"
#include "frame/game_event_mgr.h"
#include "frame/game_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "network/http_connect.h"
#include "network/session.h"
#include "network/session_links.h"
#include "ui/popup_widgets.h"

namespace ns_network {

namespace {

using ns_popup::set_text_if;

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

// The empty string is the fallback for a missing first item, and the callers that word a reason
// take it as "no reason given".
std::string first_string(const logic::enums::obj_list& in_list) {
  return util_mgr::instance().convert_to_type<std::string>(in_list, 0, std::string());
}

// The hook is optional: while nothing has been linked, the call is skipped.
void end_tutorial() {
  if (const auto& end = session_links::instance().tutorial_end_skip) end();
}

}  // namespace

// Fills the placeholders one value at a time, in list order: "{0} / {1}" with "1.2" and "1.3"
// becomes "1.2 / {1}", then "1.2 / 1.3". A placeholder without a value stays in the text, and a
// value without a placeholder is dropped. Since each pass scans the whole text, a "{1}" brought in
// by the first value is filled by the second.
std::string format_text(std::string in_text, std::initializer_list<std::string_view> in_values) {
  int n = 0;
  for (std::string_view value : in_values) {
    const std::string key = "{" + std::to_string(n++) + "}";
    // The search resumes behind the inserted value. Resuming at its start would loop forever on a
    // value that contains its own key, such as "{0}" for key 0.
    for (size_t at = in_text.find(key); at != std::string::npos; at = in_text.find(key, at + value.size()))
      in_text.replace(at, key.size(), value);
  }
  return in_text;
}

// --- session_popup ------------------------------------------------------------

std::string session_popup::str_version_line() {
  return text_of("GAME_VERSION") + " : " + conf::CLIENT_VERSION();
}

// Derived classes call this first in their own init(): it fills txt_desc_, which their set_info()
// writes to, before they bind buttons.
void session_popup::init() {
  set_hide_when_click_dark_layer(false);
  txt_version_ = find_text("txt_version");
  txt_desc_ = find_text("txt_desc");
  obj_uid_viewer_ = owner()->find_child("obj_uid_viewer");
  if (engine::game_object* viewer = obj_uid_viewer_.get()) viewer->set_active(false);
}

// Null both when the child is missing and when it has no text component, so callers need one check
// for either case.
engine::text* session_popup::find_text(std::string_view in_name) const {
  engine::game_object* obj = owner()->find_child(in_name);
  return obj ? obj->get_component<engine::text>() : nullptr;
}

namespace {

struct button_row {
  const char* name;
  void (session_popup::*method)();
};

// The pointers name session_popup's methods, yet a call through a pointer to a virtual method
// still reaches the override. The "btn_reconnect" row therefore resends in disconnect_popup and
// goes back to the login in relogin_popup. A new button needs a row here as well as an entry in
// its class's BUTTONS, or it is built without a handler.
constexpr button_row BUTTON_HANDLERS[] = {
    {"btn_reconnect", &session_popup::onReconnectClick},
    {"btn_exit", &session_popup::onExitClick},
    {"btn_contact", &session_popup::onContactClick},
    {"btn_update", &session_popup::onUpdateClick},
};

}  // namespace

void session_popup::bind_buttons(std::span<const char* const> in_names) {
  for (const char* name : in_names) {
    engine::game_object* obj = owner()->find_child(name);
    engine::button* btn = obj ? obj->get_component<engine::button>() : nullptr;
    if (btn == nullptr) continue;
    for (const button_row& row : BUTTON_HANDLERS)
      if (std::string_view(row.name) == name) btn->add_on_click([this, method = row.method] { (this->*method)(); });
  }
}

void session_popup::refresh_version() { set_text_if(txt_version_.get(), str_version_line()); }

// Checks both guards before the sound, so a refused click is silent. It sets neither guard itself;
// a handler that must run once has to do that.
bool session_popup::begin_click() {
  if (did_click() || did_quit_click_) return false;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  return true;
}

// The popup stays open, so the player can still pick another button after writing.
void session_popup::onContactClick() {
  if (!begin_click()) return;
  game_mgr::instance().send_mail();
}

// Does not go through begin_click(), because the flag has to be set between the check and the
// sound. From then on begin_click() refuses the other buttons too, and nothing here clears the
// flag.
void session_popup::onExitClick() {
  if (did_click() || did_quit_click_) return;
  did_quit_click_ = true;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  game_mgr::instance().quit();
}

void session_popup::onUpdateClick() {
  if (!begin_click()) return;
  // Without a current app the click just plays its sound.
  if (engine::app* app = engine::app::current()) app->services().open_url(logic::enums::URL_VARO());
}

// --- disconnect_popup ---------------------------------------------------------

namespace {

// What the game was doing, by a word of the reason; the first row that
// matches names it, so the guild war's and the arena's requests ("guild_stage_get2_req",
// "pvp_basic_reward_take2_req") are told by their own word before the words they share.
struct failure_words {
  // Must be written in lower case: the reason is lowered before the search, the table is not.
  std::string_view part;
  std::string_view key;
};
// Order decides when a reason holds several of the words: one with both "reward" and "hero" is
// worded as goods, because "reward" stands higher. Put a narrow word above the broader ones it can
// appear with.
constexpr failure_words FAILURE_WORDS[] = {
    {"guild", "DISCONNECT_WHAT_GUILD"},            {"pvp", "DISCONNECT_WHAT_GUILD"},
    {"basic_info", "DISCONNECT_WHAT_PLAYER_DATA"}, {"login", "DISCONNECT_WHAT_SIGN_IN"},
    {"account", "DISCONNECT_WHAT_SIGN_IN"},         {"register", "DISCONNECT_WHAT_SIGN_IN"},
    {"version", "DISCONNECT_WHAT_SIGN_IN"},         {"ip_us_get", "DISCONNECT_WHAT_SIGN_IN"},
    {"serverip", "DISCONNECT_WHAT_SIGN_IN"},        {"ip_error", "DISCONNECT_WHAT_SIGN_IN"},
    {"maintenance", "DISCONNECT_WHAT_SIGN_IN"},     {"service_terms", "DISCONNECT_WHAT_SIGN_IN"},
    {"stage", "DISCONNECT_WHAT_BATTLE"},            {"dungeon", "DISCONNECT_WHAT_BATTLE"},
    {"tower", "DISCONNECT_WHAT_BATTLE"},            {"goods", "DISCONNECT_WHAT_GOODS"},
    {"reward", "DISCONNECT_WHAT_GOODS"},            {"shop", "DISCONNECT_WHAT_GOODS"},
    {"gacha", "DISCONNECT_WHAT_GOODS"},             {"mission", "DISCONNECT_WHAT_MISSIONS"},
    {"attendance", "DISCONNECT_WHAT_MISSIONS"},     {"message_box", "DISCONNECT_WHAT_MISSIONS"},
    {"trophy", "DISCONNECT_WHAT_MISSIONS"},         {"hero", "DISCONNECT_WHAT_TEAM"},
    {"soldier", "DISCONNECT_WHAT_TEAM"},            {"card", "DISCONNECT_WHAT_TEAM"},
    {"equipment", "DISCONNECT_WHAT_TEAM"},          {"party", "DISCONNECT_WHAT_TEAM"},
    {"tactics", "DISCONNECT_WHAT_TEAM"},
};

}  // namespace

std::string_view disconnect_popup::what_failed_key(const std::string& in_reason) {
  // Reasons name answers in either case ("onLoginAns").
  std::string lower = in_reason;
  // The parameter is unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for bytes outside ASCII.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const failure_words& row : FAILURE_WORDS)
    if (lower.find(row.part) != std::string::npos) return row.key;
  // Reached by an empty reason and by names without a listed word, such as "nickname_set_req".
  return "DISCONNECT_WHAT_OTHER";
}

// For "login2_req" the word "login" selects DISCONNECT_WHAT_SIGN_IN; its text fills {0}, and "
// [login2_req]" is appended in the original case. An empty reason gets no brackets.
std::string disconnect_popup::str_what_failed(const std::string& in_reason) {
  const std::string what = format_text(text_of("DISCONNECT_WHAT_FAILED"), {text_of(what_failed_key(in_reason))});
  return in_reason.empty() ? what : what + " [" + in_reason + "]";
}

void disconnect_popup::init() {
  session_popup::init();
  txt_debug_ = find_text("txt_debug");
  bind_buttons(BUTTONS);
}

bool disconnect_popup::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list) return false;
  // What happened and what the two choices do; the reason below says which
  // request it was. Without a failed transfer an answer came and could not be used.
  const lib_network::http_connect* transport = session::instance().transport();
  // A missing transport counts as "no failed transfer" and so leads to the same text as an
  // unusable answer.
  const std::string failure = transport ? transport->last_failure() : std::string();
  set_text_if(txt_desc_.get(), failure.empty() ? text_of("DISCONNECT_ANSWER_DESC")
                                               : text_of("DISCONNECT_NETWORK_DESC") + "\n(" + failure + ")");
  refresh_version();
  if (engine::text* debug = txt_debug_.get()) {
    debug->set_text(str_what_failed(first_string(in_obj_list)));
    util_mgr::instance().set_visible_obj(debug, true);
  }
  // The popups differ in what they switch off around them: this one hides the goods and sleep mode
  // displays and ends the tutorial, relogin leaves the tutorial alone, and the server exception
  // leaves the goods alone.
  game_event_mgr::instance().dispatch_goods_visible(false);
  end_tutorial();
  game_event_mgr::instance().dispatch_sleep_mode_visible(false);
  return true;
}

void disconnect_popup::onReconnectClick() {
  if (!begin_click()) return;
  // The popup is told to hide before the resend starts, and nothing after this call uses its
  // members.
  hide(true);
  session::instance().reconnect();
}

// --- relogin_popup ------------------------------------------------------------

std::string relogin_popup::str_desc(const std::string& in_reason) {
  const std::string& text = text_of("ERROR_RELOGIN");
  return in_reason.empty() ? text : text + "\n(" + in_reason + ")";
}

void relogin_popup::init() {
  session_popup::init();
  bind_buttons(BUTTONS);
}

bool relogin_popup::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list) return false;
  set_text_if(txt_desc_.get(), str_desc(first_string(in_obj_list)));
  refresh_version();
  game_event_mgr::instance().dispatch_goods_visible(false);
  game_event_mgr::instance().dispatch_sleep_mode_visible(false);
  return true;
}

void relogin_popup::onReconnectClick() {
  if (!begin_click()) return;
  // Same order as in the disconnect popup: hide first, then act through the game manager alone.
  hide(true);
  game_mgr::instance().relogin();
}

// --- server_exception_popup ---------------------------------------------------

namespace {

struct exception_text_row {
  int type;
  const char* title;
  const char* desc;
};

// Title and description keys by kind; the first row is the fallback.
constexpr exception_text_row EXCEPTION_TEXTS[] = {
    {logic::enums::SERVER_EXCEPTION_TYPE::NONE, "ERROR", "ERROR_NONE"},
    {logic::enums::SERVER_EXCEPTION_TYPE::MAINTENANCE, "MAINTENANCE2", "MAINTENANCE_DESC"},
    {logic::enums::SERVER_EXCEPTION_TYPE::BAN, "BAN", "BAN_DESC"},
    {logic::enums::SERVER_EXCEPTION_TYPE::DUPLICATE, "DISCONNECT", "DISCONNECT_DESC"},
};

// An unlisted kind is not an error: it falls through to row 0, so that row must stay first.
const exception_text_row& exception_row(int in_type) {
  for (const exception_text_row& row : EXCEPTION_TEXTS)
    if (row.type == in_type) return row;
  return EXCEPTION_TEXTS[0];
}

}  // namespace

const char* server_exception_popup::title_key(int in_type) { return exception_row(in_type).title; }
const char* server_exception_popup::desc_key(int in_type) { return exception_row(in_type).desc; }

void server_exception_popup::init() {
  session_popup::init();
  txt_title_ = find_text("txt_title");
  bind_buttons(BUTTONS);
}

bool server_exception_popup::set_info(const obj_list& in_obj_list) {
  // Both items must be present, even if the text is empty. A list with the kind alone is refused
  // before any widget changes.
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& util = util_mgr::instance();
  const int type = util.convert_to_type<int32_t>(in_obj_list, 0, logic::enums::SERVER_EXCEPTION_TYPE::NONE);
  const std::string text = util.convert_to_type<std::string>(in_obj_list, 1, std::string());
  set_text_if(txt_title_.get(), text_of(title_key(type)));
  // The server's text replaces the description but not the title. A BAN with an empty text shows
  // BAN and BAN_DESC; with a text it shows BAN and that text.
  set_text_if(txt_desc_.get(), text.empty() ? text_of(desc_key(type)) : text);
  refresh_version();
  end_tutorial();
  game_event_mgr::instance().dispatch_sleep_mode_visible(false);
  return true;
}

// --- update popups ------------------------------------------------------------

void update_popup::init() {
  session_popup::init();
  bind_buttons(BUTTONS);
}

bool update_popup::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list) return false;
  // The braces hold views, some of them into temporary strings. Those live until the end of this
  // statement, and format_text() returns a string of its own, so no view outlives its source.
  set_text_if(txt_desc_.get(),
              format_text(text_of("VERSION_ERROR"), {conf::CLIENT_VERSION(), first_string(in_obj_list)}));
  game_event_mgr::instance().dispatch_goods_visible(false);
  return true;
}

std::string update_major_popup::str_update_desc() {
  return format_text(text_of("UPDATE_DESC"), {conf::CLIENT_VERSION()});
}

void update_major_popup::init() {
  session_popup::init();
  bind_buttons(BUTTONS);
}

// Ignores the list altogether, so unlike the other session popups it accepts a null one.
bool update_major_popup::set_info(const obj_list&) {
  set_text_if(txt_desc_.get(), str_update_desc());
  return true;
}

bool update_minor_popup::set_info(const obj_list& in_obj_list) {
  // Cleared before the text is set, so the flag is down as soon as the popup opens. An unset link
  // is skipped and the popup still shows.
  if (const auto& clear = session_links::instance().set_need_show_update_minor_popup) clear(false);
  return update_major_popup::set_info(in_obj_list);
}

// --- developer_popup ----------------------------------------------------------

void developer_popup::init() {
  engine::game_object* obj = owner()->find_child("btn_close");
  // The button pointer is null when either the child or its component is missing; the popup then
  // opens without a close handler.
  if (engine::button* btn = obj ? obj->get_component<engine::button>() : nullptr)
    btn->add_on_click([this] { onCloseClick(); });
}

}  // namespace ns_network
