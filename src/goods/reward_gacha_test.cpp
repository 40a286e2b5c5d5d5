/*
 * Tests the card flip at three levels: building and drawing candidates, picks with their ticket
 * use, and the popup with its cards. The fixture fills the shared links with small lambdas for one
 * known stage, so no stage table or world map is needed. Each test sets the stage's entries first,
 * because the candidates are built from them when a flip opens. Takes are observed through the
 * list of recorded entries, the ticket count and the gold held.
 */
#include <string>
#include <vector>

#include "goods/reward_box_test_fixture.h"
#include "frame/game_event_mgr.h"
#include "goods/reward_gacha.h"
#include "goods/reward_gacha_one_more.h"
#include "goods/reward_templates.h"
#include "goods/reward_gacha_pick.h"
#include "goods/reward_gacha_util_make_data.h"

namespace ns_reward {
namespace {

using r = reward_enum;
// The one stage the links know; any other index gives neither a row nor a record.
constexpr int32_t STAGE = 4;

// An entry of the appear type that the candidate build keeps. Its stage level of 1 is there to
// show that the build resets it to -1.
stage_reward_entry gold(int32_t in_list_index, int64_t in_value) {
  return {.list_index = in_list_index, .type = r::GOODS, .index = 0, .value = in_value, .stage_lv = 1,
          .appear_type = stage_reward_entry::APPEAR_SUB};
}

class reward_gacha_test : public reward_box_test::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    content_.write("lang/lang_eng", R"({"infos":[{"i":"ERROR_NONE","s":"something went wrong"},)"
                                    R"({"i":"REWARD_GACHA_TITLE","s":"pick {1} of {0}"},{"i":"REWARD_GACHA_SELECT","s":"card {0}"},)"
                                    R"({"i":"REWARD_GACHA_TITLE_ONE_MORE","s":"one more"}]})");
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    // No random entries by default, so a test that sets none gets made-up cards.
    set_stage({});
    reward_gacha_links& links = reward_gacha_links::instance();
    // Level 3 is below the stage's maximum of 5, so the level alone does not switch the fill-ins
    // to ingredients. Rewards are reckoned at level 2.
    links.stage_record = [](int32_t i) { return i == STAGE ? std::optional(stage_record_data{3, 2}) : std::nullopt; };
    // At reward level 2 this gives 150 x 2 = 300, the amount the tests expect for a gold value of
    // 1.
    links.stage_gold = [](int32_t, int32_t lv) { return int64_t{150} * lv; };
    // Notes list index and level, such as "1@2" for position 1 of the stage, and accepts every
    // entry.
    links.add_reward = [this](int32_t, const stage_reward_entry& e, int32_t lv) {
      recorded.push_back(std::to_string(e.list_index) + "@" + std::to_string(lv));
      return true;
    };
  }
  void TearDown() override {
    // The links outlive the test and one lambda holds this fixture's pointer, so they are cleared
    // before the fixture goes away.
    reward_gacha_links::instance() = {};
    fixture::TearDown();
  }
  void set_stage(std::vector<stage_reward_entry> in_rewards) {
    // The entries are captured by value because the lambda is called long after the argument is
    // gone.
    reward_gacha_links::instance().stage = [in_rewards](int32_t i) {
      return i == STAGE ? std::optional(stage_row{5, in_rewards}) : std::nullopt;
    };
  }
  // Builds a fresh list on each call, which matters because a draw removes its candidate from the
  // list.
  static std::vector<stage_reward_prob_entry> make() {
    std::vector<stage_reward_prob_entry> list;
    EXPECT_TRUE(util_make_data().make(STAGE, list));
    return list;
  }
  static auto& tickets() { return ns_reward_gacha_one_more::reward_gacha_one_more_info_mgr::instance(); }

  std::vector<std::string> recorded;
};

TEST_F(reward_gacha_test, gold_entries_are_clamped_and_small_ones_multiply_the_stage_gold) {
  // Lowest weight first: position 2, 1, 0.
  set_stage({gold(0, 12), gold(1, 8000), gold(2, 1)});
  const auto list = make();
  ASSERT_EQ(list.size(), 3u);
  // The value 1 is within the multiplier limit of 9, so it becomes 1 x 300, and the clamp to
  // 100..6000 leaves it alone.
  EXPECT_EQ(list[0].entry.value, 300);  // 1 x the stage's gold at level 2
  EXPECT_EQ(list[1].entry.value, 6000);
  // Above 9 the value counts as plain gold, so 12 is only raised to the minimum of 100.
  EXPECT_EQ(list[2].entry.value, 100);  // 12 is not a multiplier
  EXPECT_FLOAT_EQ(list[0].prob, 0.25f);
  EXPECT_FLOAT_EQ(list[2].prob, 0.4f);
  EXPECT_EQ(list[2].entry.stage_lv, -1);
}

