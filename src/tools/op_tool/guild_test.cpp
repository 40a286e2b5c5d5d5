// The guild tab against the devserver: the season information, the grade
// and team selectors, loading a grade's players and applying new grades.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/diagnostics.h"
#include "engine/ui_graphic.h"
#include "guild/core/guild_mgr.h"
#include "tools/op_tool/guild_basic_info.h"
#include "tools/op_tool/guild_grade_move.h"
#include "tools/op_tool/op_tool_test_support.h"

namespace ns_op_tool {
namespace {

using guild::grade_move::part_grade_move;

// SetUp drains after the tab click, so a test body starts with the answers to the tab's opening
// requests already handled. An answer scripted in the body acts on later requests only.
class guild_panels : public test_support::op_tool_scene_fixture {
 protected:
  void SetUp() override {
    op_tool_scene_fixture::SetUp();
    click("tab/item_guild");
    drain();
  }
  static std::string shown(const char* in_input) {
    return find(std::string("guild/basic_info/") + in_input)->get_component<engine::input_field>()->text();
  }
  part_grade_move* moves() { return part<part_grade_move>("guild/grade_move"); }
  void open_moves() {
    click("guild/tab/item_grade_move");
    drain();
  }
  // at() throws past the end of the list, so the tests assert the row count before they reach for
  // a row.
  engine::game_object* row(size_t in_index) { return moves()->get_list()->items().at(in_index)->owner(); }
};

TEST_F(guild_panels, the_season_state_shows_its_brief_name_or_nothing) {
  EXPECT_EQ(shown("input_state"), lang_mgr::instance().get_text("SEASON"));
  EXPECT_EQ(shown("input_version"), "1.0.0");
  EXPECT_EQ(shown("input_season"), "3");
  const struct {
    const char* answer;
    // Field 2 is the state, then come version and season. State 2 has a brief name; 7 has none and
    // must show as an empty box, not keep the text of the case before it.
    std::string state;
  } cases[] = {{"0|1|2|1.0.1|x|end", lang_mgr::instance().get_text("FREE_SEASON2")}, {"0|1|7|1.0.2|4|end", ""}};
  for (const auto& c : cases) {
    script("guild_enable_req", c.answer);
    click("guild/basic_info/btn_reset");
    drain();
    EXPECT_EQ(shown("input_state"), c.state) << c.answer;
  }
  // Read after the loop, so this is the second answer's season: an unnamed state does not stop the
  // rest of that answer from showing.
  EXPECT_EQ(shown("input_season"), "4");
  // Guards the first case above: if the language had no such text, both sides would be empty and
  // the comparison would prove nothing.
  EXPECT_FALSE(lang_mgr::instance().get_text("FREE_SEASON2").empty());
}

TEST_F(guild_panels, selectors_offer_the_teams_in_order_and_listed_grades_once) {
  // Scripted before the panel opens, since its first showing sends the request. Of 2, 0, 2, 5, -1
  // and x, the second 2 is a repeat and the last three are not listed grades, which leaves 2 and 0
  // in the answer's order, unsorted.
  script("guild_grade_get_req", "0|1|2|0|2|5|-1|x|end");
  open_moves();
  const engine::dropdown* teams = dropdown_of(find("guild/grade_move/obj_team"), "list");
  EXPECT_EQ(teams->options(), (std::vector<std::string>{ns_guild::guild_mgr::str_name(0), ns_guild::guild_mgr::str_name(1),
                                                         ns_guild::guild_mgr::str_name(2)}));
  EXPECT_EQ(moves()->grade_selector()->grade_list(), (std::vector<int32_t>{2, 0}));
  // Before any pick each box shows the entry a load would send.
  for (const auto& [box, shown] : {std::pair{"obj_team", ns_guild::guild_mgr::str_name(0)},
                                   std::pair{"obj_grade", ns_guild::guild_mgr::str_grade(2)}}) {
    // Reads the caption the box draws, not its options: the list could be right while the box
    // still looked blank.
    const engine::game_object* label = find(std::string("guild/grade_move/") + box)->find_child("list")->find_child("txt");
    ASSERT_NE(label, nullptr) << box;
    EXPECT_EQ(label->get_component<engine::text>()->get_text(), shown) << box;
  }
  // Shown again later: set up only the first time.
  click("guild/tab/item_basic_info");
  // The count of 1 is the request from the first opening; a second setup would make it 2.
  open_moves();
  EXPECT_EQ(sent("guild_grade_get_req").size(), 1u);
}

TEST_F(guild_panels, loading_shows_new_grades_and_apply_sends_only_changed_rows) {
  // A success without rows leaves the grade selector empty, so the load below has no grade to
  // send.
  script("guild_grade_get_req", "0|1|end");
  open_moves();
  click("guild/grade_move/btn_load");
  drain();
  EXPECT_TRUE(sent("guild_score_ranking_get_req").empty()) << "no grade to load";

  // The scripted empty answer is used up by now, so the reset fetches the devserver's own grades
  // and the same load button works.
  click("guild/grade_move/btn_reset");
  drain();
  click("guild/grade_move/btn_load");
  drain();
  const auto loads = sent("guild_score_ranking_get_req");
  ASSERT_EQ(loads.size(), 1u);
  // Nothing was picked, so grade and team are the first entries of their boxes.
  EXPECT_EQ(loads[0], (test_support::sent_form{{"grade", "0"}, {"guild", "0"}}));
  ASSERT_EQ(moves()->get_list()->items().size(), 2u);
  // u1 holds new grade 1 on the endpoint; u2 shows the viewed grade.
  EXPECT_EQ(row(0)->find_child("input_grade")->get_component<engine::input_field>()->text(), "1");
  EXPECT_EQ(row(1)->find_child("input_grade")->get_component<engine::input_field>()->text(), "0");
  EXPECT_EQ(row(0)->find_child("txt_score")->get_component<engine::text>()->get_text(), "1,200");

  type(row(0), "input_grade", "1");  // the grade it shows: not sent
  // Text that is no number becomes -1 in the box, which is not a grade to send. With no row
  // changed, apply sends no request at all, not an empty list.
  type(row(1), "input_grade", "x");
  EXPECT_EQ(row(1)->find_child("input_grade")->get_component<engine::input_field>()->text(), "-1");
  click("guild/grade_move/btn_apply");
  drain();
  EXPECT_TRUE(sent("guild_new_grade_set_req").empty());

  type(row(0), "input_grade", "2");
  type(row(1), "input_grade", "0");  // the viewed grade: unchanged
  // The last value typed counts: u2 went to 0 and then to 2, so it joins u1, which moved from 1 to
  // 2.
  type(row(1), "input_grade", "2");
  // Has to be in place before the apply, because the reload follows the apply's answer within the
  // same drain.
  script("guild_score_ranking_get_req", "0|1|end");
  click("guild/grade_move/btn_apply");
  drain();
  const auto sets = sent("guild_new_grade_set_req");
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(sets[0], (test_support::sent_form{{"list", "u1|2,u2|2"}}));
  // One load from the button earlier plus one reload makes 2.
  EXPECT_EQ(sent("guild_score_ranking_get_req").size(), 2u) << "applying reloads";
  EXPECT_EQ(moves()->get_list()->items().size(), 2u) << "a reload without rows keeps the rows";
}

TEST_F(guild_panels, a_uid_that_would_forge_list_entries_is_left_out_with_one_line) {
  // Two rows of seven fields. The second uid holds a comma, which separates the entries of the
  // list sent: "a,b|2" would read as the entries "a" and "b|2".
  script("guild_score_ranking_get_req", "0|1|u1|5|1|0|0|0|one|a,b|5|2|0|0|0|two|end");
  script("guild_new_grade_get_req", "0|1|end");
  open_moves();
  click("guild/grade_move/btn_load");
  drain();
  ASSERT_EQ(moves()->get_list()->items().size(), 2u);
  type(row(0), "input_grade", "2");
  type(row(1), "input_grade", "2");
  std::vector<std::string> lines;
  engine::set_diagnostic_sink([&](std::string_view in_tag, std::string_view in_text) {
    if (in_tag == part_grade_move::TAG) lines.emplace_back(in_text);
  });
  click("guild/grade_move/btn_apply");
  // The sink writes to a local vector, so it is removed before the test ends. Removing it ahead of
  // the drain also shows that the line comes from the click itself, not from an answer.
  engine::set_diagnostic_sink(nullptr);
  drain();
  EXPECT_EQ(lines, (std::vector<std::string>{std::string(part_grade_move::BAD_UID)}));
  const auto sets = sent("guild_new_grade_set_req");
  ASSERT_EQ(sets.size(), 1u);
  // The bad row is skipped alone; the other changed row still goes out.
  EXPECT_EQ(sets[0], (test_support::sent_form{{"list", "u1|2"}}));
}

}  // namespace
}  // namespace ns_op_tool
