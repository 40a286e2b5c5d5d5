#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/frame/game_data_abstract.h"
#include "battle/frame/util_battle_time.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "goods/user_info_mgr.h"
#include "ui/pic_enums.h"

namespace ns_scene_ingame {
namespace {

using ns_reward::reward_enum;

// The user record is reset before and after a test because taken gold lands in that singleton. The
// empty link set at the end keeps one test's ratios from reaching the next.
class battle_data_test : public ::testing::Test {
 protected:
  void SetUp() override { ns_user::user_info_mgr::instance().reset(); }
  void TearDown() override {
    game_info_mgr::instance().set_links({});
    ns_user::user_info_mgr::instance().reset();
  }
  // Replaces the whole link set, so a second call in the same test changes the ratios for later
  // steps while data_ keeps its gold. Both ratios are the same for every party index.
  static void set_ratios(float in_gold_add, float in_when_fail) {
    game_info_links links;
    links.current_scene_party_index = [] { return 2; };
    links.team_gold_add_ratio = [in_gold_add](int) { return in_gold_add; };
    links.team_gold_add_when_fail_ratio = [in_when_fail](int) { return in_when_fail; };
    game_info_mgr::instance().set_links(links);
  }
  static std::shared_ptr<ns_reward::reward_full_data> reward(int32_t in_type, int32_t in_index, int64_t in_value) {
    return std::make_shared<ns_reward::reward_full_data>(in_type, in_index, in_value, std::any());
  }
  game_data_abstract data_;
};

TEST_F(battle_data_test, clear_gold_adds_the_clamped_ratio_and_is_at_least_one) {
  struct row {
    int32_t base;
    float ratio;
    int32_t gold;
  };
  // Base 0 stays 0 at any ratio and is raised to 1; 100 + 100 * 0.5 gives 150; a ratio of 5 counts
  // as 2 and gives 300; a ratio of -1 counts as 0 and leaves 100.
  for (const row& each : {row{0, 1.5f, 1}, row{100, 0.5f, 150}, row{100, 5.0f, 300}, row{100, -1.0f, 100}}) {
    set_ratios(each.ratio, 0.0f);
    EXPECT_TRUE(data_.refresh_clear_gold(each.base));
    EXPECT_EQ(data_.clear_gold(), each.gold) << each.base << " at " << each.ratio;
  }
}

TEST_F(battle_data_test, gold_is_given_once_capped_and_recorded_as_one_taken_entry) {
  set_ratios(0.0f, 0.5f);
  data_.refresh_clear_gold(20000);
  EXPECT_EQ(data_.take_gold(), 18000);
  EXPECT_EQ(ns_user::user_info_mgr::instance().get_goods(ns_goods::goods_enum::GOLD), 18000);
  ASSERT_EQ(data_.take_reward_items().size(), 1u);
  EXPECT_EQ(data_.take_reward_items()[0]->value(), 18000);
  // Clear gold and fail gold share one taken state, so after the first take both calls answer -1.
  EXPECT_EQ(data_.take_gold(), -1);
  EXPECT_EQ(data_.take_gold_when_fail(), -1);
  data_.reset();
  EXPECT_EQ(data_.clear_gold(), 0);
  EXPECT_TRUE(data_.take_reward_items().empty());
  EXPECT_EQ(data_.take_gold(), -1);  // nothing to give after a reset
}

TEST_F(battle_data_test, the_fail_share_rounds_halves_to_even_and_needs_a_ratio) {
  set_ratios(0.0f, 0.0f);
  data_.refresh_clear_gold(3);
  // A refused take does not mark the gold as taken, which is why the same gold of 3 can still be
  // shared below: 3 * 0.5 = 1.5 gives 2.
  EXPECT_EQ(data_.take_gold_when_fail(), -1);
  set_ratios(0.0f, 0.5f);
  EXPECT_EQ(data_.take_gold_when_fail(), 2);
  EXPECT_TRUE(data_.is_take_gold());
}

TEST_F(battle_data_test, gold_and_ingredients_merge_other_rewards_stay_separate) {
  data_.add_take_reward(reward(reward_enum::GOODS, 0, 10));
  data_.add_take_reward(reward(reward_enum::EQUIPMENT, 4, 1));
  data_.add_take_reward(reward(reward_enum::GOODS, 0, 5));
  data_.add_take_reward(reward(reward_enum::CARD_INGREDIENT, 2, 1));
  data_.add_take_reward(reward(reward_enum::CARD_INGREDIENT, 2, 3));
  data_.add_take_reward(reward(reward_enum::CARD_INGREDIENT, 1, 1));
  data_.add_take_reward(reward(reward_enum::EQUIPMENT, 4, 1));
  EXPECT_FALSE(data_.add_take_reward(nullptr));
  std::vector<std::pair<int32_t, int64_t>> seen;
  for (const auto& each : data_.take_reward_items()) seen.emplace_back(each->type(), each->value());
  // The goods 10 + 5 add up in the place of the first entry and the ingredients of index 2 make 1
  // + 3 = 4, while index 1 keeps its own entry. The two equal equipment rewards stay two entries,
  // in order of arrival.
  EXPECT_EQ(seen, (std::vector<std::pair<int32_t, int64_t>>{{reward_enum::GOODS, 15},
                                                            {reward_enum::EQUIPMENT, 1},
                                                            {reward_enum::CARD_INGREDIENT, 4},
                                                            {reward_enum::CARD_INGREDIENT, 1},
                                                            {reward_enum::EQUIPMENT, 1}}));
}

TEST(battle_time_test, the_clock_reports_each_whole_second_and_is_up_one_second_early) {
  std::vector<int32_t> raised;
  // Declared after the vector, so it is destroyed before the vector its handler writes to.
  subscription handle =
      game_event_mgr::instance().event_battle_time_refresh.connect([&raised](int32_t t) { raised.push_back(t); });
  util_battle_time clock;
  clock.reset(0.5f);
  EXPECT_EQ(clock.total_time(), 300.0f);
  EXPECT_FALSE(clock.update(0.0f));
  EXPECT_TRUE(raised.empty());
  int updates = 0;
  while (!clock.update(0.25f)) ++updates;
  EXPECT_EQ(clock.time(), 1.0f);
  // From 300 s, 1195 steps of 0.25 leave 1.25; the next one reaches 1.0, returns true and is not
  // counted. Quarters are exact in float, so the comparisons hold without a tolerance.
  EXPECT_EQ(updates, 1195);
  ASSERT_EQ(raised.size(), 299u);
  EXPECT_EQ(raised.front(), 299);
  EXPECT_EQ(raised.back(), 1);
  EXPECT_EQ(clock.clear_time(), 299);
}

}  // namespace
}  // namespace ns_scene_ingame
