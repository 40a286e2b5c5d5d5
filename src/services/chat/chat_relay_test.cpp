// The chat against a real Socket.IO server (tests/chat_peer/relay.js): the
// player's popup, a second client as another player, the relay killed and
// restarted, and a relay that stops pinging.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "services/chat/chat_id.h"
#include "services/chat/chat_relay_process.h"
#include "services/chat/chat_socket.h"
#include "services/chat/chat_test_fixture.h"
#include "services/chat/sio_client.h"
#include "ui/outside_text.h"

namespace chat_test {
namespace {

// Short pings, so a silent relay is noticed within a second.
constexpr int PING_INTERVAL_MS = 400;
constexpr int PING_TIMEOUT_MS = 300;

class chat_relay : public chat_fixture {
 protected:
  void SetUp() override {
    chat_fixture::SetUp();
    if (!chat_relay_process::is_available()) {
      if (std::getenv("CI")) FAIL() << "the chat relay is not installed (scripts/deps.sh)";
      GTEST_SKIP() << "the chat relay is not installed: npm ci --prefix tests/chat_peer";
    }
    start_relay(PING_INTERVAL_MS, PING_TIMEOUT_MS);
  }
  void start_relay(int in_ping_interval_ms, int in_ping_timeout_ms) {
    relay_.stop();
    ASSERT_TRUE(relay_.start(0, in_ping_interval_ms, in_ping_timeout_ms));
    ASSERT_EQ(lib_network::network_settings::instance().set_chat_address(relay_.address()), 1);
  }
  void TearDown() override {
    peer_.reset();
    relay_.stop();
    chat_fixture::TearDown();
  }
  static ns_chat::chat_mgr& chat() { return ns_chat::chat_mgr::instance(); }
  bool connected() { return run_for([] { return chat().is_connect(); }); }

  // Another player: our own client on the same relay, sending raw texts.
  bool start_peer() {
    auto endpoint = ns_chat::ws::parse_endpoint(relay_.address());
    ns_chat::sio_client::handlers handlers;
    peer_ = std::make_unique<ns_chat::sio_client>(*endpoint, handlers);
    return run_for([this] { return peer_->is_joined(); }, 5.0, [this] { peer_->poll(); });
  }
  bool peer_says(const std::string& in_text, const std::function<bool()>& in_arrived) {
    return peer_->emit("message", in_text) == 1 && run_for(in_arrived, 5.0, [this] { peer_->poll(); });
  }
  static std::string line_text(const ns_chat::chat& in_chat, int in_at) {
    const ns_chat::item* row = in_chat.get_list()->get_item_using_data(in_chat.get_list()->GetDataType(in_at).get());
    return row && row->txt_msg() ? row->txt_msg()->get_text() : std::string("<no row>");
  }
  static bool block_shown(const ns_chat::chat& in_chat, int in_at) {
    const ns_chat::item* row = in_chat.get_list()->get_item_using_data(in_chat.get_list()->GetDataType(in_at).get());
    return row && row->btn_block() && row->btn_block()->owner()->active_self();
  }

