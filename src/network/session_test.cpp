/*
 * Pins down the session's state rules and the texts its popups build, without a server. The
 * session_state tests drive a session object of their own through sends, answers and a change of
 * transport, and read the results from its getters and from event counts. The popup text tests
 * call static functions with fixed keys. The banner test works through the shared links object and
 * the shared event manager, so it has to put the links back when it ends.
 */
#include "network/session.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/game_event_mgr.h"
#include "network/http_connect.h"
#include "network/maintenance_notice.h"
#include "network/session_links.h"
#include "network/ip_info_mgr.h"
#include "network/session_popups.h"

namespace {

using ns_network::session;

// Gives each test a freshly initialised session rather than the shared instance, so counters and
// tokens do not leak between tests. succ_ is declared after s_ and is therefore destroyed first,
// while the session it is connected to still exists.
class session_state : public ::testing::Test {
 protected:
  void SetUp() override {
    s_.init();
    succ_ = s_.event_basic_info_get_succ.connect([this] { ++succ_count_; });
  }

  session s_;
  subscription succ_;
  int succ_count_ = 0;
};

// Two sends bring the counter to 2. The first answer lowers it to 1 and raises nothing; the second
// brings it to 0 and raises the success event once. The third answer finds 0 already there, raises
// the event again and must not push the count to -1.
TEST_F(session_state, player_state_counter_raises_once_when_the_last_answer_arrives) {
  s_.send_basic_info();
  s_.send_basic_info();
  s_.receive_basic_info();
  EXPECT_EQ(succ_count_, 0);
  s_.receive_basic_info();
  EXPECT_EQ(succ_count_, 1);
  EXPECT_EQ(s_.send_basic_info_count(), 0);

  // An answer nobody counted in still ends the download, and the count stays at 0.
  s_.receive_basic_info();
  EXPECT_EQ(succ_count_, 2);
  EXPECT_EQ(s_.send_basic_info_count(), 0);
}

// A session without a login is recognised by marker values, not by empty strings or zeros: "none"
// for the token, "-1" for the database index and -1 for the login count.
TEST_F(session_state, fresh_session_has_no_login_yet) {
  EXPECT_EQ(s_.access_token(), "none");
  EXPECT_EQ(s_.str_db_index(), "-1");
  EXPECT_EQ(s_.login_count(), -1);
  EXPECT_FALSE(s_.need_relogin());
  s_.set_access_token("t0k");
  EXPECT_EQ(s_.access_token(), "t0k");
}

// check_add_event answers 0 both without a transport and when the session has already subscribed,
// so its result alone cannot tell the two apart. The transport's own listener count does: it stays
// at 1 after the second call.
TEST_F(session_state, subscribes_to_the_transport_once_it_exists_and_only_once) {
  EXPECT_EQ(s_.check_add_event(), 0);  // no transport: nothing recorded
  lib_network::ip_info_mgr ips;
  lib_network::http_connect net(ips, [] { return 0.0; });
  s_.set_transport(&net);
  EXPECT_EQ(net.event_disconnect.count(), 1);
  EXPECT_EQ(s_.check_add_event(), 0);
  EXPECT_EQ(net.event_disconnect.count(), 1);
  // Taking the transport away must also drop the subscription. It happens here before net goes out
  // of scope, since the fixture's session lives longer than this local transport.
  s_.set_transport(nullptr);
  EXPECT_EQ(net.event_disconnect.count(), 0);
}

// Zero is the answer for a request that was not sent, so callers may run before a transport is set
// and need only compare the result.
TEST_F(session_state, without_a_transport_every_send_answers_zero) {
  EXPECT_EQ(s_.ip_get(), 0);
  EXPECT_EQ(s_.version_get(), 0);
  EXPECT_EQ(s_.reconnect(), 0);
  EXPECT_EQ(s_.debug_log("x", true), 0);
}

// The base text comes from the function itself with an empty reason, so the test holds whatever
// the language table says. An empty reason adds no brackets.
TEST(session_popup_texts, relogin_description_adds_the_reason_in_brackets) {
  const std::string base = ns_network::relogin_popup::str_desc("");
  EXPECT_EQ(ns_network::relogin_popup::str_desc("nickname_set_ans"), base + "\n(nickname_set_ans)");
}

// Kinds 1, 2 and 3 have texts of their own; 42 and -1 stand for values outside the table and must
// get the general error keys instead of a null pointer.
TEST(session_popup_texts, exception_kinds_choose_their_texts_and_unknown_kinds_fall_back) {
  using popup = ns_network::server_exception_popup;
  EXPECT_STREQ(popup::title_key(2), "BAN");
  EXPECT_STREQ(popup::desc_key(2), "BAN_DESC");
  EXPECT_STREQ(popup::title_key(3), "DISCONNECT");
  EXPECT_STREQ(popup::title_key(1), "MAINTENANCE2");
  EXPECT_STREQ(popup::title_key(42), "ERROR");
  EXPECT_STREQ(popup::desc_key(-1), "ERROR_NONE");
}

// The disconnect popup names what the game was doing, not the request.
TEST(session_popup_texts, the_disconnect_reason_is_told_in_a_players_words) {
  using popup = ns_network::disconnect_popup;
  // The rows mix request names, handler names followed by a detail, an unknown name and an empty
  // reason. The last two must end in the "other" key.
  const std::pair<const char*, std::string_view> rows[] = {
      {"basic_info_get15_req", "DISCONNECT_WHAT_PLAYER_DATA"}, {"onLoginAns. db error", "DISCONNECT_WHAT_SIGN_IN"},
      {"stage_reward_receive2_req", "DISCONNECT_WHAT_BATTLE"},  {"goods_sub_req", "DISCONNECT_WHAT_GOODS"},
      {"mission_daily_update_req", "DISCONNECT_WHAT_MISSIONS"}, {"hero_add_req", "DISCONNECT_WHAT_TEAM"},
      {"onServerIpGet. null", "DISCONNECT_WHAT_SIGN_IN"},    {"chat_x", "DISCONNECT_WHAT_OTHER"},                        {"", "DISCONNECT_WHAT_OTHER"},
  };
  // The reason is streamed into the failure message because a loop would otherwise not show which
  // row broke.
  for (const auto& [reason, key] : rows) EXPECT_EQ(popup::what_failed_key(reason), key) << reason;
  // The request stays for a support mail, inside the line, never on its own.
  const std::string line = popup::str_what_failed("goods_sub_req");
  EXPECT_NE(line.find("[goods_sub_req]"), std::string::npos);
  EXPECT_NE(line, "goods_sub_req");
}

// {0} occurs twice and must be filled both times, out of order with {1}. A value that looks like a
// placeholder has to come out unchanged, which matters for texts typed by players.
TEST(session_popup_texts, format_text_fills_every_placeholder) {
  EXPECT_EQ(ns_network::format_text("v{0} < v{1}, v{0}", {"1.0.0", "1.2.0"}), "v1.0.0 < v1.2.0, v1.0.0");
  EXPECT_EQ(ns_network::format_text("{0}", {"{0}"}), "{0}");  // a value is never re-expanded
}

TEST(maintenance_notice_banner, shows_the_planned_text_and_hides_without_one) {
  engine::app app;
  std::string stored = "Maintenance at 10:00";
  ns_network::session_links& links = ns_network::session_links::instance();
  // The link captures stored by reference, so later changes to the string are what the banner
  // reads on its next refresh.
  links.maintenance_reserve_str = [&] { return stored; };

  engine::game_object* banner = engine::create_object("banner");
  auto* txt = banner->add_component<engine::text>();
  banner->add_component<ns_network::maintenance_notice>(txt);
  EXPECT_TRUE(banner->active_self());
  EXPECT_EQ(txt->get_text(), "Maintenance at 10:00");

  // An empty text hides the banner and a later text must bring it back, so the component has to
  // keep reacting to the refresh event while its object is inactive.
  stored.clear();
  game_event_mgr::instance().dispatch_mainternance_reserve_refresh();
  EXPECT_FALSE(banner->active_self());
  stored = "again";
  game_event_mgr::instance().dispatch_mainternance_reserve_refresh();
  EXPECT_TRUE(banner->active_self());
  EXPECT_EQ(txt->get_text(), "again");
  // The links object outlives this test while the lambda refers to a local string. Clearing it
  // keeps later code from calling into a dead reference.
  links = {};
}

}  // namespace
