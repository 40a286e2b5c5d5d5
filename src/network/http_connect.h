#pragma once
// lib_network::http_connect: the only way the client talks to its servers.
//
// One first-in first-out queue with exactly one request in flight: the head
// is posted, its split answer goes to its handler, it leaves the queue, and
// the next one is posted a frame later. A failed transfer (network error,
// time-out, non-2xx status) is retried 3 s of wall time later on the next
// enabled game address; after the third failure in a row the disconnect event
// is raised with the request name and the queue is held: the request waits
// at the head, and whatever is queued meanwhile waits behind it, until
// `resend` (the player's word at the disconnect popup). A request with a
// server-side effect (packet_enum::has_server_effect) that the server may
// have applied (its answer lost after it went out whole, or a 5xx status) is
// not retried: the disconnect comes at once. Direct sends go at once beside
// the queue, without retry.
//
// Everything runs on the main thread: `poll` (the engine's http tick phase,
// once a frame) moves the transfers on and runs the answer handlers; an
// answer is never handled in the frame its request left in. Form values are
// never written to the log (they carry passwords and tokens).
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "frame/multicast_event.h"
#include "network/http_client.h"
#include "network/ip_info_mgr.h"
#include "network/packet_data.h"
#include "network/packet_types.h"

namespace engine {
class app;
}

namespace lib_network {

class http_connect {
 public:
  static constexpr std::string_view TAG = "lib_network.http_connect";
  static constexpr int MAX_TRY_COUNT = 3;
  static constexpr double RETRY_DELAY_SECONDS = 3.0;

  using real_clock = std::function<double()>;  // wall-clock seconds, unaffected by game speed, pause or frame rate
  using log_sink = std::function<void(std::string_view in_line)>;
  using debug_log_fn = std::function<void(const std::string& in_text)>;

  // The client's one transport (rotation over ip_info_mgr::instance, the
  // engine's real time). Tests may make their own.
  static http_connect& instance();
  // Null `in_clock`: the engine's wall time since start.
  explicit http_connect(ip_info_mgr& in_ip_mgr, real_clock in_clock = nullptr);
  ~http_connect();
  http_connect(const http_connect&) = delete;
  http_connect& operator=(const http_connect&) = delete;

  // Sends a request to the next game address ("{address}/handler/{name}.php").
  // 1 when queued or sent; 0 when the name is empty, the transport is in the
  // error state (queued sends only), `in_is_unique` and a request of that
  // name is queued, or no game address is left. No form: no fields posted.
  // A queued send refused for want of an address raises event_send_refused,
  // unless a failed request waits at the head (for its retry or the resend):
  // that one's outcome decides, so the refusal is quiet.
  // While the queue is held after a disconnect a send is queued, not posted.
  int send(std::string_view in_name, std::optional<form_data> in_form, answer_callback in_callback,
           bool in_is_direct, bool in_is_unique);
  // The same to a given full address (account server, operator endpoint);
  // also 0 for an empty address or one outside the url policy (which raises
  // event_send_refused for a queued send). `in_headers` are posted with the
  // request (and its retries); their values are never logged and never
  // reach event_request_accepted.
  int send_with_url(std::string_view in_name, std::string_view in_url, std::optional<form_data> in_form,
                    answer_callback in_callback, bool in_is_direct, bool in_is_unique,
                    std::optional<header_list> in_headers = std::nullopt);
  // The next game address with the request name filled in; empty when none is left.
  std::string make_url(std::string_view in_name);
  // True while a request of that name is queued (in flight, waiting, or its
  // handler running).
  bool is_exist(std::string_view in_name) const;
  // After a disconnect: lifts the hold and restarts the queue at its head.
  // 0 in the error state or with an empty queue.
  int resend();
  // Empties the queue and sets the error state to the argument. Every
  // transfer it did not finish is void: the queued one is dropped with its
  // routine, and a direct send's answer no longer reaches its handler.
  // Returns 1.
  int reset(bool in_is_error);
  bool is_error() const { return is_error_; }
  // Stopped after a disconnect, waiting for `resend`: nothing is posted.
  bool is_held() const { return is_held_; }
  // A request that failed waits at the head: for its retry's wait, its retry
  // in flight, or (held) the player's resend.
  bool has_waiting_failure() const;

  // The answer trim and split: nothing for a text empty before or after the
  // trim, else the fields. `in_is_server_packet` has no effect.
  static std::optional<packet> retrieve_packet(std::string_view in_text, bool in_is_server_packet = true);

