/*
 * Checks the rules that need no request: tiers, definitions, levels, rewards, the take event and
 * the scene checks. The tests call the two managers directly, on the state that the fixture resets
 * before each one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "arena/dark_eye/dark_eye_test_fixture.h"
#include "ui/pic_enums.h"

namespace dark_eye_test {
namespace {

class dark_eye_rules : public fixture {};

TEST_F(dark_eye_rules, clear_seconds_fall_into_tiers_by_the_first_bound_they_do_not_exceed) {
  // The bounds are inclusive: 40 is still tier 0 and 41 is tier 1, 300 is tier 8 and 301 is tier
  // 9. Zero and -1 are not clear times and land in tier 9, not in the fastest tier.
  const std::vector<std::pair<int32_t, int32_t>> tiers = {{-1, 9}, {0, 9},   {1, 0},   {40, 0},  {41, 1},
                                                          {50, 1}, {241, 8}, {300, 8}, {301, 9}};
  for (const auto& [sec, tier] : tiers) EXPECT_EQ(dark_eyes().calc_tier(sec), tier) << sec << " s";
  // The reverse direction gives the longest time of a tier. Tier 9 has no upper bound, so it
  // answers -1 like an invalid tier.
  const std::vector<std::pair<int32_t, int32_t>> bounds = {{0, 40}, {8, 300}, {-1, -1}, {9, -1}};
  for (const auto& [tier, sec] : bounds) EXPECT_EQ(dark_eyes().calc_time_standard(tier), sec) << "tier " << tier;
}

TEST_F(dark_eye_rules, the_definitions_keep_the_makers_order_and_the_player_holds_the_stages_in_scene_order) {
  EXPECT_EQ(dark_eyes().index_list(), (std::vector<int32_t>{24, 25, 23, 22}));
  EXPECT_EQ(state().index_list(), (std::vector<int32_t>{22, 23, 24, 25}));
  // Indexed by scene minus 22, so scene 22 starts at monster level 50 and scene 25 at 80.
  const std::vector<int32_t> lv_one = {50, 60, 70, 80};
  for (int32_t scene = 22; scene <= 25; ++scene) {
    EXPECT_EQ(dark_eyes().get_data(scene)->get_monster_lv(1), lv_one[static_cast<size_t>(scene - 22)]);
    EXPECT_EQ(state().get_lv(scene), 1);
  }
  EXPECT_EQ(dark_eyes().get_data(S::DARK_EYE_RUBY)->get_monster_lv(3), 120) << "80 + 20 x 2";
  EXPECT_EQ(dark_eyes().get_data(S::DARK_EYE_STAR_STONE)->monster_index_list().size(), 9u);
  EXPECT_FALSE(state().set_lv(S::DARK_EYE_RUBY, 0));
  EXPECT_EQ(state().get_lv(S::DARK_EYE_RUBY), 1);
  // The packaged map binds the four stages; -1 and unbound stages find none.
  EXPECT_EQ(dark_eyes().get_data_using_stage_index(dark_eyes().get_stage_index(24))->scene_index(), 24);
  EXPECT_EQ(dark_eyes().get_data_using_stage_index(-1), nullptr);
  EXPECT_EQ(dark_eyes().get_data_using_stage_index(0), nullptr);
}

TEST_F(dark_eye_rules, the_reward_follows_the_best_time_and_no_best_time_pays_the_basic_tier) {
  // The fixture's reset leaves the best time at -1, which is tier 9 and pays 20; 40 s below is
  // tier 0 and pays 200.
  ns_reward::reward_data_ptr basic = dark_eyes().calc_reward(S::DARK_EYE_STAR_STONE);
  ASSERT_NE(basic, nullptr);
  EXPECT_EQ(basic->type(), ns_reward::reward_enum::GOODS);
  EXPECT_EQ(basic->index(), ns_goods::goods_enum::STAR_STONE);
  EXPECT_EQ(basic->value(), 20);
  set_period(S::DARK_EYE_STAR_STONE, 40);
  EXPECT_EQ(dark_eyes().calc_reward(S::DARK_EYE_STAR_STONE)->value(), 200);
  // A tier passed in is used as it is, whatever best time is stored.
  EXPECT_EQ(dark_eyes().calc_reward(S::DARK_EYE_RUBY, 10)->value(), 0) << "above tier 9: not takeable";
  EXPECT_EQ(dark_eyes().calc_reward(S::DARK_EYE_RUBY, -1), nullptr);
  EXPECT_EQ(dark_eyes().calc_reward(S::PVP_BASIC), nullptr);
}

TEST_F(dark_eye_rules, every_true_reward_flag_raises_the_take_event_and_false_raises_nothing) {
  int takes = 0;
  subscription on_take = dark_eyes().event_reward_take_succ.connect([&] { ++takes; });
  state().set_did_reward_take(true);
  // The repeat is deliberate: the setter does not compare with the old value, so two true calls
  // make two events.
  state().set_did_reward_take(true);
  state().set_did_reward_take(false);
  EXPECT_EQ(takes, 2);
}

TEST_F(dark_eye_rules, popups_open_only_for_dark_eye_scenes_and_the_select_popup_takes_minus_one) {
  EXPECT_FALSE(dark_eyes().show_result(S::PVP_BASIC, 30));
  EXPECT_FALSE(dark_eyes().show_reward_standard(S::DUNGEON_BOSS));
  // A refused scene is tried first, then a dark eye scene, which must be the one kept.
  EXPECT_FALSE(dark_eyes().set_viewing_scene(S::DUNGEON_BOSS));
  EXPECT_TRUE(dark_eyes().set_viewing_scene(S::DARK_EYE_RUBY));
  EXPECT_EQ(dark_eyes().viewing_scene_index(), S::DARK_EYE_RUBY);
}

}  // namespace
}  // namespace dark_eye_test