  chat_relay_process relay_;
  std::unique_ptr<ns_chat::sio_client> peer_;
};

TEST_F(chat_relay, a_sent_line_shows_only_when_the_relay_echoes_it) {
  ns_chat::chat* popup = open_chat();
  ASSERT_TRUE(popup);
  drain();  // the ban list, asked at the opening, came
  EXPECT_TRUE(lines(*popup).empty());  // open before the connection
  EXPECT_EQ(chat().init(), 1);
  EXPECT_EQ(chat().init(), 0);
  ASSERT_TRUE(connected());
  ASSERT_TRUE(run_for([&] { return system_lines(*popup) == 1; }));
  step(12);
  popup->input_msg()->set_text("hello");
  popup->onSendClick();
  EXPECT_EQ(popup->str_msg(), "");
  EXPECT_EQ(stored(channel::WORLD), 0u);
  ASSERT_TRUE(run_for([&] { return lines(*popup).size() == 2; }));
  const ns_chat::chat_data_ptr echo = lines(*popup)[1];
  EXPECT_EQ(echo->msg(), "hello");
  EXPECT_EQ(echo->uid(), ns_chat::chat_id_of(UID));  // never the uid itself
  EXPECT_FALSE(echo->date().empty());
  EXPECT_EQ(stored(channel::WORLD), 1u);
  EXPECT_EQ(line_text(*popup, 1), "<color=#FF0000>[Me]</color> hello");
  EXPECT_FALSE(block_shown(*popup, 1));
  EXPECT_EQ(line_text(*popup, 0).find("<color=#FF0000>["), 0u);  // the connect line
  EXPECT_FALSE(block_shown(*popup, 0));
}

TEST_F(chat_relay, other_players_lines_show_escaped_and_whole_and_a_ban_removes_them) {
  ASSERT_EQ(chat().init(), 1);
  ASSERT_TRUE(connected());
  ns_chat::chat* popup = open_chat();
  ASSERT_TRUE(popup);
  drain();  // the ban list came: the refill leaves the stored lines only
  ASSERT_TRUE(lines(*popup).empty());
  ASSERT_TRUE(start_peer());
  // Another client's raw bars stay in the text; names and texts show escaped.
  ASSERT_TRUE(peer_says("1|0|-1|-1|peerid|<b>Peer|<color=red>x", [&] { return lines(*popup).size() == 1; }));
  ASSERT_TRUE(peer_says("1|0|-1|-1|peerid|<b>Peer|a|b", [&] { return lines(*popup).size() == 2; }));
  const std::string breaker(ns_ui::k_tag_breaker);
  EXPECT_EQ(line_text(*popup, 0), "[<" + breaker + "b>Peer] <" + breaker + "color=red>x");
  EXPECT_EQ(lines(*popup)[1]->msg(), "a|b");
  EXPECT_TRUE(block_shown(*popup, 0));
  // A guild line of another team is not stored (this player has no team).
  ASSERT_TRUE(peer_says("1|1|0|0|peerid|Peer|team talk", [] { return true; }));
  step(12);
  const ns_chat::item* row = popup->get_list()->get_item_using_data(popup->get_list()->GetDataType(0).get());
  ASSERT_TRUE(row);
  const_cast<ns_chat::item*>(row)->onBlockClick();
  step(14);
  ns_popup::popup* confirm = mgr().get_item(index::COMMON_CONFIRM_POPUP);
  ASSERT_NE(confirm, nullptr);
  confirm->owner()->find_child("btn_confirm")->get_component<engine::button>()->click();
  step(2);
  EXPECT_TRUE(lines(*popup).empty());
  EXPECT_EQ(stored(channel::WORLD), 2u);
  EXPECT_EQ(stored(channel::GUILD), 0u);
  drain();
  ASSERT_EQ(sent("chat_ban_set_req").size(), 1u);
  EXPECT_EQ(value(sent("chat_ban_set_req")[0], "ban_uid"), "peerid");
  EXPECT_EQ(value(sent("chat_ban_set_req")[0], "msg"), "<color=red>x");
}

TEST_F(chat_relay, a_killed_relay_is_noticed_and_the_chat_comes_back_with_one_new_connect_line) {
  // The ban list first, so its refill cannot take the connect line away.
  ASSERT_EQ(ns_chat::chat_connect_mgr::instance().ban_get(), 1);
  drain();
  ASSERT_EQ(chat().init(), 1);
  ASSERT_TRUE(connected());
  ns_chat::chat* popup = open_chat();
  ASSERT_TRUE(popup);
  ASSERT_EQ(system_lines(*popup), 1);
  const int port = relay_.port();
  relay_.stop();
  ASSERT_TRUE(run_for([] { return !chat().is_connect(); }));
  step(12);
  popup->input_msg()->set_text("lost");
  popup->onSendClick();
  EXPECT_EQ(popup->str_msg(), "lost");
  EXPECT_EQ(chat().send_msg("x"), 0);
  ASSERT_TRUE(relay_.start(port, PING_INTERVAL_MS, PING_TIMEOUT_MS));
  ASSERT_TRUE(run_for([] { return chat().is_connect(); }, 10.0));
  EXPECT_EQ(system_lines(*popup), 1);
  popup->onSendClick();
  EXPECT_EQ(popup->str_msg(), "");
}

TEST_F(chat_relay, a_relay_that_stops_pinging_is_lost_after_interval_and_timeout) {
  ASSERT_EQ(chat().init(), 1);
  ASSERT_TRUE(connected());
  relay_.pause();
  const auto paused = std::chrono::steady_clock::now();
  ASSERT_TRUE(run_for([] { return !chat().is_connect(); }, 5.0));
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - paused).count();
  EXPECT_GE(waited, (PING_INTERVAL_MS + PING_TIMEOUT_MS) / 1000.0 - PING_INTERVAL_MS / 1000.0);
  relay_.resume();
  EXPECT_TRUE(run_for([] { return chat().is_connect(); }, 10.0));
}

// The largest timings a server can state: the client neither overflows
// adding them nor takes their sum for a wait already over.
TEST_F(chat_relay, a_relay_stating_extreme_ping_timings_keeps_the_chat_joined) {
  start_relay(2147483647, 2147483647);
  ASSERT_EQ(chat().init(), 1);
  ASSERT_TRUE(connected());
  const auto joined = std::chrono::steady_clock::now();
  EXPECT_FALSE(run_for([] { return !chat().is_connect(); }, 3.0));
  EXPECT_GE(std::chrono::steady_clock::now() - joined, std::chrono::seconds(3));
}

TEST_F(chat_relay, the_servers_close_is_answered_and_only_valid_utf8_goes_out) {
  ASSERT_TRUE(start_peer());
  EXPECT_EQ(peer_->emit("message", "\xED\x95"), 0);  // half a character
  EXPECT_EQ(peer_->emit("message", "\xED\x95\x9C"), 1);
  ASSERT_TRUE(relay_.send_line("close"));
  // The status comes back in the client's own close frame; a dropped
  // connection would read 1006.
  std::string line;
  run_for([&] { return !line.empty() || !(line = relay_.next_line(0.05)).empty(); }, 5.0, [this] { peer_->poll(); });
  EXPECT_EQ(line, "ws closed 1000");
}

}  // namespace
}  // namespace chat_test
