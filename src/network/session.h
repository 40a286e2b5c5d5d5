#pragma once
// ns_network::session: the client's login and account session.
//
// It keeps what the server said at login (database index, login count,
// access token), owns the protocol classes of the start-up checks, and raises
// the events through which the login scene learns that a step finished. It is
// also where failures end:
// - disconnect: the transport gave up on a request, or a start-up answer was
//   unusable; the disconnect popup offers resend or quit, nothing else changes;
// - server error: an answer was malformed or refused; the relogin flag is set,
//   the transport enters its error state (queued sends refused) and the
//   relogin popup is the only way on;
// - server exception: maintenance, ban or a duplicate login (util_server).
//
// The transport is attached from outside (`set_transport`); until then every
// send answers 0 and `add_event` cannot subscribe. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "frame/custom_callback.h"
#include "frame/logic_enums.h"
#include "frame/multicast_event.h"

namespace lib_network {
class http_connect;
}

namespace ns_network {

class util_ip;
class util_update;
class util_server;
class util_service_terms;
class util_user_account;
class util_platform;
class util_login;
class util_account;
class util_register;
class util_nickname;

class session : public ns_custom::callback::CustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_network.session";
  // The row-list terminator of the answers.
  static constexpr std::string_view STR_END = "end";

  using delegate_ip_get_succ = void();
  using delegate_version_get_succ = void();
  using delegate_maintenance_check_succ = void();
  using delegate_service_terms_succ = void();
  using delegate_platform_login_succ = void();
  using delegate_account_make = void();
  using delegate_account_make_succ = void();
  using delegate_login_succ = void();
  using delegate_basic_info_get_succ = void();
  using delegate_user_account_action_fail = void();
  using delegate_user_account_email_exist = void(bool);
  using delegate_nickname_exist = void(bool);
  using delegate_nickname_set_succ = void();
  using delegate_nickname_set_cancel = void();
  using delegate_platform_update_succ = void();

  multicast_event<delegate_ip_get_succ> event_ip_get_succ;
  multicast_event<delegate_version_get_succ> event_version_get_succ;
  multicast_event<delegate_maintenance_check_succ> event_maintenance_check_succ;
  multicast_event<delegate_service_terms_succ> event_service_terms_succ;
  multicast_event<delegate_platform_login_succ> event_platform_login_succ;
  multicast_event<delegate_account_make> event_account_make;
  multicast_event<delegate_account_make_succ> event_account_make_succ;
  multicast_event<delegate_login_succ> event_login_succ;
  multicast_event<delegate_basic_info_get_succ> event_basic_info_get_succ;
  multicast_event<delegate_user_account_action_fail> event_user_account_action_fail;
  multicast_event<delegate_user_account_email_exist> event_user_account_email_exist;
  multicast_event<delegate_nickname_exist> event_nickname_exist;
  multicast_event<delegate_nickname_set_succ> event_nickname_set_succ;
  multicast_event<delegate_nickname_set_cancel> event_nickname_set_cancel;
  multicast_event<delegate_platform_update_succ> event_platform_update_succ;

  // Each raises its event: 0 when nobody listens, else 1.
  int dispatch_ip_get_succ() { return event_ip_get_succ.dispatch() ? 1 : 0; }
  int dispatch_version_get_succ() { return event_version_get_succ.dispatch() ? 1 : 0; }
  int dispatch_maintenance_check_succ() { return event_maintenance_check_succ.dispatch() ? 1 : 0; }
  int dispatch_service_terms_succ() { return event_service_terms_succ.dispatch() ? 1 : 0; }
  int dispatch_platform_login_succ() { return event_platform_login_succ.dispatch() ? 1 : 0; }
  int dispatch_account_make() { return event_account_make.dispatch() ? 1 : 0; }
  int dispatch_account_make_succ() { return event_account_make_succ.dispatch() ? 1 : 0; }
  int dispatch_login_succ() { return event_login_succ.dispatch() ? 1 : 0; }
  int dispatch_basic_info_get_succ() { return event_basic_info_get_succ.dispatch() ? 1 : 0; }
  int dispatch_user_account_action_fail() { return event_user_account_action_fail.dispatch() ? 1 : 0; }
  int dispatch_user_account_email_exist(bool in_is_exist) {
    return event_user_account_email_exist.dispatch(in_is_exist) ? 1 : 0;
  }
  int dispatch_nickname_exist(bool in_is_exist) { return event_nickname_exist.dispatch(in_is_exist) ? 1 : 0; }
  int dispatch_nickname_set_succ() { return event_nickname_set_succ.dispatch() ? 1 : 0; }
  int dispatch_nickname_set_cancel() { return event_nickname_set_cancel.dispatch() ? 1 : 0; }
  int dispatch_platform_update_succ() { return event_platform_update_succ.dispatch() ? 1 : 0; }

