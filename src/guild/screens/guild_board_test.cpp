// The team board on loopback: the opening's newest page and read count, a
// post and its reload, the refused empty post, escaped messages, paging and
// the team symbols.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui_graphic.h"
#include "frame/game_info_mgr.h"
#include "guild/core/guild_test_fixture.h"
#include "guild/screens/guild_board.h"
#include "guild/screens/guild_menu_templates.h"
#include "support/tap.h"
#include "ui/notice_mgr.h"
#include "ui/outside_text.h"

namespace {

using ns_guild::board::guild_board;
using popup_test::index;
using test_support::request_session;

constexpr const char* GET = "guild_board_get_req";
constexpr const char* SET = "guild_board_set_req";

class guild_board_popup : public guild_test::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    ns_guild::menu::register_guild_menu_templates();
  }
  // The read count lives in a singleton that outlasts the popup, so it is put back to zero for the
  // next test.
  void TearDown() override {
    game_info_mgr::instance().set_guild_board_count(0);
    fixture::TearDown();
  }
  // Steps first so that the popup can come up, then drains, so that the requests made on opening
  // are answered before the caller looks. Returns null if the board did not open.
  guild_board* open() {
    show(index::GUILD_BOARD, {});
    step(12);
    auto* popup = dynamic_cast<guild_board*>(mgr().get_item(index::GUILD_BOARD));
    drain();
    return popup;
  }
  // The text of the notice now shown, or an empty string without one. Hide an earlier notice
  // first, or its text may be the one read.
  std::string toast() {
    step(3);
    ns_popup::popup* notice = mgr().get_item(index::NOTICE);
    return notice ? notice->owner()->find_child("txt")->get_component<engine::text>()->get_text() : std::string();
  }
};

TEST_F(guild_board_popup, opening_reads_the_newest_page_and_marks_everything_read) {
  ns_guild::guild_connect_mgr::instance().board_count_get();  // the loopback's count: 2
  drain();
  // One read against two on the server: the 2 expected below can only come from the opening.
  game_info_mgr::instance().set_guild_board_count(1);
  guild_board* popup = open();
  ASSERT_NE(popup, nullptr);
  const auto gets = sent(GET);
  ASSERT_EQ(gets.size(), 1u);
  EXPECT_EQ(request_session::value(gets[0], "str_time"), "9999-12-31");
  EXPECT_EQ(request_session::value(gets[0], "limit"), "20");
  EXPECT_EQ(request_session::value(gets[0], "guild"), "1");
  EXPECT_EQ(request_session::value(gets[0], "uid"), "<none>");
  EXPECT_EQ(game_info_mgr::instance().guild_board_count(), 2);
  ASSERT_EQ(popup->view()->data_count(), 1);
  EXPECT_EQ(popup->view()->last_item_time(), "2026-12-28 10:00:00");
}

TEST_F(guild_board_popup, a_post_is_sent_as_typed_and_reloads_the_newest_page) {
  make_tappable_screen({1360.0f, 768.0f});
  guild_board* popup = open();
  ASSERT_NE(popup, nullptr);
  const auto frame = [this] { step(); };
  ns_notice::notice_mgr::instance().hide_notice();
  // Nothing was typed yet, so this tap takes the empty branch: a help notice and no request.
  ASSERT_TRUE(test_support::tap("btn_send", popup->owner(), frame));
  EXPECT_EQ(toast(), lang_mgr::instance().get_text("CHAT_INPUT_HELP"));
  drain();
  EXPECT_TRUE(sent(SET).empty());

  const int read = game_info_mgr::instance().guild_board_count();
  const size_t gets = sent(GET).size();
  // Typed without tapping the field first, so this also relies on the field holding the focus
  // after the refused tap.
  ASSERT_TRUE(test_support::type_text("<b>x</b>", frame));
  ASSERT_TRUE(test_support::tap("btn_send", popup->owner(), frame));
  // Checked before drain(): the field empties on sending and does not wait for the answer.
  EXPECT_EQ(popup->input()->text(), "");
  drain();
  const auto posts = sent(SET);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(request_session::value(posts[0], "str"), "<b>x</b>");
  EXPECT_EQ(request_session::value(posts[0], "uid"), request_session::UID);
  EXPECT_EQ(request_session::value(posts[0], "guild"), "1");
  EXPECT_EQ(game_info_mgr::instance().guild_board_count(), read + 1);
  EXPECT_EQ(sent(GET).size(), gets + 1);
  EXPECT_EQ(toast(), lang_mgr::instance().get_text("BOARD_SET_COMPLETE"));
}

