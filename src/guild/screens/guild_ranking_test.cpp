// The guild ranking popup on loopback: the first query on the player's team,
// the team chooser, paging near the list's end and the ranking rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "goods/text_fill.h"
#include "guild/core/guild_test_fixture.h"
#include "guild/screens/guild_menu_templates.h"
#include "guild/screens/guild_ranking.h"
#include "guild/screens/ranking_info.h"
#include "guild/screens/region_help.h"
#include "frame/util_mgr.h"
#include "ui/outside_text.h"

namespace {

using popup_test::index;
using test_support::request_session;
namespace score = ns_guild::ranking::score_ranking;

constexpr const char* PAGE = "guild_score_ranking_get2_req";
constexpr const char* MINE = "guild_score_record_get3_req";

class guild_ranking_popup : public guild_test::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    ns_guild::menu::register_guild_menu_templates();
  }
  // Opens the popup and drains the first answers, so tests start with the loopback's own page and
  // record already shown. Returns null if the popup did not open.
  score::part_score_ranking* open() {
    show(index::GUILD_RANKING, {});
    step(12);
    auto* popup = mgr().get_item(index::GUILD_RANKING);
    drain();
    return popup ? popup->owner()->find_child("contents/score_ranking")->get_component<score::part_score_ranking>()
                 : nullptr;
  }
  // The score is derived from the rank, so rank 7 has a score of 1007, and the remaining values
  // are the same for every row.
  static ns_guild::score_ranking_data row(int32_t in_rank, const std::string& in_uid = "other",
                                          const std::string& in_name = "N") {
    return {in_uid, in_name, 1000 + in_rank, in_rank, 3, 2, 1, 0, 0};
  }
  static std::string text_of(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
};

TEST_F(guild_ranking_popup, opening_asks_one_page_and_my_record_for_my_team) {
  score::part_score_ranking* part = open();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->sorter()->current_sort_type(), 1);
  const auto pages = sent(PAGE);
  // One page only: setting the chooser must not report a change of its own on top of the refresh
  // that the part raises.
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(request_session::value(pages[0], "guild"), "1");
  EXPECT_EQ(request_session::value(pages[0], "start_rank"), "1");
  EXPECT_EQ(request_session::value(pages[0], "grade"), "0");
  ASSERT_EQ(sent(MINE).size(), 1u);
  EXPECT_EQ(request_session::value(sent(MINE)[0], "guild"), "1");
  // Sending the query hides this row, so its being active shows that the answer has been handled.
  EXPECT_TRUE(part->my_record()->owner()->active_self());  // the answer's record

  // The chooser's first option is every team; a team outside the list changes nothing.
  part->sorter()->dropdown()->show();
  // Option 0 stands for -1 in the request. The choice sends a second page query, again from the
  // chooser's event.
  part->sorter()->dropdown()->select_option(0);
  drain();
  ASSERT_EQ(sent(PAGE).size(), 2u);
  EXPECT_EQ(request_session::value(sent(PAGE)[1], "guild"), "-1");
  // A refused team returns false and leaves the choice at -1, so later pages would still be asked
  // for every team.
  EXPECT_FALSE(part->sorter()->set_info(5));
  EXPECT_EQ(part->sorter()->current_sort_type(), -1);
}

TEST_F(guild_ranking_popup, the_next_page_is_asked_near_the_end_of_the_rows) {
  score::part_score_ranking* part = open();
  ASSERT_NE(part, nullptr);
  std::vector<ns_guild::score_ranking_data> page;
  for (int32_t r = 1; r <= 20; ++r) page.push_back(row(r));
  // Clearing the rows first makes the count exactly 20, which the window arithmetic below depends
  // on.
  part->view()->reset();  // the loopback's own first page
  guild().dispatch_score_ranking_refresh(page);
  drain();
  ASSERT_EQ(part->view()->data_count(), 20);
  // Windows are 8 wide. From 6 to 14 gives 22 against 20 rows and asks; the answer makes 21 rows,
  // and 5 to 13 gives exactly 21 and still asks; 0 to 8 gives 16 against 22 and does not. The
  // order of the cases matters.
  const struct {
    int first;
    bool asks;
  } cases[] = {{6, true}, {5, true}, {0, false}};  // each answer (the loopback's one row) lengthens the list
  for (const auto& c : cases) {
    const size_t before = sent(PAGE).size();
    // Taken before the call, because the answer adds a row and moves the last rank.
    const std::string next = std::to_string(part->view()->last_rank() + 1);
    // The handler is called directly with a made-up window, so the test does not depend on
    // scrolling or on the size of the view.
    part->onListFirstItemChanged(c.first, c.first + 8);
    drain();
    ASSERT_EQ(sent(PAGE).size(), before + (c.asks ? 1u : 0u)) << c.first;
    if (c.asks) {
      EXPECT_EQ(request_session::value(sent(PAGE).back(), "start_rank"), next);
    }
  }
}