  // The client's session, made (and its protocol classes built) on first use.
  static session& instance();
  // A session of its own (tests); call `init` after making it.
  session();
  ~session() override;
  session(const session&) = delete;
  session& operator=(const session&) = delete;

  // Builds the protocol classes and tries to subscribe to the transport.
  void init() override;
  // Subscribes onDisconnect to the transport's disconnect event and
  // on_send_refused to its refusal event, once. False
  // (and nothing recorded, so a later call can still subscribe) without a
  // transport; false when already subscribed.
  bool add_event() override;
  bool remove_event() override;
  // add_event again: the login scene calls it once the transport exists.
  int check_add_event() { return add_event() ? 1 : 0; }

  // The transport every request of the session goes through; null: none yet
  // (sends answer 0). Subscribes at once when it can.
  void set_transport(lib_network::http_connect* in_transport);
  lib_network::http_connect* transport() const { return transport_; }

  // --- login state ----------------------------------------------------------
  int db_index() const { return db_index_; }
  void set_db_index(int in_value) { db_index_ = in_value; }
  // The "db_idx" field of nearly every request; "-1" before a login.
  std::string str_db_index() const { return std::to_string(db_index_); }
  int login_count() const { return login_count_; }
  void set_login_count(int in_value) { login_count_ = in_value; }
  // "none" while no token was given.
  std::string access_token() const { return access_token_.empty() ? std::string("none") : access_token_; }
  void set_access_token(std::string in_token) { access_token_ = std::move(in_token); }
  bool is_new_user_from_guest() const { return is_new_user_from_guest_; }
  void set_is_new_user_from_guest(bool in_value) { is_new_user_from_guest_ = in_value; }
  bool need_relogin() const { return need_relogin_; }
  int send_basic_info_count() const { return send_basic_info_count_; }

  // --- forwarding to the protocol classes (0 when the class is missing) ----
  int ip_get();
  int version_get();
  int maintenance_get();
  int check_exception();
  int service_terms_version_get();
  int service_terms_version_set();
  // The e-mail accounts (util_user_account; defined in session_user_account.cpp).
  int user_account_register(const std::string& in_email, const std::string& in_pw, bool in_is_guest_connect);
  int user_account_register_verify(const std::string& in_email, const std::string& in_code);
  int user_account_login(const std::string& in_email, const std::string& in_pw, bool in_is_remember);
  int user_account_login_auto(const std::string& in_email);
  int user_account_logout(const std::string& in_email);
  int user_account_email_exist(const std::string& in_email);
  int nickname_get(const std::string& in_uid);
  int pw_change_verify(const std::string& in_email, const std::string& in_pw);
  int pw_change(const std::string& in_email, const std::string& in_pw);
  int email_find(const std::string& in_nickname);
  int pw_find(const std::string& in_email);
  int pw_find_verify(const std::string& in_email, const std::string& in_code);
  // Sign-in, login, account creation and registration, nickname
  // (util_platform, util_login, util_account, util_register, util_nickname;
  // defined in session_login.cpp). `register` is a reserved word, hence
  // register_user.
  int login();
  int account_register();
  int account_reset();
  int register_user();
  int uid_get(const std::string& in_platform_id, const std::string& in_advertising_id);
  int platform_add(int in_platform_type, const std::string& in_platform_id);
  int platform_update(const std::string& in_new_platform_id);
  int platform_common_id_get();
  int advertising_id_set(const std::string& in_advertising_id);
  int nickname_exist(const std::string& in_nickname);
  int nickname_set(const std::string& in_nickname);
  int nickname_change(const std::string& in_nickname, int in_goods_type, int in_goods_index, int64_t in_goods_value);
  // Adopts another account: the uid stored, the nickname cleared, both
  // reserved battle results back to a loss, then platform_common_id_get.
  int set_new_user(const std::string& in_uid);

