// The chat in the composed client against the chat relay of tests/chat_peer:
// the lobby's start-up connects it, the map HUD's chat button opens CHAT,
// Return sends the typed line, the relay's echo shows in the popup, and a
// logout empties the stored lines.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "composed_client_fixture.h"
#include "engine/input.h"
#include "network/network_settings.h"
#include "network/platform_mgr.h"
#include "services/chat/chat.h"
#include "services/chat/chat_data_mgr.h"
#include "services/chat/chat_mgr.h"
#include "services/chat/chat_relay_process.h"
#include "ui/popup_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;
using ns_chat::chat_enum::channel;

class chat_join : public e2e_support::composed_client_test {
 protected:
  void SetUp() override {
    ns_chat::chat_mgr::instance().close_for_test();
    if (!chat_test::chat_relay_process::is_available()) {
      if (std::getenv("CI")) FAIL() << "the chat relay is not installed (scripts/deps.sh)";
      GTEST_SKIP() << "the chat relay is not installed: npm ci --prefix tests/chat_peer";
    }
    ASSERT_TRUE(relay_.start());
    ASSERT_EQ(lib_network::network_settings::instance().set_chat_address(relay_.address()), 1);
    composed_client_test::SetUp();
  }
  void TearDown() override {
    if (!relay_.port()) return;
    composed_client_test::TearDown();
    ns_chat::chat_mgr::instance().close_for_test();
    ns_chat::chat_data_mgr::instance().reset();
    lib_network::network_settings::instance().reset();
    relay_.stop();
  }
  // Frames in real time: the chat's waits are real ones.
  bool run_real(const std::function<bool()>& in_done, double in_seconds = 10.0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(in_seconds);
    while (!in_done() && std::chrono::steady_clock::now() < until) {
      run_until([] { return false; }, 1, 2);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return in_done();
  }
  static ns_chat::chat* popup() {
    return dynamic_cast<ns_chat::chat*>(ns_popup::popup_mgr::instance().get_item(index::CHAT));
  }

  chat_test::chat_relay_process relay_;
};

TEST_F(chat_join, the_lobby_connects_and_the_map_huds_chat_button_opens_a_working_chat) {
  ASSERT_TRUE(reached_scene("lobby"));
  ASSERT_TRUE(run_real([] { return ns_chat::chat_mgr::instance().is_connect(); }));
  ASSERT_TRUE(tap_until("btn_single_mode", [this] { return app_.scene_name() == "map"; }));
  ASSERT_TRUE(tap_until("btn_chat", [] { return popup() != nullptr; }));
  ns_chat::chat* chat = popup();
  EXPECT_EQ(chat->current_channel(), channel::WORLD);
  ASSERT_TRUE(run_real([&] { return chat->get_list()->data_count() == 1; }));  // the connect line
  run_until([] { return false; }, 12);  // past the fade-in
  ASSERT_TRUE(type_text("hello from the map"));
  press_key(engine::key_code::enter);
  // The echo is the last line (the ban list's refill may have taken the connect line).
  const auto last_line = [chat] {
    const ns_chat::list* rows = chat->get_list();
    return rows->data_count() > 0 ? rows->GetDataType(rows->data_count() - 1)->chat_data_->msg() : std::string();
  };
  ASSERT_TRUE(run_real([&] { return last_line() == "hello from the map"; }));
  EXPECT_EQ(chat->str_msg(), "");
  // The first opening asked for the ban list.
  EXPECT_EQ(server_->requests_named("chat_ban_get_req").size(), 1u);
  ASSERT_EQ(ns_chat::chat_data_mgr::instance().get_list(channel::WORLD)->size(), 1u);
  ns_platform::platform_mgr::instance().logout();
  EXPECT_TRUE(ns_chat::chat_data_mgr::instance().get_list(channel::WORLD)->empty());
  EXPECT_TRUE(ns_chat::chat_data_mgr::instance().get_list(channel::GUILD)->empty());
}

}  // namespace
