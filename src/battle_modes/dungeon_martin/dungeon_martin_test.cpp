/*
 * Checks the martin dungeon's rewards and battle settings. The first test calls the reward
 * functions directly with chosen rolls, so no random source is involved. The others drive a
 * running scene from the fixture, sending kills, a failure and a clear through the controller,
 * then read the reward count, the game data and the sent requests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle_modes/dungeon/dungeon_mode_test_fixture.h"
#include "battle_modes/dungeon/util_reward_clear_roll.h"
#include "battle_modes/dungeon_martin/brain.h"
#include "battle_modes/dungeon_martin/controller.h"
#include "battle_modes/dungeon_martin/scene_dungeon_martin.h"
#include "battle_modes/dungeon_martin/scene_dungeon_martin_build.h"
#include "battle_modes/dungeon_martin/util_reward.h"
#include "engine/random.h"
#include "frame/game_event_mgr.h"
#include "items/card_ingredient_mgr.h"
#include "ui/pic_enums.h"
#include "units/monster_enum.h"

namespace ns_scene_dungeon_martin {
namespace {

using R = ns_reward::reward_enum;
using M = ns_unit::monster::monster_enum;
// A copy of the table that util_reward's constructor passes to its base; a change there has to be
// made here too, since these checks read only this copy.
const ns_scene_dungeon::clear_roll_table TABLE{.top_equipment = 481, .equipment = {80, 479, 480}};

// Gives -1 for a null reward, another type or an amount other than 1, so one comparison of the
// index covers all of these.
int32_t index_of(const ns_reward::reward_data_ptr& in_reward, int32_t in_type) {
  return in_reward && in_reward->type() == in_type && in_reward->value() == 1 ? in_reward->index() : -1;
}

TEST(martin_roll, the_kill_grades_and_the_clear_bands_with_this_dungeons_equipment) {
  using grade = ns_card_ingredient::card_ingredient_enum::index;
  const std::vector<int32_t> grades = {grade::A, grade::B, grade::C, grade::D, grade::E};
  for (int32_t k = 0; k < 5; ++k) EXPECT_EQ(index_of(dead_reward_of(k), R::CARD_INGREDIENT), grades[k]) << k;
  // With five grades the last valid k is 4, so 5 is the first one past the end.
  EXPECT_FALSE(dead_reward_of(5));

  EXPECT_EQ(index_of(ns_scene_dungeon::clear_reward_of(TABLE, 10, 0.005f, 0), R::EQUIPMENT), 481);
  // The last argument picks from the equipment list: 1 is the second entry of {80, 479, 480}.
  EXPECT_EQ(index_of(ns_scene_dungeon::clear_reward_of(TABLE, 10, 0.03f, 1), R::EQUIPMENT), 479);
  EXPECT_EQ(index_of(ns_scene_dungeon::clear_reward_of(TABLE, 10, 0.1f, 0), R::REWARD_BOX), 1);
  // The guaranteed pick: three at level 6, four with 481 first at 10, box 1 at 3.
  EXPECT_EQ(ns_scene_dungeon::forced_candidate_count(TABLE, 6), 3);
  EXPECT_EQ(ns_scene_dungeon::forced_candidate_count(TABLE, 10), 4);
  const std::vector<int32_t> at_6 = {80, 479, 480};
  for (int32_t k = 0; k < 3; ++k)
    EXPECT_EQ(index_of(ns_scene_dungeon::forced_reward_of(TABLE, 6, k), R::EQUIPMENT), at_6[k]);
  EXPECT_EQ(index_of(ns_scene_dungeon::forced_reward_of(TABLE, 10, 0), R::EQUIPMENT), 481);
  // At level 10 the top equipment takes pick 0 and shifts the list by one, so pick 3 is the list's
  // third entry.
  EXPECT_EQ(index_of(ns_scene_dungeon::forced_reward_of(TABLE, 10, 3), R::EQUIPMENT), 480);
  EXPECT_EQ(index_of(ns_scene_dungeon::forced_reward_of(TABLE, 3, 0), R::REWARD_BOX), 1);
}

class dungeon_martin_test
    : public ns_scene_dungeon::dungeon_mode_test<scene_dungeon_martin, build_scene_dungeon_martin> {
 protected:
  bool kill(int32_t in_monster) {
    return mode_control().take_dead_reward(ns_scene_dungeon::dead_enemy(ns_unit::unit_enum::MONSTER, in_monster));
  }
  const util_reward& rewards() const { return *dynamic_cast<const util_reward*>(mode_control().util_reward()); }
};

TEST_F(dungeon_martin_test, ten_martins_drop_the_eleventh_and_other_kinds_do_not_and_a_retry_starts_again) {
  start_mode();
  run_mode_to_battle();
  ASSERT_EQ(mode_state(), states::BATTLE);
  // Tried before the ten counted kills, so a refusal here cannot come from a full count.
  for (const int32_t other : {int32_t(M::MARTIN_KING), int32_t(M::MARTIN_MINI), int32_t(M::MARTIN_BALL)})
    EXPECT_FALSE(kill(other)) << other;
  // Fixes the drawn grades, so that each run repeats the same drops; the checks below hold for any
  // mix of grades.
  engine::logic_random().seed(5);
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(kill(M::MARTIN)) << i;
  EXPECT_FALSE(kill(M::MARTIN)) << "the eleventh";
  EXPECT_EQ(rewards().dead_reward_count(), 10);
  int64_t drops = 0;
  // Adds up the amounts instead of counting entries, so the total is 10 whether or not drops of
  // one grade are merged.
  for (const auto& each : mode_scene_->game_data()->take_reward_items()) {
    EXPECT_EQ(each->type(), R::CARD_INGREDIENT);
    drops += each->value();
  }
  EXPECT_EQ(drops, 10);
  const auto names = sent_names();
  // One goods request goes out for each counted drop, and none for the refused eleventh kill.
  EXPECT_EQ(std::count(names.begin(), names.end(), "goods_add2_req"), 10);

  mode_control().set_fail();
  game_event_mgr::instance().dispatch_stage_fail_packet_receive();
  game_event_mgr::instance().dispatch_game_reset();
  EXPECT_EQ(rewards().dead_reward_count(), 0) << "the reset forgets the count";
  set_dungeon_progress(3, 3);
  run_mode_to_battle();
  // The count stood at 10 before the reset, so this kill would be refused if the count had been
  // kept.
  EXPECT_TRUE(kill(M::MARTIN));
  EXPECT_EQ(rewards().dead_reward_count(), 1);
}

TEST_F(dungeon_martin_test, the_battle_runs_300_s_and_its_error_tags_carry_its_word) {
  start_mode();
  run_mode_to_battle();
  const auto* fight = dynamic_cast<ns_battle_mode::state_battle<scene_dungeon_martin>*>(
      mode_scene_->get_state(states::BATTLE));
  // The cast gives null if the BATTLE state is of another type; the assert stops the test before
  // the pointer is used.
  ASSERT_NE(fight, nullptr);
  EXPECT_FLOAT_EQ(fight->battle_time()->total_time(), 300.0f);

  // A clear above the open level is refused locally: the tag names the mode.
  set_dungeon_progress(2, 2);
  // Drops the requests recorded up to here, because the check below compares the whole list of
  // names.
  sent_.clear();
  mode_control().set_enemy_kill_count(1);
  mode_control().set_clear();
  ASSERT_EQ(sent_names(), std::vector<std::string>{"debug_log_req"});
  const auto& form = sent_.front().second;
  const auto str = std::find_if(form.begin(), form.end(), [](const auto& in_field) { return in_field.key == "str"; });
  ASSERT_NE(str, form.end());
  // The tag joins "dungeon_clear." and the scene's SHORT_NAME, so renaming that constant changes
  // this value.
  EXPECT_EQ(str->value, "dungeon_clear.martin");
}

}  // namespace
}  // namespace ns_scene_dungeon_martin
