/*
 * Turns one text message into a packet by peeling off two layers of one-character types. decode
 * reads the Engine.IO type, hands a message's remainder to read_socket_io, and that hands an
 * event's array to read_event. Each reader starts from a default packet, which is `ignored`, and
 * sets the type once its input has passed, so an early return of `out` needs no error code. The
 * open packet gets a full JSON parse, while an event is scanned with a cursor that the json
 * helpers move along.
 */
#include "services/chat/sio_packet.h"

#include <rapidjson/document.h>

#include <optional>

#include "services/chat/chat_json.h"

namespace ns_chat::sio {
namespace {

// A timing in milliseconds, at most MAX_PING_MS; 0 when it is no positive number.
int32_t ping_ms(const rapidjson::Value& in_value) {
  if (!in_value.IsNumber()) return 0;
  const double ms = in_value.GetDouble();
  // The negated test turns away a NaN as well, and a fraction such as 0.5, which the cast would
  // cut to 0.
  if (!(ms >= 1.0)) return 0;
  // The cap comes before the cast because a double outside int32_t's range is undefined to
  // convert: 1e12 gives 600000, 25000.7 gives 25000.
  return ms >= MAX_PING_MS ? MAX_PING_MS : static_cast<int32_t>(ms);
}

// The open packet's JSON; nothing without a sid or with a non-positive timing.
std::optional<open_info> read_open(std::string_view in_json) {
  rapidjson::Document doc;
  doc.Parse(in_json.data(), in_json.size());
  if (doc.HasParseError() || !doc.IsObject()) return std::nullopt;
  open_info info;
  const auto sid = doc.FindMember("sid");
  const auto interval = doc.FindMember("pingInterval");
  const auto timeout = doc.FindMember("pingTimeout");
  if (sid == doc.MemberEnd() || !sid->value.IsString()) return std::nullopt;
  if (interval == doc.MemberEnd() || timeout == doc.MemberEnd()) return std::nullopt;
  info.sid.assign(sid->value.GetString(), sid->value.GetStringLength());
  info.ping_interval_ms = ping_ms(interval->value);
  info.ping_timeout_ms = ping_ms(timeout->value);
  if (info.ping_interval_ms <= 0 || info.ping_timeout_ms <= 0) return std::nullopt;
  // Optional, unlike the three fields above: when it is missing or no integer, max_payload stays 0
  // and the packet still counts as open.
  if (const auto payload = doc.FindMember("maxPayload"); payload != doc.MemberEnd() && payload->value.IsInt64())
    info.max_payload = payload->value.GetInt64();
  return info;
}

// ["name","text",...]: the first two elements when both are texts.
packet read_event(std::string_view in_json) {
  packet out;
  size_t at = 0;
  json::skip_space(in_json, at);
  if (at >= in_json.size() || in_json[at] != '[') return out;
  ++at;
  json::skip_space(in_json, at);
  std::optional<std::string> name = json::unquote(in_json, at);
  if (!name) return out;
  json::skip_space(in_json, at);
  if (at >= in_json.size() || in_json[at] != ',') return out;
  ++at;
  json::skip_space(in_json, at);
  std::optional<std::string> text = json::unquote(in_json, at);
  if (!text) return out;
  json::skip_space(in_json, at);
  // A comma is as good as the closing bracket, since later arguments are not read: ["msg","hi",5]
  // gives the event msg with the text hi.
  if (at >= in_json.size() || (in_json[at] != ']' && in_json[at] != ',')) return out;
  out.type = kind::event;
  out.event = std::move(*name);
  out.text = std::move(*text);
  return out;
}

// The Socket.IO packet inside an Engine.IO message: main namespace only;
// an ack id before an event's arguments is skipped.
packet read_socket_io(std::string_view in_text) {
  packet out;
  if (in_text.empty()) return out;
  const char type = in_text.front();
  std::string_view rest = in_text.substr(1);
  // A namespace other than "/" is not ours ("/," is the main one spelled out).
  if (!rest.empty() && rest.front() == '/') {
    const size_t comma = rest.find(',');
    const std::string_view name = rest.substr(0, comma);
    if (name != "/") return out;
    // 2/,["a","b"] goes on as ["a","b"]; a bare 0/ has no comma and goes on with nothing.
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  switch (type) {
    case '0': out.type = kind::joined; return out;
    case '1': out.type = kind::left; return out;
    case '4': out.type = kind::join_refused; return out;
    case '2': {
      // For 212["a","b"] the type is already off, so digits becomes 2 and read_event starts at the
      // bracket.
      size_t digits = 0;
      while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
      return read_event(rest.substr(digits));
    }
    default: return out;
  }
}

}  // namespace

packet decode(std::string_view in_text) {
  packet out;
  if (in_text.empty()) return out;
  const std::string_view body = in_text.substr(1);
  switch (in_text.front()) {
    case '0':
      if (std::optional<open_info> info = read_open(body)) {
        out.type = kind::open;
        out.open = std::move(*info);
      }
      return out;
    case '1': out.type = kind::close; return out;
    case '2': out.type = kind::ping; return out;
    case '4': return read_socket_io(body);
    default: return out;
  }
}

std::string encode_event(std::string_view in_event, std::string_view in_text) {
  std::string out = "42[";
  // Only a size hint: escapes added while quoting may make the string longer, and it then grows by
  // itself.
  out.reserve(in_event.size() + in_text.size() + 10);
  json::quote_into(in_event, out);
  out += ',';
  json::quote_into(in_text, out);
  out += ']';
  return out;
}

}  // namespace ns_chat::sio