  // --- own operations -------------------------------------------------------
  // Relogin flag off, database index back to -1 until the next login answer,
  // transport reset without error (queue emptied, sends allowed again),
  // player-state count 0. The login scene calls it at every start (cold
  // start, relogin, logout). Returns 1.
  int reset();
  // Player-state count 0. Returns 1.
  int reset_basic_info();
  // One more player-state request outstanding. Returns 1.
  int send_basic_info();
  // One answered: at 0 (or below) the count is set to 0 and
  // event_basic_info_get_succ is raised. Returns 1.
  int receive_basic_info();
  // The disconnect popup's resend: the transport posts its head again.
  int reconnect();
  // Shows the disconnect popup with the reason; queue and error state stay.
  int disconnect(const std::string& in_reason);
  // Pauses a battle scene, then empties the queue and refuses queued sends
  // until the next `reset`. Returns 1.
  int set_error();
  // The server-error path of every answer handler: relogin flag, the reason
  // as a direct debug log, set_error, the relogin popup with the reason; the
  // reason is also one diagnostics line. While a battle is being fought the
  // error waits instead (one line says so, the first reason is kept): the
  // battle plays on and reports its result, and the next scene tells it
  // (`tell_held_error`). Returns whether the popup was scheduled (1 also for
  // an error held).
  int server_error(const std::string& in_reason);
  // A server error held during a battle goes the server-error path now.
  // Returns whether there was one. The scenes a battle leaves to call it.
  bool tell_held_error();
  bool has_held_error() const { return held_error_.has_value(); }
  // How many times the server-error path was taken (or held) since the
  // program began, and the last reason; a reset keeps both.
  int server_error_count() const { return server_error_count_; }
  const std::string& last_server_error() const { return last_server_error_; }
  // The reason of the last disconnect popup ("onLoginAns. db error", a request name).
  const std::string& last_disconnect() const { return last_disconnect_; }
  // The debug log ("debug_log_req" with "uid", "str", "db_idx", not unique,
  // no answer handler): direct (outside the queue, also in the error state)
  // or queued. 0, nothing sent, for an empty text or without a uid.
  int debug_log(const std::string& in_text, bool in_is_direct);
  int show_connect_popup(bool in_is_enable_register);
  int show_update_minor_popup();
  int show_loading();
  int hide_loading();
  // The disconnect event of the transport.
  void onDisconnect(const std::string& in_reason);
  // A queued request the transport refused for want of a usable address: no
  // answer will come, so the caller's wait ends on the server-error path
  // (reason "<name>. refused") instead of in silence.
  void on_send_refused(const std::string& in_name);

  // Opens a popup with its parameters (popup_mgr). Whether it was scheduled.
  static int show_popup(int in_index, logic::enums::obj_list in_params);

  util_ip* get_util_ip() const { return util_ip_.get(); }
  util_update* get_util_update() const { return util_update_.get(); }
  util_server* get_util_server() const { return util_server_.get(); }
  util_service_terms* get_util_service_terms() const { return util_service_terms_.get(); }
  util_user_account* get_util_user_account() const { return util_user_account_.get(); }
  util_platform* get_util_platform() const { return util_platform_.get(); }
  util_login* get_util_login() const { return util_login_.get(); }
  util_account* get_util_account() const { return util_account_.get(); }
  util_register* get_util_register() const { return util_register_.get(); }
  util_nickname* get_util_nickname() const { return util_nickname_.get(); }

 private:
  lib_network::http_connect* transport_ = nullptr;
  std::unique_ptr<util_ip> util_ip_;
  std::unique_ptr<util_update> util_update_;
  std::unique_ptr<util_server> util_server_;
  std::unique_ptr<util_service_terms> util_service_terms_;
  std::unique_ptr<util_user_account> util_user_account_;
  std::unique_ptr<util_platform> util_platform_;
  std::unique_ptr<util_login> util_login_;
  std::unique_ptr<util_account> util_account_;
  std::unique_ptr<util_register> util_register_;
  std::unique_ptr<util_nickname> util_nickname_;

  int db_index_ = -1;
  int login_count_ = -1;
  int send_basic_info_count_ = 0;
  bool is_new_user_from_guest_ = false;
  bool need_relogin_ = false;
  std::optional<std::string> held_error_;
  int server_error_count_ = 0;
  std::string last_server_error_;
  std::string last_disconnect_;
  std::string access_token_;
};

}  // namespace ns_network