TEST_F(reward_gacha_test, a_stage_without_random_entries_gets_made_up_ones) {
  const auto list = make();
  // Made-up indices are 197 plus the position. The lowest weight belongs to position 2, so 199
  // comes first and 197 last.
  ASSERT_EQ(list.size(), 3u);
  // The hidden-equipment tutorial is not done: ingredient fill-ins.
  EXPECT_EQ(list[0].entry.list_index, 199);
  EXPECT_EQ(list[0].entry.type, r::GOODS);
  EXPECT_EQ(list[0].entry.value, 300);
  EXPECT_EQ(list[1].entry.type, r::CARD_INGREDIENT);
  EXPECT_EQ(list[2].entry.type, r::EQUIPMENT_INGREDIENT);
  EXPECT_EQ(list[2].entry.list_index, 197);

  // No stage record: refused.
  std::vector<stage_reward_prob_entry> none;
  EXPECT_FALSE(util_make_data().make(STAGE + 1, none));
  // An invalid stage entry fails the build.
  set_stage({gold(0, 0)});
  // A value of 0 is refused before the clamp could lift it to 100.
  EXPECT_FALSE(util_make_data().make(STAGE, none));
}

TEST_F(reward_gacha_test, draws_walk_the_running_weights) {
  set_stage({gold(0, 100), gold(1, 200), gold(2, 300)});
  // The running sums are 0.25, 0.6 and 1.0 for positions 2, 1 and 0. A value equal to a sum still
  // belongs to that card, so 0.25 draws position 2, while 0.61 is just past the second sum.
  const std::vector<std::pair<float, int32_t>> cases = {{0.25f, 2}, {0.5f, 1}, {0.61f, 0}};
  for (const auto& [r_value, position] : cases) {
    auto list = make();
    stage_reward_prob_entry drawn;
    ASSERT_TRUE(util_make_data::draw(list, r_value, drawn));
    EXPECT_EQ(drawn.entry.list_index, position) << r_value;
    EXPECT_EQ(list.size(), 2u);
  }
  // After position 1 was drawn, position 0 takes the rest of the range.
  auto list = make();
  stage_reward_prob_entry drawn;
  util_make_data::draw(list, 0.5f, drawn);
  // Weights 0.25 and 0.4 are left, so 0.3 passes the first sum and falls under the second, 0.65.
  util_make_data::draw(list, 0.3f, drawn);
  EXPECT_EQ(drawn.entry.list_index, 0);
}

TEST_F(reward_gacha_test, one_card_without_a_ticket_and_the_second_spends_one_after_its_take) {
  set_stage({gold(0, 100), gold(1, 200), gold(2, 300)});
  reward_gacha_pick pick;
  ASSERT_TRUE(pick.open(STAGE));
  EXPECT_EQ(pick.pick_enable_count(), 1);
  EXPECT_EQ(pick.take(true).state, reward_gacha_pick::outcome::TAKEN);
  // The allowance is used up, so the call does nothing and the record count stays at one.
  EXPECT_EQ(pick.take(true).state, reward_gacha_pick::outcome::IGNORED);
  EXPECT_EQ(recorded.size(), 1u);

  ASSERT_TRUE(tickets().add_item(1, false, false, ""));
  // Opening again resets the pick count and reads the allowance anew, now with a ticket held.
  ASSERT_TRUE(pick.open(STAGE));
  EXPECT_EQ(pick.pick_enable_count(), 2);
  EXPECT_EQ(pick.take(true).state, reward_gacha_pick::outcome::TAKEN);
  // The first pick is free even with a ticket in hand; only the second one spends it.
  EXPECT_EQ(tickets().get_count(), 1);
  EXPECT_EQ(pick.take(true).state, reward_gacha_pick::outcome::TAKEN);
  EXPECT_EQ(tickets().get_count(), 0);
  // One record from the first flip and two from the second.
  EXPECT_EQ(recorded.size(), 3u);
}

