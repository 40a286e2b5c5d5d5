// The chat connection's codecs: JSON strings, Engine.IO and Socket.IO
// packets, WebSocket frames, the upgrade handshake, the message text.
#include <gtest/gtest.h>

#include <string>

#include "services/chat/chat_id.h"
#include "services/chat/chat_json.h"
#include "services/chat/chat_text.h"
#include "services/chat/sio_packet.h"
#include "services/chat/ws_frame.h"
#include "services/chat/ws_handshake.h"

namespace {

using namespace ns_chat;

// json::unquote moves `at` past the string it read. Demanding that it ends at the input's size
// makes text after the closing quote a failure as well, so a row passes only when the whole input
// is one JSON string.
std::optional<std::string> unquote(std::string_view in_json) {
  size_t at = 0;
  std::optional<std::string> out = json::unquote(in_json, at);
  if (out && at != in_json.size()) return std::nullopt;
  return out;
}

TEST(chat_json, escapes_decode_exactly_and_damaged_strings_are_refused) {
  struct row {
    const char* json;
    std::optional<std::string> text;
  };
  const row rows[] = {
      {R"("\"")", "\""},
      {R"("\\")", "\\"},
      {R"("\u00e9")", "\xC3\xA9"},
      {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
      {R"("a\/b\n\t\r\b\f")", "a/b\n\t\r\b\f"},
      {R"("\u0000x")", std::string("\0x", 2)},
      {R"("cut)", std::nullopt},
      {R"("\u12")", std::nullopt},
      {R"("\ud83d")", std::nullopt},          // high half alone
      {R"("\ude00")", std::nullopt},          // low half alone
      {R"("\ud83d\u0041")", std::nullopt},    // high half before a non-surrogate
      {"\"raw\nline\"", std::nullopt},
      {R"("\x")", std::nullopt},
      {R"("end\)", std::nullopt},
  };
  for (const row& r : rows) EXPECT_EQ(unquote(r.json), r.text) << r.json;
}

TEST(chat_json, the_encoder_round_trips_every_byte_kind) {
  std::string text = "quote\" back\\ tab\t nl\n bell\x07 e\xC3\xA9 smile\xF0\x9F\x98\x80 <b>";
  // The zero byte is appended by itself, since the literal above would be cut at an embedded one.
  text += '\0';
  const std::string quoted = json::quote(text);
  EXPECT_EQ(quoted.find('\n'), std::string::npos);
  EXPECT_NE(quoted.find("\\u0007"), std::string::npos);
  EXPECT_EQ(unquote(quoted), text);
}

TEST(chat_sio, packets_of_the_connection_decode_and_others_are_ignored) {
  const sio::packet open =
      sio::decode(R"(0{"sid":"abc","upgrades":[],"pingInterval":300,"pingTimeout":200,"maxPayload":1000000})");
  ASSERT_EQ(open.type, sio::kind::open);
  EXPECT_EQ(open.open.sid, "abc");
  EXPECT_EQ(open.open.ping_interval_ms, 300);
  EXPECT_EQ(open.open.ping_timeout_ms, 200);
  EXPECT_EQ(open.open.max_payload, 1000000);

  // The leading 4 is Engine.IO's message type and the 2 after it Socket.IO's event type. In this
  // raw literal \" is a JSON escape, so the decoded text holds a bare quote.
  const sio::packet event = sio::decode(R"(42["update","1|0|-1|-1|id|n\"ick|hi|2026"])");
  ASSERT_EQ(event.type, sio::kind::event);
  EXPECT_EQ(event.event, "update");
  EXPECT_EQ(event.text, "1|0|-1|-1|id|n\"ick|hi|2026");
  // Digits between the type and the bracket are an acknowledgement id, here 17. They are skipped
  // and do not reach the text.
  EXPECT_EQ(sio::decode(R"(4217["update","with ack id"])").text, "with ack id");
  EXPECT_EQ(sio::decode(R"(42/,["update","main namespace spelled out"])").type, sio::kind::event);

