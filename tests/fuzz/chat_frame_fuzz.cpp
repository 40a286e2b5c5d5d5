// Any bytes as the chat connection's input. The first byte picks the part:
// 0 the WebSocket decoder (the rest fed in pieces), each text message then
// as an Engine.IO / Socket.IO packet and each "update" as a chat message
// into the store; 1 the message parser and the store alone; 2 the ban
// answer, split as the transport does; 3 the JSON string reader, whose
// strings must survive our encoder. Nothing reads past its input, no
// payload exceeds 64 KiB and no channel holds more than 100 messages.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "network/http_connect.h"
#include "services/chat/chat_connect_mgr.h"
#include "services/chat/chat_data_mgr.h"
#include "services/chat/chat_json.h"
#include "services/chat/chat_text.h"
#include "services/chat/sio_packet.h"
#include "services/chat/ws_frame.h"

namespace {

using namespace ns_chat;

void check_store() {
  for (chat_enum::channel ch : {chat_enum::channel::WORLD, chat_enum::channel::GUILD}) {
    const chat_data_mgr::message_list* list = chat_data_mgr::instance().get_list(ch);
    if (!list || list->size() > static_cast<size_t>(chat_enum::MAX_ITEM_COUNT)) std::abort();
    for (const chat_data_ptr& line : *list)
      if (!line || line->channel() != ch) std::abort();
  }
}

void store_update(std::string_view in_text) {
  chat_data_ptr data = make_chat_data(in_text);
  if (data) chat_data_mgr::instance().add_data(data);
}

void decode_frames(std::string_view in_bytes) {
  ws::decoder dec;
  const size_t piece = in_bytes.empty() ? 1 : 1 + static_cast<unsigned char>(in_bytes.front()) % 64;
  for (size_t at = 0; at < in_bytes.size(); at += piece) {
    dec.feed(in_bytes.substr(at, piece));
    for (auto r = dec.next(); r != ws::decoder::result::need_more && r != ws::decoder::result::error; r = dec.next()) {
      if (dec.payload().size() > ws::MAX_FRAME_SIZE) std::abort();
      if (r != ws::decoder::result::text) continue;
      const sio::packet packet = sio::decode(dec.payload());
      if (packet.type == sio::kind::event && packet.event == "update") store_update(packet.text);
    }
  }
}

void read_json(std::string_view in_text) {
  size_t at = 0;
  std::optional<std::string> text = json::unquote(in_text, at);
  if (!text) return;
  if (at > in_text.size()) std::abort();
  const std::string again = json::quote(*text);
  size_t back = 0;
  if (json::unquote(again, back) != text || back != again.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view rest = fuzz_support::as_text(data + 1, size - 1);
  switch (data[0] % 4) {
    case 0: decode_frames(rest); break;
    case 1: store_update(rest); break;
    case 2:
      if (auto fields = lib_network::http_connect::retrieve_packet(rest)) chat_connect_mgr::instance().onBanGetAns(&*fields);
      break;
    default: read_json(rest); break;
  }
  check_store();
  return 0;
}
