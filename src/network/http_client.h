#pragma once
// The platform HTTP client: multipart POSTs over libcurl's multi interface.
// Nothing runs on another thread: transfers make progress inside poll(),
// which the transport calls once a frame, and every completion callback runs
// there, on the caller's thread.
//
// A transfer's callback never runs in the poll of the frame that posted it,
// and the callbacks of one poll run in the order their transfers were
// posted: how fast a server answers then only decides whether an answer
// comes a frame later, never which one comes first, and a loop that settles
// every transfer between frames (the headless play) sees each answer in the
// frame after its request whatever the latency.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "network/packet_types.h"

namespace lib_network {

// Limits that keep a transfer that never ends from holding the queue; an
// expired transfer fails like any other (the caller's retry path).
struct transfer_limits {
  long connect_timeout_ms = 10000;  // a server that never accepts
  long low_speed_limit_bytes = 1;   // below this many bytes a second ...
  long low_speed_time_s = 30;       // ... for this long, the transfer is dropped
  long total_timeout_ms = 120000;   // outer bound for a server that trickles forever
  size_t max_answer_bytes = size_t{64} << 20;  // a larger answer is a failure
};

struct http_result {
  bool is_ok = false;  // transfer completed with a 2xx status
  long status = 0;     // HTTP status, 0 when none arrived
  std::string body;
  std::string error;   // why it failed, for the log
  // The server may have acted on the request: it went out whole but no
  // whole answer came back (the answer cut, the connection reset or silent
  // after sending, a time-out), or the server failed it (a 5xx status: it
  // had the whole request). False when it never left whole (no connection,
  // no route) and for a success or a refusal (any other status).
  bool may_be_applied = false;
};

class http_client {
 public:
  using done_fn = std::function<void(const http_result&)>;

  http_client();
  ~http_client();
  http_client(const http_client&) = delete;
  http_client& operator=(const http_client&) = delete;

  // Starts a POST of the form's fields in their order (multipart/form-data;
  // no form posts an empty body). Only http and https are spoken, no
  // redirect is followed, TLS peer and host verification stay on. `in_done`
  // runs from a later poll(), also when the transfer could not even start.
  // `in_headers` go out beside the client's own; a header whose name or
  // value holds a line break or NUL fails the transfer. Returns the
  // transfer's id (never 0).
  uint64_t post(const std::string& in_url, const form_data* in_form, done_fn in_done,
                const header_list* in_headers = nullptr);
  // Drops a transfer without calling its callback; unknown ids are ignored.
  void cancel(uint64_t in_id);
  // Moves every transfer on and runs the callbacks of those that finished,
  // but of none posted since the last poll (they wait for the next one).
  void poll();
  // Waits up to `in_timeout_ms` for socket activity; for tests and tools
  // that pump the client by hand (the game never blocks).
  void wait(int in_timeout_ms);
  // Blocks until every transfer started has finished (each ends within its
  // limits); their callbacks run at the next poll. For a loop that steps
  // frames faster than real time and must not step past an answer.
  void settle();
  // Transfers started and not yet reported.
  int active_count() const;
  // Transfers started and not yet finished.
  int running_count() const;

  transfer_limits& limits() { return limits_; }

  struct impl;

 private:
  std::unique_ptr<impl> impl_;
  transfer_limits limits_;
};

}  // namespace lib_network