TEST_F(guild_ranking_popup, rows_show_rank_score_record_team_and_an_escaped_name) {
  score::part_score_ranking* part = open();
  ASSERT_NE(part, nullptr);
  // Score and rank are both 1234 on purpose: the rank is written plainly and the score with a
  // thousands separator. The uid is the player's own, which adds the ME text to the name.
  ns_guild::score_ranking_data mine{request_session::UID, "me", 1234, 1234, 1200, 3, 2, 0, 0};
  guild().dispatch_score_my_record_refresh(2, &mine);
  score::ranking_item* own = part->my_record();
  EXPECT_TRUE(own->owner()->active_self());
  EXPECT_EQ(own->txt_rank()->get_text(), "1234");
  EXPECT_EQ(own->txt_score()->get_text(), ns_goods::filled_text(text_of("SCORE"), "1,234"));
  EXPECT_EQ(own->txt_name()->get_text(), "me(" + text_of("ME") + ")");
  EXPECT_EQ(own->txt_record()->get_text(),
            ns_goods::filled_text(text_of("WIN4"), "1,200") + " " + ns_goods::filled_text(text_of("LOSE4"), "3"));
  EXPECT_EQ(own->txt_guild()->get_text(), ns_guild::guild_mgr::str_name(2));

  // A null record empties the row, so nothing of the player's record is left before the next one
  // is written.
  own->set_info(nullptr);
  EXPECT_EQ(own->txt_rank()->get_text(), "");
  const auto other = row(1, "rival", "<b>x</b>");
  own->set_info(&other);
  EXPECT_EQ(own->txt_name()->get_text(), ns_ui::escape_outside_text("<b>x</b>"));
  // Checks that the escaping really changes the text; the comparison above would also hold if it
  // returned its input.
  EXPECT_NE(own->txt_name()->get_text(), "<b>x</b>");
}

}  // namespace

namespace {

// Uses no fixture, so the language texts have to be loaded here before a range can be written.
TEST(guild_ranking_info, reward_rank_ranges_follow_the_next_entry) {
  ASSERT_EQ(lang_mgr::instance().init(true), 1);
  const auto r = [](int32_t in_rank) {
    return ns_goods::filled_text(lang_mgr::instance().get_text("RANK"), util_mgr::instance().str_num(in_rank));
  };
  using ns_guild::ranking::part_reward_score;
  // A range ends one before the next entry's rank: 4 followed by 11 gives 4 to 10, and 1 followed
  // by 2 is a single rank. The last entry has -1 as its next and stays open at the end, and rank 0
  // gives an empty text.
  const struct {
    int32_t rank, next;
    std::string range;
  } cases[] = {{1, 2, r(1)}, {2, 4, r(2) + " ~ " + r(3)}, {4, 11, r(4) + " ~ " + r(10)}, {11, -1, r(11) + " ~ "},
               {0, 5, ""}, {1234, 1235, ""}};
  for (const auto& c : cases) {
    // The table leaves the range empty for 1234, and the expected text is made here instead.
    const std::string expected = c.rank == 1234 ? r(1234) : c.range;  // grouped: "1,234"
    EXPECT_EQ(part_reward_score::str_rank_range(c.rank, c.next), expected) << c.rank;
  }
}

TEST_F(guild_ranking_popup, the_information_tab_opens_on_its_rules_and_writes_each_text_once) {
  show(index::GUILD_RANKING, {});
  step(12);
  auto* popup = dynamic_cast<ns_guild::ranking::guild_ranking*>(mgr().get_item(index::GUILD_RANKING));
  ASSERT_NE(popup, nullptr);
  popup->set_part(ns_guild::ranking::guild_ranking::INFO);
  auto* info = popup->owner()->find_child("contents/info")->get_component<ns_guild::ranking::part_info>();
  // No tab was chosen inside the information part, so this is the one it opens on by itself.
  EXPECT_EQ(info->current_type(), ns_guild::ranking::part_info::RULE);
  auto* rule = popup->owner()->find_child("contents/info/rule")->get_component<ns_guild::ranking::part_rule>();
  EXPECT_EQ(rule->txt_desc()->get_text(), ns_guild::select::stage::part_rule::str_desc());
  info->set_part(ns_guild::ranking::part_info::REWARD_SCORE);
  auto* rewards =
      popup->owner()->find_child("contents/info/reward_score")->get_component<ns_guild::ranking::part_reward_score>();
  const std::string first = rewards->txt_desc()->get_text();
  // rfind from position 0 tests for a prefix: the description comes first and more text may follow
  // it.
  EXPECT_EQ(first.rfind(ns_guild::select::stage::part_reward_score::str_desc(), 0), 0u);
  drain();  // the standards answer comes after the text was written
  // Going to another tab and back refreshes the reward part again; the text must equal the first
  // one, not hold it twice.
  info->set_part(ns_guild::ranking::part_info::RULE);
  info->set_part(ns_guild::ranking::part_info::REWARD_SCORE);
  EXPECT_EQ(rewards->txt_desc()->get_text(), first);
}

}  // namespace
