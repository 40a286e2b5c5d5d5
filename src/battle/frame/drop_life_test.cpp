// A drop's life on the field runs in game time: faster at a higher game
// speed, held while the game is paused.
#include <gtest/gtest.h>

#include "battle/frame/battle_frame_test_fixture.h"
#include "engine/time.h"

namespace ns_scene_ingame {
namespace {

class drop_life_test : public battle_frame_test {
 protected:
  // Real seconds stepped at the given time scale.
  void run_real(float in_seconds) {
    // The small slack absorbs float error in the summed frames; without it a sum just below the
    // target would run one frame too many. A time that is no multiple of FRAME is rounded up to
    // whole frames.
    for (float t = 0.0f; t < in_seconds - 1e-4f; t += FRAME) app_.step(FRAME);
  }
};

TEST_F(drop_life_test, at_double_speed_a_drop_rises_after_one_and_a_half_seconds_and_stays_while_paused) {
  engine::game_object* fast = engine::instantiate("prefab/reward/ingame/normal");
  ASSERT_NE(fast, nullptr);
  engine::set_time_scale(2.0f);
  // At scale 2 this is about 2.9 game seconds, just short of the 3 a drop rests. The next run
  // reaches about 3.3, and the last about 4.3, past the further second of fading.
  run_real(1.45f);
  EXPECT_EQ(fast->position().y, 0.0f);
  run_real(0.2f);
  EXPECT_GT(fast->position().y, 0.0f);  // rising and fading
  run_real(0.5f);
  EXPECT_FALSE(fast->active_self());  // hidden after its second of fading

  engine::game_object* held = engine::instantiate("prefab/reward/ingame/normal");
  engine::set_time_scale(0.0f);
  run_real(10.0f);
  EXPECT_EQ(held->position().y, 0.0f);
  EXPECT_TRUE(held->active_self());
  // The scale is engine-wide state and would otherwise stay at 0 after this test.
  engine::set_time_scale(1.0f);
}

TEST_F(drop_life_test, a_reset_destroys_the_drops_and_the_scale_follows_the_reward_type) {
  struct row {
    int32_t type;
    const char* path;
    float scale;
  };
  using ns_reward::reward_enum;
  for (const row& each : {row{reward_enum::SOUL_STONE, "prefab/reward/ingame/normal", 1.0f},
                          row{reward_enum::GOODS, "prefab/reward/ingame/normal", 0.7f},
                          row{reward_enum::EQUIPMENT, "prefab/reward/ingame/normal", 0.7f},
                          row{reward_enum::CARD_FREE, "prefab/reward/ingame/card_free", 1.0f}}) {
    const ns_reward::reward_full_data reward(each.type, 1, 1, std::any());
    EXPECT_EQ(util_reward_abstract::get_path(&reward), each.path) << each.type;
    EXPECT_EQ(util_reward_abstract::get_reward_scale(each.type), each.scale) << each.type;
  }
  test_support::test_reward_maker maker;
  // All three entries point to the same reward object, yet three drops are expected: one for each
  // entry, with no merging of equals.
  const std::vector<util_reward_abstract::reward_ptr> three(
      3, std::make_shared<ns_reward::reward_full_data>(reward_enum::GOODS, 0, 5, std::any()));
  ASSERT_TRUE(maker.make_reward(&three, 2.0f, 1.0f));
  for (int i = 0; i < 3; ++i) app_.step(FRAME);
  ASSERT_EQ(maker.items()->size(), 3u);
  for (const auto& drop : *maker.items()) EXPECT_EQ(drop->position().x, 2.0f);
  // This handle outlives the emptied list, so the drop can still be watched. It is inactive right
  // after reset and gone one frame later.
  const engine::ref<engine::game_object> first = (*maker.items())[0];
  maker.reset();
  EXPECT_TRUE(maker.items()->empty());
  EXPECT_FALSE(first->active_self());
  app_.step(FRAME);
  EXPECT_FALSE(first);
}

}  // namespace
}  // namespace ns_scene_ingame