TEST_F(reward_gacha_test, a_second_pick_whose_ticket_was_refetched_away_is_not_free) {
  set_stage({gold(0, 100), gold(1, 200), gold(2, 300)});
  ASSERT_TRUE(tickets().add_item(1, false, false, ""));
  reward_gacha_pick pick;
  ASSERT_TRUE(pick.open(STAGE));
  ASSERT_EQ(pick.take(true).state, reward_gacha_pick::outcome::TAKEN);
  // Read after the first take, so that only the second pick could change it.
  const int64_t gold_before = ns_goods::goods_mgr::instance().get_value(r::GOODS, 0);
  // Plays the part of the refetch. The allowance stays at 2 after the first pick, so the next take
  // gets past the count check and fails on the ticket check.
  ASSERT_TRUE(tickets().sub_item(1, false, false, ""));
  EXPECT_EQ(pick.take(true).state, reward_gacha_pick::outcome::FAILED);
  EXPECT_EQ(ns_goods::goods_mgr::instance().get_value(r::GOODS, 0), gold_before);
  EXPECT_EQ(recorded.size(), 1u);
  EXPECT_EQ(toast(), "something went wrong");
}

class reward_gacha_popup_test : public reward_gacha_test {
 protected:
  void SetUp() override {
    reward_gacha_test::SetUp();
    register_reward_pic_templates();
    register_reward_popup_templates();
    // Three real entries leave no position to fill. The draw stays random, so the popup tests
    // count takes and do not ask which entry came up.
    set_stage({gold(0, 100), gold(1, 200), gold(2, 300)});
    hides_ = game_event_mgr::instance().event_reward_card_hide.connect([this] { ++hides; });
  }
  reward_gacha* open() {
    // The stage index travels as the popup's only parameter, and the steps give the popup time to
    // open.
    EXPECT_TRUE(show(popup_test::index::REWARD_GACHA, {STAGE}));
    step(20);
    return dynamic_cast<reward_gacha*>(mgr().get_item(popup_test::index::REWARD_GACHA));
  }
  static std::string title(const reward_gacha* in_popup) {
    return in_popup->owner()->find_child("txt_title")->get_component<engine::text>()->get_text();
  }

  subscription hides_;
  int hides = 0;
};

TEST_F(reward_gacha_popup_test, one_card_turns_takes_and_leaves_the_popup_closing) {
  reward_gacha* gacha = open();
  ASSERT_NE(gacha, nullptr);
  // The text is "pick {1} of {0}", so the card total is argument 0 and the allowance argument 1.
  EXPECT_EQ(title(gacha), "pick 1 of 3");
  gacha->onCardClick(gacha->card(1));
  gacha->onCardClick(gacha->card(2));  // one pick allowed, one already turning
  // Card numbers in the title start at 1, so card(1) reads "card 2"; the click on card(2) has not
  // changed it.
  EXPECT_EQ(title(gacha), "card 2");
  step(10);
  // Checked in the middle of the turn; after the further steps below the angle is back at 0.
  EXPECT_GT(gacha->card(1)->angle(), 0.0f);
  EXPECT_EQ(gacha->card(2)->current_ani_state(), reward_item::ani_state::IDLE);
  step(40);
  EXPECT_EQ(gacha->card(1)->angle(), 0.0f);
  EXPECT_EQ(gacha->pick().pick_count(), 1);
  EXPECT_EQ(recorded.size(), 1u);
  EXPECT_TRUE(gacha->did_show_all());
  // Outside a battle the popup waits; a tap on an unturned card closes it.
  gacha->onCardClick(gacha->card(0));
  step(20);
  EXPECT_FALSE(mgr().is_show(popup_test::index::REWARD_GACHA));
  // One hide event for the whole flip, raised by the time the popup has closed.
  EXPECT_EQ(hides, 1);
}

TEST_F(reward_gacha_popup_test, a_ticket_allows_a_second_card) {
  ASSERT_TRUE(tickets().add_item(1, false, false, ""));
  reward_gacha* gacha = open();
  ASSERT_NE(gacha, nullptr);
  EXPECT_EQ(title(gacha), "pick 2 of 3");
  gacha->onCardClick(gacha->card(0));
  step(50);
  // With a pick still open the title invites a second card, and the popup does not yet count as
  // finished.
  EXPECT_EQ(title(gacha), "one more");
  EXPECT_FALSE(gacha->did_show_all());
  gacha->onCardClick(gacha->card(2));
  step(50);
  EXPECT_EQ(gacha->pick().pick_count(), 2);
  EXPECT_EQ(tickets().get_count(), 0);
  EXPECT_TRUE(gacha->did_show_all());
}

}  // namespace
}  // namespace ns_reward