  struct row {
    const char* text;
    sio::kind kind;
  };
  // An ignored packet is no error: the decoder returns a kind the caller can pass over. That
  // covers other namespaces, binary events (45), an event whose argument is absent or not a
  // string, and JSON that is cut or followed by junk. An open packet needs both timings, and an
  // interval of 0 does not count as one.
  const row rows[] = {
      {"2", sio::kind::ping},
      {"1", sio::kind::close},
      {"40", sio::kind::joined},
      {R"(40{"sid":"x"})", sio::kind::joined},
      {"41", sio::kind::left},
      {R"(44{"message":"no"})", sio::kind::join_refused},
      {R"(0{"sid":"x"})", sio::kind::ignored},  // no timings
      {R"(0{"sid":"x","pingInterval":0,"pingTimeout":5})", sio::kind::ignored},
      {R"(42/admin,["update","x"])", sio::kind::ignored},
      {R"(451-["update",{"_placeholder":true,"num":0}])", sio::kind::ignored},
      {R"(42["update",7])", sio::kind::ignored},
      {R"(42["update"])", sio::kind::ignored},
      {R"(42["update","cut)", sio::kind::ignored},
      {R"(42["update","x"junk])", sio::kind::ignored},
      {"6", sio::kind::ignored},
      {"", sio::kind::ignored},
  };
  for (const row& r : rows) EXPECT_EQ(sio::decode(r.text).type, r.kind) << r.text;
  EXPECT_EQ(sio::encode_event("message", "a\"b"), R"(42["message","a\"b"])");
}

// A server's open packet with extreme timings: each counts up to 10 minutes,
// so their sum can neither overflow nor wrap to a negative wait.
TEST(chat_sio, open_packet_timings_are_bounded_to_ten_minutes) {
  struct row {
    const char* interval;
    const char* timeout;
    int32_t interval_ms;  // -1: the packet is refused
    int32_t timeout_ms;
  };
  // Ten minutes are 600000 ms, so 600001 is already cut to the limit, and the largest sum is
  // 1200000, well inside int32_t. Values too big for an integer, such as 1.5e300, are cut the same
  // way. A negative number, a fraction below 1 ms or a number in quotes refuses the whole packet.
  const row rows[] = {
      {"2147483647", "2147483647", sio::MAX_PING_MS, sio::MAX_PING_MS},
      {"1000000000000", "5", sio::MAX_PING_MS, 5},
      {"25000", "600001", 25000, sio::MAX_PING_MS},
      {"1.5e300", "20000", sio::MAX_PING_MS, 20000},
      {"-2147483648", "20000", -1, -1},
      {"25000", "0.5", -1, -1},
      {"\"25000\"", "20000", -1, -1},
  };
  for (const row& r : rows) {
    // The timings stay text up to here, so that a row can state numbers no integer type holds, or
    // something that is not a number.
    const std::string text =
        std::string(R"(0{"sid":"s","pingInterval":)") + r.interval + R"(,"pingTimeout":)" + r.timeout + "}";
    const sio::packet open = sio::decode(text);
    if (r.interval_ms < 0) {
      EXPECT_EQ(open.type, sio::kind::ignored) << text;
      continue;
    }
    ASSERT_EQ(open.type, sio::kind::open) << text;
    EXPECT_EQ(open.open.ping_interval_ms, r.interval_ms) << text;
    EXPECT_EQ(open.open.ping_timeout_ms, r.timeout_ms) << text;
  }
}

TEST(chat_ws, only_well_formed_utf8_counts_as_text) {
  struct row {
    std::string text;
    bool valid;
  };
  // The refused rows have a plausible byte pattern but no legal character: C0 AF would be a second
  // spelling of '/', ED A0 80 would be U+D800, and F4 90 80 80 would be U+110000, one past the
  // last code point.
  const row rows[] = {
      {"plain", true},
      {"\xC3\xA9 \xED\x95\x9C \xF0\x9F\x98\x80", true},  // 2, 3 and 4 bytes
      {"\xED\x95", false},                               // cut inside a character
      {"\xC0\xAF", false},                               // overlong
      {"\xED\xA0\x80", false},                           // a surrogate half
      {"\xF4\x90\x80\x80", false},                       // above U+10FFFF
      {"\x80", false},                                   // a lone continuation byte
      {"\xFF", false},
  };
  for (const row& r : rows) EXPECT_EQ(ws::is_valid_utf8(r.text), r.valid) << r.text;
}

// A server frame (unmasked) of the opcode and payload.
std::string server_frame(uint8_t in_first_byte, std::string_view in_payload) {
  // The first byte holds the final flag in its top bit and the opcode in its low four: 0x81 is a
  // whole text, 0x01 a text to be continued, 0x80 its last part, 0x89 a ping and 0x88 a close.
  std::string out(1, static_cast<char>(in_first_byte));
  const size_t size = in_payload.size();
  // The second byte holds a length below 126 itself; 126 announces two length bytes and 127 eight,
  // high byte first. A payload of 300 gives 126, 0x01, 0x2C. The mask bit stays 0, as a server
  // must not mask.
  if (size < 126) {
    out += static_cast<char>(size);
  } else if (size <= 0xFFFF) {
    out += static_cast<char>(126);
    out += static_cast<char>(size >> 8);
    out += static_cast<char>(size & 0xFF);
  } else {
    out += static_cast<char>(127);
    for (int shift = 56; shift >= 0; shift -= 8) out += static_cast<char>((size >> shift) & 0xFF);
  }
  return out + std::string(in_payload);
}

