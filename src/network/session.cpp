/*
 * Builds the protocol classes, passes the start-up calls on to them and gathers the failures of
 * the transport and of the answers. A lost request ends in disconnect, which leaves the transport
 * alone so that reconnect can resend. A bad or refused answer ends in server_error, which stops
 * the transport and asks for a relogin, or holds the reason while a battle is fought until
 * tell_held_error. reset opens the next login attempt by clearing what these paths left behind.
 */
#include "network/session.h"

#include <any>
#include <vector>

#include "engine/diagnostics.h"
#include "frame/battle_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/loading_mgr.h"
#include "network/http_connect.h"
#include "network/packet_enum.h"
#include "network/session_links.h"
#include "network/util_ip.h"
#include "network/util_network.h"
#include "network/util_server.h"
#include "network/util_service_terms.h"
#include "network/util_update.h"
#include "network/util_user_account.h"
#include "network/util_account.h"
#include "network/util_login.h"
#include "network/util_nickname.h"
#include "network/util_platform.h"
#include "network/util_register.h"
#include "ui/popup_enum.h"
#include "ui/popup_mgr.h"

namespace ns_network {

namespace {

// The popup has to read the value back as the exact type stored: a std::string for a reason, a
// bool from show_connect_popup.
logic::enums::obj_list one_param(std::any in_value) {
  auto params = std::make_shared<std::vector<std::any>>();
  params->push_back(std::move(in_value));
  return params;
}

int popup_index(ns_popup::popup_enum::index in_index) { return ns_popup::popup_enum::to_int(in_index); }

}  // namespace

// init runs inside the initialiser of the static, so nothing it calls may come back to instance():
// re-entering a static's initialisation is undefined. The protocol classes are handed *this
// instead.
session& session::instance() {
  static session& made = []() -> session& {
    static session s;
    s.init();
    return s;
  }();
  return made;
}

session::session() = default;

// Unsubscribes while the members still exist, before any of them is destroyed.
session::~session() { remove_event(); }

void session::init() {
  util_ip_ = std::make_unique<util_ip>(*this);
  util_update_ = std::make_unique<util_update>(*this);
  util_server_ = std::make_unique<util_server>(*this);
  util_service_terms_ = std::make_unique<util_service_terms>(*this);
  util_user_account_ = std::make_unique<util_user_account>(*this);
  util_platform_ = std::make_unique<util_platform>(*this);
  // A platform account kept for another uid: the e-mail accounts' lookup
  // lets the player switch to it.
  util_platform_->set_nickname_get([this](const std::string& in_uid) { return nickname_get(in_uid); });
  util_login_ = std::make_unique<util_login>(*this);
  util_account_ = std::make_unique<util_account>(*this);
  util_register_ = std::make_unique<util_register>(*this);
  util_nickname_ = std::make_unique<util_nickname>(*this);
  add_event();
}

// The transport is checked before the base class records the subscription. In the other order a
// call from init without a transport would count as subscribed, and the later one from
// set_transport would be turned away.
bool session::add_event() {
  if (!transport_) return false;
  if (!CustomCallback::add_event()) return false;
  listen(transport_->event_disconnect, this, &session::onDisconnect);
  listen(transport_->event_send_refused, this, &session::on_send_refused);
  return true;
}

bool session::remove_event() { return CustomCallback::remove_event(); }

// The old subscriptions go before the pointer changes, which also lets add_event subscribe anew.
// The same pointer again changes nothing; null leaves the session unsubscribed. The session does
// not own the transport.
void session::set_transport(lib_network::http_connect* in_transport) {
  if (in_transport == transport_) return;
  remove_event();
  transport_ = in_transport;
  // The transport's disconnect report goes out as the same direct debug log.
  if (transport_) transport_->set_debug_log([this](const std::string& in_text) { debug_log(in_text, true); });
  add_event();
}

// --- forwarding ---------------------------------------------------------------

int session::ip_get() { return util_ip_ ? util_ip_->ip_get() : 0; }
int session::version_get() { return util_update_ ? util_update_->version_get() : 0; }
int session::maintenance_get() { return util_server_ ? util_server_->maintenance_get() : 0; }
int session::check_exception() { return util_server_ ? util_server_->exception_info_get() : 0; }
int session::service_terms_version_get() { return util_service_terms_ ? util_service_terms_->version_get() : 0; }
int session::service_terms_version_set() { return util_service_terms_ ? util_service_terms_->version_set() : 0; }

// --- own operations -----------------------------------------------------------

int session::reset() {
  need_relogin_ = false;
  // An error held from the last login must not send the new one to the relogin popup.
  held_error_.reset();
  // The last account's index would file every request before the next
  // login answer under that account's database.
  db_index_ = -1;
  if (transport_) transport_->reset(false);
  // Answers to requests dropped with the queue never come. With 2 left over and 3 new requests, 3
  // answers would stop at 2 and the success event would not be raised.
  send_basic_info_count_ = 0;
  return 1;
}

int session::reset_basic_info() {
  send_basic_info_count_ = 0;
  return 1;
}

int session::send_basic_info() {
  ++send_basic_info_count_;
  return 1;
}

// With two requests out, the first answer leaves 1 and returns; the second reaches 0 and raises
// the event. A surplus answer gives -1, which is set back to 0, and raises the event again. The
// count is settled before the dispatch, so a listener that sends anew counts from 0.
int session::receive_basic_info() {
  --send_basic_info_count_;
  if (send_basic_info_count_ > 0) return 1;
  send_basic_info_count_ = 0;
  dispatch_basic_info_get_succ();
  return 1;
}

int session::reconnect() { return transport_ ? transport_->resend() : 0; }

int session::disconnect(const std::string& in_reason) {
  // Nothing turns behind the modal popup: it says what is waited for.
  last_disconnect_ = in_reason;
  hide_loading();
  return show_popup(popup_index(ns_popup::popup_enum::index::DISCONNECT), one_param(in_reason));
}

int session::set_error() {
  const session_links& links = session_links::instance();
  if (battle_mgr::instance().in_battle_scene() && links.set_pause) links.set_pause(true);
  if (transport_) transport_->reset(true);
  return 1;
}

namespace {

// A relogin now would throw the battle away.
bool is_fight_on() { return battle_mgr::instance().in_battle_scene() && game_info_mgr::instance().is_game_ing(); }

}  // namespace

// The count and the last reason change before the battle check, so an error that is held and told
// later counts twice: once when it arrives, once when tell_held_error passes it in again.
int session::server_error(const std::string& in_reason) {
  ++server_error_count_;
  last_server_error_ = in_reason;
  if (is_fight_on()) {
    engine::report(TAG, "server error " + in_reason + ": held until the battle is over");
    // The first reason wins. If A and then B arrive in one battle, A is held while
    // last_server_error_ reads B; telling it makes the count 3 and the last reason A again.
    if (!held_error_) held_error_ = in_reason;
    hide_loading();
    return 1;
  }
  engine::report(TAG, "server error " + in_reason + ": the relogin popup shows");
  // The popup below covers any held error as well; left in place, it would bring up a second
  // relogin popup at the next tell_held_error.
  held_error_.reset();
  need_relogin_ = true;
  // Sent direct because set_error empties the queue right after; a queued log would be lost with
  // it.
  debug_log(in_reason, true);
  set_error();
  hide_loading();
  return show_popup(popup_index(ns_popup::popup_enum::index::RELOGIN), one_param(in_reason));
}

bool session::tell_held_error() {
  if (!held_error_) return false;
  // A copy, because server_error clears held_error_ and still reads its reason afterwards; a
  // reference into the optional would dangle. Called while the fight is still on, server_error
  // just keeps the error held, and the answer is true all the same.
  const std::string reason = *held_error_;
  server_error(reason);
  return true;
}

int session::debug_log(const std::string& in_text, bool in_is_direct) {
  const session_links& links = session_links::instance();
  // An unfilled uid link counts as no uid, so nothing is logged before the application has set the
  // links.
  if (in_text.empty() || !links.has_uid() || !transport_) return 0;
  lib_network::form_data form;
  const util_network& net = util_network::instance();
  net.add_item(form, "uid", links.get_uid());
  net.add_item(form, "str", in_text);
  net.add_item(form, "db_idx", str_db_index());
  return transport_->send(packet_enum::DEBUG_LOG_REQ, form, nullptr, in_is_direct, false);
}

int session::show_connect_popup(bool in_is_enable_register) {
  return show_popup(popup_index(ns_popup::popup_enum::index::CONNECT), one_param(in_is_enable_register));
}

int session::show_update_minor_popup() {
  return show_popup(popup_index(ns_popup::popup_enum::index::UPDATE_MINOR), nullptr);
}

int session::show_loading() { return loading_mgr::instance().show_indicator(); }
int session::hide_loading() { return loading_mgr::instance().hide_indicator(); }

void session::onDisconnect(const std::string& in_reason) { disconnect(in_reason); }

// Takes the same path as a bad answer, so a refusal during a battle is held too.
void session::on_send_refused(const std::string& in_name) { server_error(in_name + ". refused"); }

// in_index must come from popup_index, as it is cast straight back to the enum without a range
// check.
int session::show_popup(int in_index, logic::enums::obj_list in_params) {
  return ns_popup::popup_mgr::instance().show(static_cast<ns_popup::popup_enum::index>(in_index), in_params) ? 1 : 0;
}

}  // namespace ns_network