TEST_F(guild_board_popup, the_input_takes_the_focus_back_when_editing_ends) {
  make_tappable_screen({1360.0f, 768.0f});
  guild_board* popup = open();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->input()->is_focused()) << "opened with the focus";
  // Enter ends the edit and also reaches update(), which calls onSendClick() with an empty field;
  // the focus must survive both.
  test_support::press_key(engine::key_code::enter, [this] { step(); });
  EXPECT_TRUE(popup->input()->is_focused());
  // No step follows, so the end-of-edit callback has to take the focus back within this call.
  popup->input()->deactivate();  // the focus lost
  EXPECT_TRUE(popup->input()->is_focused());
}

TEST_F(guild_board_popup, messages_are_escaped_and_paging_asks_older_ones) {
  guild_board* popup = open();
  ASSERT_NE(popup, nullptr);
  // Drops the row loaded on opening, so that row 0 below is the first of the made-up page.
  popup->view()->reset();
  std::vector<ns_guild::guild_board_data> page;
  // The times run from t0 to t19, so the paging mark expected in the next request is t19.
  for (int k = 0; k < 20; ++k) page.emplace_back("u", "<color=red>n</color>", "<b>x</b>", "t" + std::to_string(k));
  // Dispatched directly instead of through the loopback server, which gives the test control over
  // names, texts and page size.
  ns_guild::guild_mgr::instance().dispatch_board_refresh(page);
  step(2);
  drain();
  auto* row = popup->view()->GetItemType(0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->txt_desc()->get_text(), ns_ui::escape_outside_text("<b>x</b>"));
  EXPECT_EQ(row->txt_name()->get_text(), ns_ui::escape_outside_text("<color=red>n</color>"));
  const size_t gets = sent(GET).size();
  const std::string last = popup->view()->last_item_time();
  // 2 * 14 - 6 = 22 reaches the 20 rows, so exactly one older page is asked for.
  popup->onListFirstItemChanged(6, 14);
  drain();
  ASSERT_EQ(sent(GET).size(), gets + 1);
  EXPECT_EQ(request_session::value(sent(GET).back(), "str_time"), last);
}

TEST_F(guild_board_popup, the_team_symbols_put_my_team_first) {
  // After the team's own sprite the rest come from the back, not in team order: team 0 leaves s1
  // and s2, shown as s2, s1.
  const struct {
    int32_t team;
    std::vector<std::string> shown;
  } cases[] = {{0, {"s0", "s2", "s1"}}, {1, {"s1", "s2", "s0"}}, {2, {"s2", "s1", "s0"}}};
  guild_board* popup = open();
  ASSERT_NE(popup, nullptr);
  for (const auto& c : cases) {
    std::vector<engine::sprite_ptr> sprites;
    for (const char* name : {"s0", "s1", "s2"}) sprites.push_back(std::make_shared<engine::sprite>(engine::sprite{name, ""}));
    // Refilled for each case, because the set_symbol() call before it emptied the stock.
    popup->set_symbol_sprites(sprites);
    ASSERT_TRUE(popup->set_symbol(c.team));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(popup->img_symbol(k)->get_sprite()->name, c.shown[k]) << c.team << k;
  }
  popup->set_symbol_sprites({});
  EXPECT_FALSE(popup->set_symbol(0));  // another number of sprites leaves the template's
}

}  // namespace
