/*
 * Checks the battle log and hall of fame tabs through the real select popup on loopback. A test
 * opens the popup on a tab, drains the server's answers, then reads the drawn texts or the
 * requests sent. Some rows are dispatched straight through pvp_basic_mgr's events, which gives
 * exact control over their fields without a server answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/screens/arena_screen_text.h"
#include "arena/screens/arena_select_test_fixture.h"
#include "arena/screens/part_battle_log.h"
#include "ui/outside_text.h"

namespace pvp_test {
namespace {

namespace log_tab = ns_pvp_basic::pvp_basic_select_battle_result;
namespace hof = ns_pvp_basic::pvp_basic_select_hof;
using ns_pvp_basic::text_of;
using ns_pvp_basic::text_with_num;

// The tests pass colours as literals, so a changed colour constant in the tab makes them fail.
std::string coloured(const std::string& in, const char* in_color) { return util_mgr::instance().str_color(in, in_color); }

class arena_logs : public arena_select {
 protected:
  // Gives null when the popup, the panel or the component is missing, so callers assert on it
  // before use. The opening request is left to the caller to drain.
  template <class Part>
  Part* open_tab(pvp_basic_select::type in_tab, const char* in_panel) {
    pvp_basic_select* popup = open({static_cast<int>(in_tab), -1});
    engine::game_object* panel = popup ? popup->owner()->find_child(std::string("contents/") + in_panel) : nullptr;
    return panel ? panel->get_component<Part>() : nullptr;
  }
  // The next hall of fame answer: one winner per season, newest first.
  void script_seasons(int32_t in_newest, int32_t in_oldest) {
    // Call this before open_tab, since opening the hall of fame already sends the request this
    // answers. Both ends count: 25 down to 6 makes 20 rows.
    std::string body = "0|1|";
    for (int32_t period = in_newest; period >= in_oldest; --period)
      body += std::to_string(period) + "|1500|30|10|champion " + std::to_string(period) + "|";
    devserver::scripted_answer answer;
    answer.body = body + "end";
    link.server->script("pvp_basic_hof_get_req", answer);
  }
  // The value comes back as the text in the form, so periods are compared as strings.
  static std::string period_asked(const test_support::sent_form& in_form) {
    return test_support::request_session::value(in_form, "period");
  }
};

TEST_F(arena_logs, battle_rows_are_drawn_from_my_side_and_others_battles_are_skipped) {
  auto* part = open_tab<log_tab::part_battle_result>(pvp_basic_select::BATTLE_RESULT, "battle_result");
  ASSERT_NE(part, nullptr);
  drain();
  ASSERT_EQ(sent("pvp_basic_battle_result_get_req").size(), 1u);
  ASSERT_EQ(part->get_list()->data_count(), 1) << "the fixture's attack";

  const std::string me = test_support::request_session::UID;
  // My uid stands second, so my figures are the right-hand ones: score 1000 and change 0. The 12
  // belongs to the opponent.
  const std::vector<ns_pvp_basic::battle_result_data> rows{
      {"<b>x", "2000", me, 1040, 1000, 12, 0, "t1"},   // a defence that did not change my score
      {"Rival", me, "2000", 1012, 990, 12, -10, "t2"},  // an attack that gained 12
      {"Other", "3000", "2000", 1, 2, 3, 4, "t3"},      // not mine
  };
  ns_pvp_basic::pvp_basic_mgr::instance().event_battle_result_refresh.dispatch(rows);
  const log_tab::list& shown = *part->get_list();
  // Three and not four shows that the fixture's row is gone. The battle of two others still counts
  // as data; it is skipped when drawn.
  ASSERT_EQ(shown.data_count(), 3) << "the list is replaced";
  const log_tab::item* defence = shown.GetItemType(0);
  const log_tab::item* attack = shown.GetItemType(1);
  ASSERT_TRUE(defence && attack);
  // A change of 0 counts as a loss, and its number carries no plus sign.
  EXPECT_EQ(defence->txt_result()->get_text(), coloured("L", "#FF0000"));
  EXPECT_EQ(defence->txt_score()->get_text(), text_with_num("SCORE", 1000) + "(" + coloured("0", "#FF0000") + ")");
  EXPECT_EQ(defence->txt_attack_type()->get_text(), coloured(text_of("GUILD_DEFENSE"), "#00CCCC"));
  // The expected text is escaped as a whole, name and score together, so the "<b>" shows as typed.
  EXPECT_EQ(defence->txt_enemy_name()->get_text(),
            ns_ui::escape_outside_text("<b>x(" + text_with_num("SCORE", 1040) + ")"));
  EXPECT_EQ(attack->txt_result()->get_text(), coloured("W", "#00CCCC"));
  EXPECT_EQ(attack->txt_score()->get_text(), text_with_num("SCORE", 1012) + "(" + coloured("+12", "#00CCCC") + ")");
  EXPECT_EQ(attack->txt_attack_type()->get_text(), coloured(text_of("GUILD_ATTACK"), "#FF0000"));
  EXPECT_EQ(attack->txt_time()->get_text(), "t2");
  // A row that is not mine is drawn empty, also when its item showed another battle before.
  ns_pvp_basic::pvp_basic_mgr::instance().event_battle_result_refresh.dispatch(
      std::vector<ns_pvp_basic::battle_result_data>{rows[2], rows[1]});
  ASSERT_NE(shown.GetItemType(0), nullptr);
  // Index 0 held my defence a moment ago, so empty texts prove that the old ones were wiped.
  EXPECT_EQ(shown.GetItemType(0)->txt_time()->get_text(), "");
  EXPECT_EQ(shown.GetItemType(0)->txt_result()->get_text(), "");
}

TEST_F(arena_logs, the_hall_of_fame_pages_backwards_from_the_newest_season) {
  script_seasons(25, 6);
  auto* part = open_tab<hof::part_hall_of_fame>(pvp_basic_select::HALL_OF_FAME, "hall_of_fame");
  ASSERT_NE(part, nullptr);
  drain();
  const hof::list& shown = *part->get_list();
  ASSERT_EQ(shown.data_count(), 20);
  EXPECT_EQ(shown.GetItemType(0)->txt_period()->get_text(), text_with_num("PVP_BASIC_PERIOD", 25));
  // Stands in for scrolling by calling the list's handler with a first and last visible index.
  part->onFirstItemChanged(5, 12);
  drain();
  part->onFirstItemChanged(8, 14);
  drain();
  const auto asked = sent("pvp_basic_hof_get_req");
  // Two scroll reports lead to one request beyond the opening one.
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(period_asked(asked[0]), "99999");
  // The oldest season loaded is 6, so the next page starts at 6 - 1 = 5.
  EXPECT_EQ(period_asked(asked[1]), "5");
}

TEST_F(arena_logs, the_oldest_season_ends_the_paging_and_names_cannot_open_tags) {
  // The oldest row is period 1, so a further page would have to start at 0.
  script_seasons(3, 1);
  auto* part = open_tab<hof::part_hall_of_fame>(pvp_basic_select::HALL_OF_FAME, "hall_of_fame");
  ASSERT_NE(part, nullptr);
  drain();
  const hof::list& shown = *part->get_list();
  ASSERT_EQ(shown.data_count(), 3);
  part->onFirstItemChanged(0, 5);
  drain();
  EXPECT_EQ(sent("pvp_basic_hof_get_req").size(), 1u) << "no period below 1 is asked";
  ns_pvp_basic::pvp_basic_mgr::instance().event_hall_of_fame_refresh.dispatch(
      std::vector<ns_pvp_basic::hall_of_fame_data>{{7, 1, 1, 1, "<b>x"}});
  // Four rows, where the battle log would now show one: hall of fame answers are added below the
  // rows already there.
  ASSERT_EQ(shown.data_count(), 4);
  EXPECT_EQ(shown.GetItemType(3)->txt_name()->get_text(), ns_ui::escape_outside_text("<b>x"));
}

}  // namespace
}  // namespace pvp_test
