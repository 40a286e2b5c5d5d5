/*
 * Runs a Socket.IO session as a chain of phases, driven by `poll` once per frame. A try goes from
 * the socket through the HTTP upgrade and the open packet to the join; only then do events pass in
 * either direction. Received bytes gather in `in_`, go to the decoder after the upgrade, and come
 * back as frames for `on_text`. Every loss ends in `lose`, which drops the stream and schedules
 * the next try, so code that may have lost the connection must check `stream_` before going on.
 */
#include "services/chat/sio_client.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "engine/diagnostics.h"
#include "engine/secure_random.h"
#include "frame/encoding_helper.h"
#include "services/chat/chat_stream.h"

namespace ns_chat {
namespace {

double steady_seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

sio_client::sio_client(ws::endpoint in_endpoint, handlers in_handlers, clock in_clock)
    : endpoint_(std::move(in_endpoint)), handlers_(std::move(in_handlers)), clock_(std::move(in_clock)) {
  if (!clock_) clock_ = steady_seconds;
  // Makes the wait already over, so the first `poll` starts connecting.
  retry_at_ = now();
}

sio_client::~sio_client() = default;

void sio_client::start() {
  // The 16 random bytes become a 24 character base64 key, which `poll` later needs again to check
  // the server's answer.
  std::array<uint8_t, 16> raw{};
  if (!engine::secure_random_bytes(raw.data(), raw.size())) return lose("no secure random source");
  key_ = encoding_helper::base64_encoding(std::string(raw.begin(), raw.end()));
  stream_ = std::make_unique<chat_stream>(endpoint_.host, endpoint_.port, endpoint_.is_tls);
  in_.clear();
  decoder_.reset();
  started_at_ = now();
  phase_ = phase::connecting;
}

void sio_client::lose(std::string_view in_why) {
  const bool was_joined = phase_ == phase::joined;
  // One line when a working connection goes and for the first failed try,
  // not one per retry while the server stays away.
  if (was_joined)
    engine::report(TAG, "chat connection lost: " + std::string(in_why));
  else if (failures_ == 0)
    engine::report(TAG, "no chat at " + endpoint_.host + ":" + std::to_string(endpoint_.port) + " (" +
                            std::string(in_why) + "); the game goes on without chat");
  // Comes after the reports because `in_why` may point into the stream's own error text.
  stream_.reset();
  in_.clear();
  decoder_.reset();
  phase_ = phase::waiting;
  // The delay doubles with each failure: 1, 2, 4, 8, 16, then 32 cut to 30 seconds. The inner
  // limit keeps the exponent at 5 however long the server is away.
  retry_at_ = now() + std::min(MAX_RETRY_DELAY_SECONDS, std::ldexp(1.0, std::min(failures_, 5)));
  ++failures_;
  // Runs last, so the handler already finds the client waiting, with its retry time set.
  if (was_joined && handlers_.on_lost) handlers_.on_lost();
}

void sio_client::poll() {
  if (phase_ == phase::waiting) {
    if (now() < retry_at_) return;
    start();
  }
  const chat_stream::state state = stream_->step();
  if (state == chat_stream::state::failed) return lose(stream_->error());
  if (phase_ == phase::connecting) {
    if (state != chat_stream::state::open) {
      if (now() - started_at_ > CONNECT_TIMEOUT_SECONDS) lose("no connection in time");
      return;
    }
    stream_->write(ws::upgrade_request(endpoint_, endpoint_.path + "/socket.io/?EIO=4&transport=websocket", key_));
    phase_ = phase::upgrading;
  }
  if (!stream_->read_into(in_)) return lose(stream_->error());
  if (phase_ == phase::upgrading) {
    const size_t end = ws::header_end(in_);
    if (end == std::string::npos) {
      if (in_.size() > ws::MAX_HANDSHAKE_SIZE) return lose("handshake answer too long");
    } else {
      if (!ws::is_upgrade_answer(std::string_view(in_).substr(0, end), key_)) return lose("not a websocket answer");
      // Bytes behind the header are already WebSocket frames; they stay in `in_` and are decoded
      // in this same pass.
      in_.erase(0, end);
      phase_ = phase::opening;
    }
  }
  if (phase_ != phase::upgrading) {
    decoder_.feed(in_);
    in_.clear();
    if (!read_frames()) return;
  }
  const double at = now();
  // `started_at_` is set once per try, so connecting, upgrade and join share a single time limit.
  if (phase_ != phase::joined && at - started_at_ > CONNECT_TIMEOUT_SECONDS) return lose("not joined in time");
  // Example: an interval of 25000 ms and a timeout of 20000 ms allow 45 seconds without a ping.
  if (phase_ == phase::joined &&
      at - last_ping_at_ > static_cast<double>(int64_t{open_.ping_interval_ms} + open_.ping_timeout_ms) / 1000.0)
    return lose("no ping from the server");
}

// False when the connection was lost on the way.
bool sio_client::read_frames() {
  // Handles all complete frames received so far; a partial one stays in the decoder until more
  // bytes are fed.
  for (;;) {
    switch (decoder_.next()) {
      case ws::decoder::result::need_more: return true;
      case ws::decoder::result::text:
        if (!on_text(decoder_.payload())) return false;
        break;
      case ws::decoder::result::ping: send_frame(ws::opcode::pong, decoder_.payload()); break;
      case ws::decoder::result::close:
        answer_close();
        lose("closed by the server");
        return false;
      case ws::decoder::result::error: lose(decoder_.error_text()); return false;
      case ws::decoder::result::binary:
      case ws::decoder::result::pong: break;
    }
    // Answering a ping can itself lose the connection, which resets the stream and the decoder.
    if (!stream_) return false;
  }
}

bool sio_client::on_text(std::string_view in_text) {
  sio::packet packet = sio::decode(in_text);
  switch (packet.type) {
    case sio::kind::open:
      // A repeated open packet is ignored, so it can neither change the limits nor join a second
      // time.
      if (phase_ != phase::opening) return true;
      open_ = std::move(packet.open);
      last_ping_at_ = now();
      send_frame(ws::opcode::text, sio::JOIN);
      phase_ = phase::joining;
      return true;
    case sio::kind::ping:
      last_ping_at_ = now();
      send_frame(ws::opcode::text, sio::PONG);
      return true;
    case sio::kind::joined:
      if (phase_ != phase::joining) return true;
      phase_ = phase::joined;
      // Only a completed join resets the backoff; a server that accepts the socket but refuses the
      // join is still retried ever more slowly.
      failures_ = 0;
      if (handlers_.on_connect) handlers_.on_connect();
      // The handler may call `emit`, and that can end in `lose`; the caller must then stop reading
      // frames.
      return stream_ != nullptr;
    case sio::kind::close: lose("closed by the server"); return false;
    case sio::kind::left: lose("left the namespace"); return false;
    case sio::kind::join_refused: lose("join refused"); return false;
    case sio::kind::event:
      if (phase_ == phase::joined && handlers_.on_event) handlers_.on_event(packet.event, packet.text);
      return stream_ != nullptr;
    case sio::kind::ignored: return true;
  }
  return true;
}

void sio_client::send_frame(ws::opcode in_opcode, std::string_view in_payload) {
  if (!stream_) return;
  // Each frame gets a fresh mask, as the WebSocket protocol requires of clients.
  ws::mask_key mask;
  if (!engine::secure_random_bytes(mask.data(), mask.size())) return lose("no secure random source");
  stream_->write(ws::encode(in_opcode, in_payload, mask));
}

// The closing handshake: the server's status code (when it gave one) goes back.
void sio_client::answer_close() {
  const std::string& payload = decoder_.payload();
  // A payload under two bytes holds no status code and is answered with an empty one.
  send_frame(ws::opcode::close, std::string_view(payload).substr(0, payload.size() >= 2 ? 2 : 0));
}

int sio_client::emit(std::string_view in_event, std::string_view in_text) {
  if (phase_ != phase::joined) return 0;
  if (!ws::is_valid_utf8(in_event) || !ws::is_valid_utf8(in_text)) return 0;
  const std::string packet = sio::encode_event(in_event, in_text);
  // The server's own limit applies when it gave one, but never above MAX_FRAME_SIZE. It is
  // compared with the encoded packet, which is longer than the text alone.
  const auto limit = static_cast<size_t>(open_.max_payload > 0 ? std::min<int64_t>(open_.max_payload, ws::MAX_FRAME_SIZE)
                                                                : static_cast<int64_t>(ws::MAX_FRAME_SIZE));
  if (packet.size() > limit) return 0;
  send_frame(ws::opcode::text, packet);
  // 1 means queued on a working stream, not received. If the write failed, the next `poll` notices
  // and calls `lose`.
  return stream_ && stream_->current() != chat_stream::state::failed ? 1 : 0;
}

}  // namespace ns_chat
