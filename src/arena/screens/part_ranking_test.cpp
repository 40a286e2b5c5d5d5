/*
 * Exercises the ranking panel inside the opened select popup, checking both what the widgets show
 * and which requests went out. Most tests start from open_ranking, which leaves two rows in the
 * list, and then push more rows through the manager's ranking event or call the panel directly.
 * Row indexes and counts in the tests build on those two rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/screens/arena_select_test_fixture.h"
#include "arena/screens/arena_screen_text.h"
#include "arena/screens/part_ranking.h"
#include "support/tap.h"
#include "ui/outside_text.h"

namespace pvp_test {
namespace {

namespace ranking = ns_pvp_basic::pvp_basic_select_ranking;
using ns_pvp_basic::ranking_data;

// The select popup opened on RANKING with the fixture's first page (Rival
// at rank 1, me at 2) and my record (rank 2, party shown) answered.
class arena_ranking : public arena_select {
 protected:
  // Drains the requests and steps two frames before looking the panel up, so that the tests see it
  // after the first answers. Gives null when the popup or the panel is absent, which each test
  // asserts before going on.
  ranking::part_ranking* open_ranking() {
    pvp_basic_select* popup = open({static_cast<int>(pvp_basic_select::RANKING), -1});
    drain();
    step(2);
    engine::game_object* panel = popup ? popup->owner()->find_child("contents/ranking") : nullptr;
    return panel ? panel->get_component<ranking::part_ranking>() : nullptr;
  }
  static std::string field(const test_support::sent_form& in_form, const std::string& in_name) {
    return test_support::request_session::value(in_form, in_name);
  }
  static std::string label(engine::text* in_txt) { return in_txt ? in_txt->get_text() : "<none>"; }
  static const ranking::item* row_at(const ranking::list& in_list, int in_index) {
    return in_list.GetItemType(in_index);
  }
  // Adds the ranks from in_from to in_to, both included, through the event a server answer would
  // raise, so no request is counted. The score falls as the rank number grows: rank 3 gets 1000 -
  // 3 = 997.
  static void add_rows(int32_t in_from, int32_t in_to) {
    std::vector<ranking_data> rows;
    for (int32_t rank = in_from; rank <= in_to; ++rank)
      rows.emplace_back("30000000000000" + std::to_string(rank), "p" + std::to_string(rank), 1000 - rank, rank);
    ns_pvp_basic::pvp_basic_mgr::instance().event_ranking_refresh.dispatch(rows);
  }
};

TEST_F(arena_ranking, the_first_page_draws_rows_and_my_own_row_carries_the_mark_my_record_does_not) {
  ranking::part_ranking* panel = open_ranking();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(sent("pvp_basic_ranking_get2_req").size(), 1u);
  EXPECT_EQ(field(sent("pvp_basic_ranking_get2_req")[0], "start_rank"), "1");
  ranking::list& rows = *panel->get_list();
  // Asserted rather than expected, because the lines below index rows 0 and 1.
  ASSERT_EQ(rows.data_count(), 2);
  const ranking::item* rival = row_at(rows, 0);
  const ranking::item* me = row_at(rows, 1);
  ASSERT_TRUE(rival && me);
  EXPECT_EQ(label(rival->widgets().txt_rank_.get()), "1");
  EXPECT_EQ(label(rival->widgets().txt_name_.get()), "Rival");
  EXPECT_EQ(label(rival->widgets().txt_score_.get()), ns_pvp_basic::text_with_num("SCORE", 1500));
  // The row appends the mark to the name when the uid is mine; my record below shows the same
  // nickname without it.
  EXPECT_EQ(label(me->widgets().txt_name_.get()),
            game_info_mgr::instance().nickname() + util_mgr::instance().str_bracket(ns_pvp_basic::text_of("ME")));

  ranking::my_record* mine = panel->get_my_record();
  ASSERT_TRUE(mine->owner()->active_self());
  EXPECT_EQ(label(mine->widgets().txt_rank_.get()), "2");
  EXPECT_EQ(label(mine->widgets().txt_name_.get()), game_info_mgr::instance().nickname());
  EXPECT_EQ(label(mine->widgets().txt_party_state_.get()), ns_pvp_basic::text_of("PARTY_INFO_HIDDEN"))
      << "a shown party offers hiding";
  const ranking::party_list& party = *mine->widgets().party_;
  EXPECT_TRUE(party.get_item(0)->pic()->owner()->active_self()) << "my arena party: hero 3";
  // The party has a single hero, so the second slot is left blank after the first is filled.
  EXPECT_FALSE(party.get_item(1)->pic()->owner()->active_self());
}

TEST_F(arena_ranking, the_next_page_is_asked_only_within_two_windows_of_the_end) {
  ranking::part_ranking* panel = open_ranking();
  ASSERT_NE(panel, nullptr);
  // Ranks 3 to 20 are 18 rows, which with the first two make 20.
  add_rows(3, 20);
  ASSERT_EQ(panel->get_list()->data_count(), 20);
  panel->onFirstItemChanged(5, 12);  // 12 x 2 - 5 = 19 < 20
  drain();
  EXPECT_EQ(sent("pvp_basic_ranking_get2_req").size(), 1u);
  // Twice the last index minus the first now reaches the row count, so a request goes out,
  // starting one past the last rank: 20 + 1 = 21.
  panel->onFirstItemChanged(8, 14);  // 14 x 2 - 8 = 20
  drain();
  ASSERT_EQ(sent("pvp_basic_ranking_get2_req").size(), 2u);
  EXPECT_EQ(field(sent("pvp_basic_ranking_get2_req")[1], "start_rank"), "21");
  // The second answer brings two rows, 20 + 2 = 22; a list that replaced its rows would hold only
  // two.
  EXPECT_EQ(panel->get_list()->data_count(), 22) << "rows are only appended";
}

TEST_F(arena_ranking, the_toggle_sends_each_press_and_its_label_comes_back) {
  make_tappable_screen({1360.0f, 768.0f});
  ranking::part_ranking* panel = open_ranking();
  ASSERT_NE(panel, nullptr);
  ranking::my_record* mine = panel->get_my_record();
  const auto frame = [this] { step(); };
  const auto* caption = mine->owner()->find_child("btn_party_state/txt")->get_component<engine::text>();
  EXPECT_EQ(caption->get_text(), ns_pvp_basic::text_of("PARTY_INFO_HIDDEN")) << "a shown party offers hiding";
  ASSERT_TRUE(test_support::tap("btn_party_state", mine->owner(), frame));
  // Checked before any drain: the caption has to change on the press itself, without waiting for
  // the answer.
  EXPECT_EQ(caption->get_text(), ns_pvp_basic::text_of("PARTY_INFO_SHOW"));
  ASSERT_TRUE(test_support::tap("btn_party_state", mine->owner(), frame));
  drain();
  EXPECT_EQ(caption->get_text(), ns_pvp_basic::text_of("PARTY_INFO_HIDDEN"));
  const auto sets = sent("pvp_basic_party_state_set_req");
  ASSERT_EQ(sets.size(), 2u);
  // Compares the two requests with each other only, so the test does not depend on how a state is
  // written in the form.
  EXPECT_NE(field(sets[0], "state"), field(sets[1], "state"));
}

TEST_F(arena_ranking, other_players_names_cannot_open_tags_and_a_hidden_party_shows_question_marks) {
  ranking::part_ranking* panel = open_ranking();
  ASSERT_NE(panel, nullptr);
  ns_pvp_basic::pvp_basic_mgr::instance().event_ranking_refresh.dispatch(
      std::vector<ranking_data>{ranking_data("4000", "<b>x", 900, 3)});
  // Index 2 is the row just dispatched, appended after the two of the first page.
  const ranking::item* row = row_at(*panel->get_list(), 2);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(label(row->widgets().txt_name_.get()), ns_ui::escape_outside_text("<b>x"));
  // The line above would also pass if escaping changed nothing; this one proves that the drawn
  // name differs from the raw one.
  EXPECT_NE(label(row->widgets().txt_name_.get()), "<b>x");
  // The record was built without heroes, so the row treats the party as hidden and its slots show
  // question marks.
  EXPECT_EQ(label(row->widgets().txt_party_state_.get()), ns_pvp_basic::text_of("PARTY_INFO_HIDDEN"));
  EXPECT_TRUE(row->widgets().party_->get_item(0)->txt_question()->owner()->active_self());
}

TEST_F(arena_ranking, party_slots_take_heroes_in_order_and_skip_empty_entries) {
  ranking::part_ranking* panel = open_ranking();
  ASSERT_NE(panel, nullptr);
  ranking::party_list& party = *panel->get_my_record()->widgets().party_;
  // Collects, slot by slot, whether the picture (true) or the question mark (false) is active.
  const auto shown = [&party](bool in_pic) {
    std::vector<bool> out;
    for (int i = 0; i < party.count(); ++i) {
      const ranking::party_item* slot = party.get_item(i);
      out.push_back((in_pic ? slot->pic()->owner() : slot->txt_question()->owner())->active_self());
    }
    return out;
  };
  // Comparing whole vectors also fixes the slot count at seven.
  const std::vector<bool> none(7, false), all(7, true);
  // Two entries of -1 are not an empty list: set_info gives true and leaves the slots blank
  // instead of hidden.
  const std::vector<int32_t> empties{-1, -1};
  EXPECT_TRUE(party.set_info(&empties));
  EXPECT_EQ(shown(true), none);
  EXPECT_EQ(shown(false), none) << "an all-empty party shows no question marks";

  // Follows the blank party on purpose: the question marks must come back from a state where they
  // were switched off.
  EXPECT_FALSE(party.set_info(nullptr));
  EXPECT_EQ(shown(false), all);

  // Nine entries with one -1 leave eight heroes. The gap takes no slot, so the first seven heroes
  // fill slots 0 to 6 and the eighth is dropped.
  const std::vector<int32_t> many{3, -1, 3, 3, 3, 3, 3, 3, 3};
  EXPECT_TRUE(party.set_info(&many));
  EXPECT_EQ(shown(true), all) << "more heroes than slots: the first seven";
  // Seven slots end at index 6, so 7 is the first index out of range.
  EXPECT_EQ(party.get_item(7), nullptr);
}

}  // namespace
}  // namespace pvp_test
