// The chat's receive path: one "update" as it arrives in a WebSocket frame,
// decoded (frame, Engine.IO / Socket.IO packet, message text), filtered
// against 10,000 banned senders and stored; and 1,000 of them arriving in
// one poll.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "services/chat/chat_ban_mgr.h"
#include "services/chat/chat_data_mgr.h"
#include "services/chat/chat_text.h"
#include "services/chat/sio_packet.h"
#include "services/chat/ws_frame.h"

namespace {

constexpr int BANS = 10000;
constexpr int UPDATES = 1000;

// The frame as the server sends it (unmasked); every one of another date.
std::string update_frame(int in_at) {
  const std::string packet = ns_chat::sio::encode_event(
      "update", "1|0|-1|-1|a1b2c3d4e5f60718|Someone|good luck with the boss on stage 12|2026-12-29 03:" +
                    std::to_string(10000 + in_at));
  // A server frame: final text, no mask, the 8- or 16-bit length form.
  std::string frame(1, static_cast<char>(0x81));
  if (packet.size() < 126) {
    frame += static_cast<char>(packet.size());
  } else {
    frame += static_cast<char>(126);
    frame += static_cast<char>(packet.size() >> 8);
    frame += static_cast<char>(packet.size() & 0xFF);
  }
  return frame + packet;
}

void ban_many() {
  ns_chat::chat_ban_mgr& bans = ns_chat::chat_ban_mgr::instance();
  if (!bans.items().empty()) return;
  for (int i = 0; i < BANS; ++i) bans.add_item("banned-uid-" + std::to_string(i));
}

int receive(ns_chat::ws::decoder& io_decoder) {
  int stored = 0;
  while (io_decoder.next() == ns_chat::ws::decoder::result::text) {
    const ns_chat::sio::packet packet = ns_chat::sio::decode(io_decoder.payload());
    if (packet.type != ns_chat::sio::kind::event) continue;
    stored += ns_chat::chat_data_mgr::instance().add_data(ns_chat::make_chat_data(packet.text));
  }
  return stored;
}

std::vector<std::string> frames() {
  std::vector<std::string> out;
  for (int i = 0; i < UPDATES; ++i) out.push_back(update_frame(i));
  return out;
}

void BM_ChatOneUpdate(benchmark::State& state) {
  ban_many();
  const std::vector<std::string> all = frames();
  ns_chat::ws::decoder decoder;
  size_t at = 0;
  for (auto _ : state) {
    if (at == all.size()) {
      at = 0;
      ns_chat::chat_data_mgr::instance().reset();
    }
    decoder.feed(all[at++]);
    benchmark::DoNotOptimize(receive(decoder));
  }
  ns_chat::chat_data_mgr::instance().reset();
}
BENCHMARK(BM_ChatOneUpdate)->Unit(benchmark::kMicrosecond);

void BM_ChatThousandUpdatesInOnePoll(benchmark::State& state) {
  ban_many();
  std::string bytes;
  for (const std::string& frame : frames()) bytes += frame;
  for (auto _ : state) {
    ns_chat::chat_data_mgr::instance().reset();
    ns_chat::ws::decoder decoder;
    decoder.feed(bytes);
    if (receive(decoder) != UPDATES) state.SkipWithError("not every update was stored");
  }
  ns_chat::chat_data_mgr::instance().reset();
}
BENCHMARK(BM_ChatThousandUpdatesInOnePoll)->Unit(benchmark::kMillisecond);

}  // namespace
