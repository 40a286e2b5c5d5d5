/*
 * Checks the band text as a plain function, then drives both season popups through the popup
 * manager against a scripted server. The fixture's shown() opens a popup, lets it settle and
 * returns it, or null if it was refused; season() supplies the parameters of the result popup.
 * Tests that depend on the server hold or await its answers with drain() and then look at the
 * requests that were sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/screens/arena_screen_text.h"
#include "arena/screens/arena_select_test_fixture.h"
#include "arena/screens/reward_standard.h"
#include "arena/screens/season_result.h"

namespace pvp_test {
namespace {

namespace standard = ns_pvp_basic::reward_standard;
using ns_pvp_basic::text_with_num;
using ns_reward::reward_data;

std::string rank_text(int32_t in_rank) { return text_with_num("RANK", in_rank); }

TEST(arena_reward_bands, each_band_reaches_to_the_rank_before_the_next_and_the_last_is_open) {
  struct row {
    int32_t rank, next;
    std::string band;
  };
  // The rows sit on both sides of each limit: a next rank one higher gives a single rank, two
  // higher gives a range. Both -1 and 0 count as no next band, and a rank of 0 gives an empty text
  // even though a next rank is there.
  const row rows[] = {
      {1, 2, rank_text(1)},
      {2, 4, rank_text(2) + " ~ " + rank_text(3)},
      {4, 11, rank_text(4) + " ~ " + rank_text(10)},
      {11, -1, rank_text(11) + " ~ "},
      {5, 0, rank_text(5) + " ~ "},
      {0, 3, ""},
  };
  for (const row& r : rows) EXPECT_EQ(standard::item::str_band(r.rank, r.next), r.band) << r.rank << " " << r.next;
}

// The popups made from their templates; the fixture's standards hold the
// bands 1, 4 and 11.
class arena_season_popups : public arena_select {
 protected:
  // The cast keeps a null from get_item() null, so a refused popup can be compared with nullptr
  // directly.
  template <class Popup>
  Popup* shown(index in_index, std::vector<std::any> in_params) {
    show(in_index, std::move(in_params));
    step(12);
    return dynamic_cast<Popup*>(mgr().get_item(in_index));
  }
  // Score 1500, 30 wins and 12 losses, then the rank and two rewards. The first reward is valid
  // with a value of 500, so a refusal can only come from the rank or the second reward that the
  // test passes in.
  static std::vector<std::any> season(int32_t in_rank, reward_data in_second) {
    return {1500, 30, 12, in_rank, reward_data(0, 1, 500), in_second};
  }
};

TEST_F(arena_season_popups, the_standards_popup_asks_when_empty_and_fills_its_bands_on_their_arrival) {
  // Held back, so that the bands cannot arrive during the fade-in before the empty list is read.
  devserver::scripted_answer held;
  held.delay_ms = 1000;
  link.server->script("pvp_basic_standard_get2_req", held);
  auto* popup = shown<standard::pvp_basic_reward_standard>(index::PVP_BASIC_REWARD_STANDARD, {});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->get_list()->data_count(), 0);
  // Lets the held answer arrive; the refresh event then refills the popup that is already open,
  // without a second opening.
  drain();
  ASSERT_EQ(sent("pvp_basic_standard_get2_req").size(), 1u);
  const standard::list& rows = *popup->get_list();
  ASSERT_EQ(rows.data_count(), 3);
  // From the bands 1, 4 and 11: the first ends at 4 - 1 = 3, the second at 11 - 1 = 10, and the
  // last has no end.
  const std::vector<std::string> bands{rank_text(1) + " ~ " + rank_text(3), rank_text(4) + " ~ " + rank_text(10),
                                       rank_text(11) + " ~ "};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(rows.GetItemType(i)->txt_rank()->get_text(), bands[static_cast<size_t>(i)]);
  EXPECT_EQ(rows.GetItemType(0)->reward1()->txt_value()->get_text(), "500");
  // The last band's second reward is valid; an invalid one leaves the widget as it was.
  standard::reward_item* second = rows.GetItemType(2)->reward2();
  // Remembers the text to show that neither refusal touches it: a reward with a value of 0 is
  // invalid, and a null one is absent.
  const std::string before = second->txt_value()->get_text();
  const reward_data invalid(0, 1, 0);
  EXPECT_FALSE(second->set_info(&invalid));
  EXPECT_FALSE(second->set_info(nullptr));
  EXPECT_EQ(second->txt_value()->get_text(), before);
}

TEST_F(arena_season_popups, the_season_result_is_refused_without_a_rank_or_with_an_invalid_reward) {
  // A rank of 0 is refused although both rewards are valid.
  EXPECT_EQ(shown<ns_pvp_basic::season_result::pvp_basic_season_result>(index::PVP_BASIC_SEASON_RESULT,
                                                                        season(0, reward_data(0, 1, 300))),
            nullptr);
  // Here the rank is fine, and the second reward's value of 0 makes it invalid.
  EXPECT_EQ(shown<ns_pvp_basic::season_result::pvp_basic_season_result>(index::PVP_BASIC_SEASON_RESULT,
                                                                        season(3, reward_data(0, 1, 0))),
            nullptr);
  // Five parameters are one short of PARAM_COUNT, so the second reward is missing.
  EXPECT_EQ(shown<ns_pvp_basic::season_result::pvp_basic_season_result>(index::PVP_BASIC_SEASON_RESULT,
                                                                        {1500, 30, 12, 3, reward_data(0, 1, 500)}),
            nullptr);
  EXPECT_EQ(shown<ns_pvp_basic::season_result::pvp_basic_season_result>(
                index::PVP_BASIC_SEASON_RESULT,
                {1500, std::string("30"), 12, 3, reward_data(0, 1, 500), reward_data(0, 1, 300)}),
            nullptr);
}

TEST_F(arena_season_popups, the_season_result_stays_until_one_reward_is_taken) {
  using ns_pvp_basic::season_result::pvp_basic_season_result;
  auto* popup = shown<pvp_basic_season_result>(index::PVP_BASIC_SEASON_RESULT, season(3, reward_data(0, 1, 300)));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->txt_record()->get_text(), pvp_basic_season_result::str_record(1500, 30, 12, 3));
  // The play count is not a parameter but the sum of wins and losses, 30 + 12 = 42.
  EXPECT_NE(popup->txt_record()->get_text().find(text_with_num("PLAY_COUNT", 42)), std::string::npos);
  popup->on_pointer_click(popup->owner(), popup->owner());
  step(12);
  EXPECT_TRUE(mgr().is_show(index::PVP_BASIC_SEASON_RESULT)) << "the dark layer does not close it";
  EXPECT_FALSE(popup->is_hide_using_back_btn());

  // Choosing a reward sends nothing yet; it only opens the confirm popup, whose button leads to
  // the request.
  popup->onReward1SelectClick();
  step(12);
  ASSERT_TRUE(mgr().is_show(index::COMMON_CONFIRM_POPUP));
  click(index::COMMON_CONFIRM_POPUP, "btn_confirm");
  drain();
  const auto takes = sent("pvp_basic_reward_take2_req");
  ASSERT_EQ(takes.size(), 1u);
  // 500 is the first reward's value and 300 the second's, so this shows that the chosen reward
  // went through the confirm popup and into the request.
  EXPECT_EQ(test_support::request_session::value(takes[0], "reward_value"), "500");
  EXPECT_FALSE(mgr().is_show(index::PVP_BASIC_SEASON_RESULT));
}

}  // namespace
}  // namespace pvp_test
