// `client --headless --play-dungeon D --lv 1` for the slime, fire mountain
// and martin dungeons, each twice against a devserver of its own with the
// same seed: every run of a dungeon traces the same battle (one hash).
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "dungeon_player_fixture.h"
#include "headless_trace_play.h"

namespace {

TEST(dungeon_traces, each_dungeon_traces_one_battle_for_one_seed) {
  ASSERT_FALSE(e2e_support::strong_dungeon_player_basic_info().empty());
  const std::vector<int> scenes = {16, 20, 21};
  std::vector<std::future<std::pair<std::string, std::string>>> runs;
  for (const int scene : scenes)
    for (const char* run : {"a", "b"})
      runs.push_back(std::async(std::launch::async, [scene, run] {
        return e2e_support::headless_trace_play("--seed 5 --play-dungeon " + std::to_string(scene) + " --lv 1",
                                                "dungeon_" + std::to_string(scene) + run,
                                                e2e_support::strong_dungeon_player_basic_info());
      }));
  for (size_t i = 0; i < scenes.size(); ++i) {
    SCOPED_TRACE(scenes[i]);
    const auto first = runs[2 * i].get();
    const auto second = runs[2 * i + 1].get();
    EXPECT_TRUE(first.first == "RESULT_CLEAR" || first.first == "RESULT_FAIL") << first.first;
    EXPECT_EQ(first.second.size(), 16u);
    EXPECT_EQ(first, second);
  }
}

}  // namespace
