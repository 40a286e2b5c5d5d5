// The message store's filters and limit, the bans, the ban requests and
// the popup's behaviour without a chat connection.
#include <gtest/gtest.h>

#include "engine/input.h"
#include "services/chat/chat_id.h"
#include "services/chat/chat_test_fixture.h"
#include "ui/common_confirm_popup.h"

namespace chat_test {
namespace {

using ns_chat::chat_ban_mgr;

TEST_F(chat_fixture, each_channel_keeps_its_last_100_messages) {
  // Guild messages go in first, so a limit counted over all channels together would push them out
  // and fail the last count.
  for (int i = 0; i < 3; ++i) ASSERT_EQ(store().add_data(msg(channel::GUILD, -1, -1, "g", std::to_string(i))), 1);
  // This adds 101 messages, "0" to "100". The last one pushes out "0", which leaves 100 with "1"
  // at the front.
  for (int i = 0; i <= 100; ++i) ASSERT_EQ(store().add_data(msg(channel::WORLD, -1, -1, "w", std::to_string(i))), 1);
  EXPECT_EQ(stored(channel::WORLD), 100u);
  EXPECT_EQ(store().get_list(channel::WORLD)->front()->msg(), "1");
  EXPECT_EQ(stored(channel::GUILD), 3u);
  EXPECT_EQ(store().add_data(msg(channel::END, -1, -1, "w", "x")), 0);
  EXPECT_EQ(store().add_data(nullptr), 0);
}

// Sender, text and channel are equal in all three calls; only the date differs, so the date makes
// the third a new message.
TEST_F(chat_fixture, a_message_is_stored_once_per_date) {
  EXPECT_EQ(store().add_data(msg(channel::WORLD, -1, -1, "w", "hi", "d1")), 1);
  EXPECT_EQ(store().add_data(msg(channel::WORLD, -1, -1, "w", "hi", "d1")), 0);
  EXPECT_EQ(store().add_data(msg(channel::WORLD, -1, -1, "w", "hi", "d2")), 1);
  EXPECT_EQ(stored(channel::WORLD), 2u);
}

TEST_F(chat_fixture, guild_messages_of_another_team_or_grade_are_dropped) {
  struct row {
    int my_team, my_grade, sub1, sub2, stored;
  };
  // sub1 is compared with the player's team and sub2 with the grade, and both must match: team 1
  // grade 2 gets 1/2 but neither 0/2 nor 1/0. A player without a team holds -1/-1 and gets only
  // messages marked the same way.
  const row rows[] = {
      {1, 2, 1, 2, 1}, {1, 2, 0, 2, 0}, {1, 2, 1, 0, 0}, {-1, -1, 1, 2, 0}, {-1, -1, -1, -1, 1},
  };
  for (const row& r : rows) {
    // Empties the store before each row, so the result depends on this row's team and grade and
    // not on a message kept from the row before.
    store().reset();
    ns_guild::guild_info_mgr::instance().set_my_team(r.my_team);
    ns_guild::guild_info_mgr::instance().set_my_grade(r.my_grade);
    EXPECT_EQ(store().add_data(msg(channel::GUILD, r.sub1, r.sub2, "g", "x")), r.stored)
        << r.my_team << "/" << r.my_grade << " gets " << r.sub1 << "/" << r.sub2;
  }
}

TEST_F(chat_fixture, a_ban_matches_the_sender_id_or_the_chat_id_of_a_banned_uid) {
  EXPECT_EQ(chat_ban_mgr::instance().add_item("uid-7"), 1);
  EXPECT_EQ(chat_ban_mgr::instance().add_item("uid-7"), 0);
  EXPECT_EQ(chat_ban_mgr::instance().add_item(""), 0);
  EXPECT_EQ(chat_ban_mgr::instance().add_item("peerid"), 1);
  // The ban holds the uid while the message carries the chat id made from it, so the check has to
  // hash the banned entry. "peerid" is banned as a sender id and matches directly.
  EXPECT_EQ(store().add_data(msg(channel::WORLD, -1, -1, ns_chat::chat_id_of("uid-7"), "x")), 0);
  EXPECT_EQ(store().add_data(msg(channel::WORLD, -1, -1, "peerid", "x")), 0);
  EXPECT_EQ(store().add_data(msg(channel::WORLD, -1, -1, "other", "x")), 1);
  EXPECT_FALSE(chat_ban_mgr::instance().is_exist(""));
}

TEST_F(chat_fixture, the_ban_list_is_asked_once_per_run_and_both_lists_are_read) {
  int refreshes = 0;
  // The lambda refers to `refreshes`; as `counted` is declared after it, the subscription is
  // destroyed first.
  subscription counted = ns_chat::chat_mgr::instance().event_refresh.connect([&refreshes] { ++refreshes; });
  ASSERT_TRUE(open_chat());
  drain();
  ASSERT_EQ(sent("chat_ban_get_req").size(), 1u);
  EXPECT_EQ(value(sent("chat_ban_get_req")[0], "uid"), UID);
  EXPECT_EQ(value(sent("chat_ban_get_req")[0], "db_idx"), "7");
  EXPECT_EQ(chat_ban_mgr::instance().items(), (std::vector<std::string>{"banned_everywhere", "5d41402abc4b2a76"}));
  EXPECT_EQ(refreshes, 3);  // one per new entry, one at the end
  mgr().hide(index::CHAT, false);
  step(2);
  ASSERT_TRUE(open_chat());
  // Lets a second request, if one were made, go out before the count below, which must still be 1.
  drain();
  EXPECT_EQ(sent("chat_ban_get_req").size(), 1u);
}

TEST_F(chat_fixture, a_failed_ban_list_changes_nothing_and_is_not_asked_again) {
  script("chat_ban_get_req", "0|0|x|end|end");
  EXPECT_EQ(ns_chat::chat_connect_mgr::instance().ban_get(), 1);
  drain();
  EXPECT_TRUE(chat_ban_mgr::instance().items().empty());
  // Asking uses up the one request of the run, whether or not the answer was good, so a failure is
  // not repeated at each opening.
  EXPECT_EQ(ns_chat::chat_connect_mgr::instance().ban_get(), 0);
}

TEST_F(chat_fixture, a_ban_sends_the_sender_id_and_text_and_toasts_the_answer) {
  ns_chat::onBan("peerid", "rude words");
  // Checked before the drain: the ban works locally at once and does not wait for the server's
  // answer.
  EXPECT_TRUE(chat_ban_mgr::instance().is_exist("peerid"));
  drain();
  ASSERT_EQ(sent("chat_ban_set_req").size(), 1u);
  const services_test::fields form = sent("chat_ban_set_req")[0];
  EXPECT_EQ(value(form, "ban_uid"), "peerid");
  EXPECT_EQ(value(form, "msg"), "rude words");
  EXPECT_EQ(toast(), text("BAN_SUCC_NOTICE"));
  // An empty sender id adds no ban request and returns 0.
  EXPECT_EQ(ns_chat::chat_connect_mgr::instance().ban_add("", "x"), 0);
}

TEST_F(chat_fixture, without_a_connection_the_popup_is_empty_and_keeps_typed_text) {
  ns_chat::chat* chat = open_chat();
  ASSERT_TRUE(chat);
  EXPECT_EQ(chat->current_channel(), channel::WORLD);
  EXPECT_TRUE(lines(*chat).empty());
  EXPECT_TRUE(chat->input_msg()->is_focused());
  chat->input_msg()->set_text("still here");
  step(12);  // past the fade-in
  // Enter is fed as a press and a release, and the next step handles it as a send. The send
  // returns 0 without a connection, and the popup clears its input only after one that succeeded.
  engine::input::feed_key(engine::key_code::enter, true);
  engine::input::feed_key(engine::key_code::enter, false);
  step();
  EXPECT_EQ(chat->str_msg(), "still here");
  EXPECT_EQ(ns_chat::chat_mgr::instance().send_msg("x"), 0);
}

TEST_F(chat_fixture, the_guild_tab_without_a_team_asks_about_registering_and_keeps_the_world) {
  ns_chat::chat* chat = open_chat();
  ASSERT_TRUE(chat);
  step(12);
  // The refused switch returns 0 and leaves the channel as it was; the question to the player
  // comes up as a separate popup, two steps later at most.
  EXPECT_EQ(chat->set_part(channel::GUILD), 0);
  EXPECT_EQ(chat->current_channel(), channel::WORLD);
  step(2);
  ASSERT_TRUE(mgr().is_show(index::COMMON_CONFIRM_POPUP));
  EXPECT_EQ(chat->set_part(channel::WORLD), 0);  // the current channel again
  mgr().hide(index::COMMON_CONFIRM_POPUP, false);
  ns_guild::guild_info_mgr::instance().set_my_team(2);
  ns_guild::guild_info_mgr::instance().set_my_grade(1);
  // With team 2 and grade 1 set, the same call switches. The popup takes both as its sub channels,
  // the pair by which guild messages are filtered.
  EXPECT_EQ(chat->set_part(channel::GUILD), 1);
  EXPECT_EQ(chat->channel_sub1(), 2);
  EXPECT_EQ(chat->channel_sub2(), 1);
}

}  // namespace
}  // namespace chat_test