TEST(chat_ws, frames_arrive_in_pieces_fragments_join_and_control_frames_pass_between) {
  ws::decoder dec;
  const std::string big(300, 'x');  // the 16-bit length form
  // The ping sits between the two parts of "fragment". It is expected before the joined text,
  // which is complete only with its final frame, and its payload must not mix with the part
  // already kept.
  const std::string bytes = server_frame(0x81, "hi") + server_frame(0x01, "fra") + server_frame(0x89, "p") +
                            server_frame(0x80, "gment") + server_frame(0x81, big);
  std::vector<std::pair<ws::decoder::result, std::string>> got;
  for (char c : bytes) {  // one byte at a time
    dec.feed(std::string_view(&c, 1));
    // Drains the decoder after each byte, because one feed may complete a frame. The payload is
    // taken at once, while it still belongs to the result just returned.
    for (auto r = dec.next(); r != ws::decoder::result::need_more; r = dec.next()) got.emplace_back(r, dec.payload());
  }
  using r = ws::decoder::result;
  const std::vector<std::pair<r, std::string>> expected = {
      {r::text, "hi"}, {r::ping, "p"}, {r::text, "fragment"}, {r::text, big}};
  EXPECT_EQ(got, expected);
}

TEST(chat_ws, a_frame_or_message_over_64_kib_and_bad_frames_are_errors) {
  const std::string limit(ws::MAX_FRAME_SIZE, 'a');
  struct row {
    std::string bytes;
    ws::decoder::result result;
  };
  // The size limit holds for the joined message too: in the third row neither frame is over it,
  // but one byte after a full first part is. A single `next` call must get through both frames,
  // since an unfinished part gives no result of its own. In the masked row the second byte 0x81 is
  // the mask bit plus length 1.
  const row rows[] = {
      {server_frame(0x81, limit), ws::decoder::result::text},
      {server_frame(0x81, limit + "a"), ws::decoder::result::error},
      {server_frame(0x01, limit) + server_frame(0x80, "a"), ws::decoder::result::error},
      {server_frame(0xC1, "x"), ws::decoder::result::error},             // reserved bit
      {server_frame(0x83, "x"), ws::decoder::result::error},             // unknown opcode
      {server_frame(0x80, "x"), ws::decoder::result::error},             // continuation alone
      {server_frame(0x09, "x"), ws::decoder::result::error},             // fragmented ping
      {std::string("\x81\x81\x01\x02\x03\x04x", 7), ws::decoder::result::error},  // masked by the server
      {server_frame(0x88, ""), ws::decoder::result::close},
  };
  for (const row& each : rows) {
    ws::decoder dec;
    dec.feed(each.bytes);
    ws::decoder::result result = dec.next();
    EXPECT_EQ(result, each.result) << each.bytes.size();
  }
  // A huge announced length fails before its payload arrives.
  ws::decoder dec;
  // Only the 10 header bytes are fed: 127, then the eight-byte length 0x100000000, which is 4 GiB.
  // The explicit 10 keeps the zero bytes in the string. Answering need_more here would let a peer
  // make the client wait for and buffer all of it.
  dec.feed(std::string("\x81\x7f\x00\x00\x00\x01\x00\x00\x00\x00", 10));
  EXPECT_EQ(dec.next(), ws::decoder::result::error);
}

TEST(chat_ws, client_frames_are_masked) {
  const std::string frame = ws::encode(ws::opcode::text, "40", {1, 2, 3, 4});
  // Two header bytes, four mask bytes and two of payload make 8. The second byte is the mask bit
  // 0x80 plus length 2, and payload byte i is XORed with mask byte i % 4.
  ASSERT_EQ(frame.size(), 8u);
  EXPECT_EQ(static_cast<uint8_t>(frame[0]), 0x81);
  EXPECT_EQ(static_cast<uint8_t>(frame[1]), 0x82);
  EXPECT_EQ(frame[6], '4' ^ 1);
  EXPECT_EQ(frame[7], '0' ^ 2);
  // 70000 does not fit the 16-bit length, so the header is 2 + 8 + 4 = 14 bytes.
  EXPECT_EQ(ws::encode(ws::opcode::text, std::string(70000, 'x'), {}).size(), 70000u + 14u);
}