  // Sends `in_url` as the direct debug log (when a debug-log sender is set)
  // and raises `event_disconnect` with the reason. Returns 1.
  int disconnect(const std::string& in_reason, const std::string& in_url);
  // Raises the event only; false when nobody listens.
  bool dispatch_disconnect(const std::string& in_reason);
  multicast_event<void(const std::string&)> event_disconnect;
  // A queued send refused because it had no usable address (request name):
  // its caller would wait for an answer that never comes, so the session
  // takes its server-error path. Direct sends fail silently.
  multicast_event<void(const std::string&)> event_send_refused;
  // A request the transport took (queued or sent direct): its name and form
  // in the order posted. For observers such as the battle trace.
  multicast_event<void(const std::string&, const form_data&)> event_request_accepted;

  // Who posts the debug log of a disconnect (the game's debug-log request);
  // none: nothing is posted.
  void set_debug_log(debug_log_fn in_fn) { debug_log_ = std::move(in_fn); }
  void set_log_sink(log_sink in_sink) { log_ = std::move(in_sink); }

  // Queue accessors. add_item refuses a request object already queued.
  int add_item(std::shared_ptr<packet_data> in_packet);
  const packet_data* get_item(int in_index) const;
  int remove_item(const packet_data* in_packet);
  int item_count() const { return static_cast<int>(items_.size()); }
  bool is_routine_running() const { return routine_ != routine_state::none; }
  // What the queue waits for, for a screen that waits on it: the server and
  // request of a head that has had no answer for WAIT_TEXT_AFTER_SECONDS, or
  // why its last try failed while it waits to try again; empty otherwise.
  std::string wait_text() const;
  static constexpr double WAIT_TEXT_AFTER_SECONDS = 1.0;
  // Why the last queued try failed ("HTTP status 404 ..."); empty once a
  // queued request was answered again. The disconnect popup shows it.
  const std::string& last_failure() const { return last_error_; }
  // The request whose answer a handler took last ("ip_get_req"); empty before any.
  const std::string& last_answered() const { return last_answered_; }

  // Once a frame: resumes the queue, moves transfers on, runs finished handlers.
  void poll();
  // Blocks until every request in flight (queued or direct) has its answer
  // or has failed; the handlers run at the next poll. A loop that steps
  // frames faster than real time calls it between frames, so no frame
  // passes while the game waits for the server and each answer is handled
  // in the frame after its request, whatever the server's latency. A retry's
  // wait is not slept through: it runs out on the wall clock.
  void wait_for_answers();
  // Sleeps out the wait before the queue's next try, when it waits for one:
  // for such a loop, whose frames would otherwise outrun the wait by the
  // hundred thousand.
  void wait_for_retry() const;
  // Polls in `in_app`'s http tick phase until this transport is destroyed.
  int attach(engine::app& in_app);
  http_client& client() { return client_; }
  ip_info_mgr& ip_mgr() { return ip_mgr_; }

 private:
  enum class routine_state { none, posting, wait_retry, wait_frame };
  struct rotated_url {
    std::string url;
    std::string server_ip;
  };

  rotated_url next_url(std::string_view in_name);
  int accept(std::shared_ptr<packet_data> in_packet, bool in_is_direct);
  int enqueue(std::shared_ptr<packet_data> in_packet);
  int send_direct(const packet_data& in_packet);
  void start_routine();
  void routine_step();
  void on_transfer_done(uint64_t in_routine, const std::shared_ptr<packet_data>& in_item, const http_result& in_result);
  void on_failure(packet_data& in_item, const http_result& in_result);
  void on_success(const std::shared_ptr<packet_data>& in_item, const std::string& in_body);
  int refuse(std::string_view in_name, bool in_is_direct, std::string_view in_why);
  void log(const std::string& in_line) const;

  ip_info_mgr& ip_mgr_;
  real_clock clock_;
  http_client client_;
  std::deque<std::shared_ptr<packet_data>> items_;
  bool is_error_ = false;
  bool is_held_ = false;

  routine_state routine_ = routine_state::none;
  uint64_t routine_id_ = 0;  // a restarted routine ignores the old one's transfer
  uint64_t transfer_id_ = 0;
  uint64_t session_id_ = 0;  // counts resets; a direct send's answer from before one is dropped
  double resume_time_ = 0.0;
  double posted_at_ = 0.0;   // when the head's current try went out
  std::string last_error_;   // why the head's last try failed
  std::string last_answered_;
  int64_t resume_poll_ = 0;
  int64_t poll_count_ = 0;

  debug_log_fn debug_log_;
  log_sink log_;
  // True when the app this transport polls in is the current one (not a new
  // app that happens to stand where a destroyed one stood).
  bool is_attached_to_current() const;
  engine::app* app_ = nullptr;
  uint64_t app_serial_ = 0;
  int hook_id_ = 0;
};

}  // namespace lib_network