TEST(chat_ws, the_handshake_checks_the_accept_key_and_the_address_policy) {
  // The protocol's own example key.
  EXPECT_EQ(ws::accept_of("dGhlIHNhbXBsZSBub25jZQ=="), "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
  const std::string good =
      "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo=\r\n\r\n";
  // The offset is the one just after the blank line. Bytes that came in the same read as the
  // header already belong to the first frame and must not be lost.
  EXPECT_EQ(ws::header_end(good + "frames"), good.size());
  EXPECT_TRUE(ws::is_upgrade_answer(good, "dGhlIHNhbXBsZSBub25jZQ=="));
  // The same answer fails for another key: a 101 status alone is not enough, the accept value must
  // derive from the key this client sent.
  EXPECT_FALSE(ws::is_upgrade_answer(good, "AAAAAAAAAAAAAAAAAAAAAA=="));
  EXPECT_FALSE(ws::is_upgrade_answer("HTTP/1.1 404 Not Found\r\n\r\n", "dGhlIHNhbXBsZSBub25jZQ=="));

  const auto local = ws::parse_endpoint("http://127.0.0.1:18080/");
  ASSERT_TRUE(local);
  EXPECT_FALSE(local->is_tls);
  EXPECT_EQ(local->host, "127.0.0.1");
  EXPECT_EQ(local->port, 18080);
  // A trailing slash is dropped, so "/" becomes empty and "/relay/" below becomes "/relay".
  EXPECT_EQ(local->path, "");
  const auto secure = ws::parse_endpoint("https://chat.example.com/relay/");
  ASSERT_TRUE(secure);
  EXPECT_TRUE(secure->is_tls);
  EXPECT_EQ(secure->port, 443);
  EXPECT_EQ(secure->path, "/relay");
  EXPECT_EQ(ws::parse_endpoint("http://[::1]:9")->host, "::1");
  // Refused in turn: plain http to a host that is not loopback, a scheme other than http and
  // https, port 0, a port above 65535, and user info before the host.
  for (const char* refused : {"http://chat.example.com", "ws://127.0.0.1", "http://127.0.0.1:0", "http://127.0.0.1:99999",
                              "https://user@chat.example.com"})
    EXPECT_FALSE(ws::parse_endpoint(refused)) << refused;
  EXPECT_NE(ws::upgrade_request(*local, "/socket.io/?EIO=4&transport=websocket", "k").find("Host: 127.0.0.1:18080\r\n"),
            std::string::npos);
}

TEST(chat_text, a_bar_goes_out_fullwidth_and_a_peers_bars_stay_in_the_text) {
  // The bar separates the fields, so one typed in a name or text goes out as U+FF5C. The last
  // literal is split because "\x9Cb" would be read as one longer hex escape.
  EXPECT_EQ(str_send_msg(chat_enum::channel::GUILD, 1, 2, "id", "n|k", "a|b"), "1|1|1|2|id|n\xEF\xBD\x9Ck|a\xEF\xBD\x9C" "b");
  // Six fields are taken from the left and the date from the last bar on; what lies between is the
  // message, so its own bars survive.
  const chat_data_ptr peer = make_chat_data("1|0|-1|-1|peer|nick|a|b|2026-12-29 03:00:00");
  ASSERT_TRUE(peer);
  EXPECT_EQ(peer->msg(), "a|b");
  EXPECT_EQ(peer->date(), "2026-12-29 03:00:00");
}

TEST(chat_text, received_texts_need_eight_fields_and_lose_one_pair_of_quotes) {
  const chat_data_ptr quoted = make_chat_data("\"1|1|2|0|id|nick|hello|date\"");
  ASSERT_TRUE(quoted);
  EXPECT_EQ(quoted->type(), chat_enum::type::MSG);
  EXPECT_EQ(quoted->channel(), chat_enum::channel::GUILD);
  EXPECT_EQ(quoted->channel_sub1(), 2);
  EXPECT_EQ(quoted->channel_sub2(), 0);
  EXPECT_EQ(quoted->uid(), "id");
  EXPECT_EQ(quoted->name(), "nick");
  EXPECT_EQ(quoted->msg(), "hello");
  EXPECT_EQ(quoted->date(), "date");
  // Seven fields give no message at all, while a type that is not a number, below, still gives one
  // of type NONE.
  EXPECT_FALSE(make_chat_data("1|0|-1|-1|id|nick|hello"));
  EXPECT_FALSE(make_chat_data(""));
  EXPECT_EQ(make_chat_data("x|0|-1|-1|id|nick|hello|date")->type(), chat_enum::type::NONE);
}

TEST(chat_id, is_the_first_16_hex_digits_of_the_hash_of_the_prefixed_uid) {
  // The literal digits pin both the prefix and the hash. A change to either gives every player a
  // different public id. An empty uid stays empty and is not hashed.
  EXPECT_EQ(chat_id_of("abc"), "2106a100a540a3c8");
  EXPECT_EQ(chat_id_of(""), "");
}

}  // namespace
