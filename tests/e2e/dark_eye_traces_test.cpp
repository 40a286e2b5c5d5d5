// `client --headless --play-dark-eye 22` twice against a devserver of its own
// with the same seed: the map's node, the select popup's start, the battle
// on its clock and the result report with its seconds trace the same battle
// (one hash).
#include <gtest/gtest.h>

#include <future>
#include <string>

#include "dungeon_player_fixture.h"
#include "headless_trace_play.h"

namespace {

TEST(dark_eye_traces, one_seed_traces_one_battle) {
  const std::string strong = e2e_support::strong_dungeon_player_basic_info();
  ASSERT_FALSE(strong.empty());
  auto run = [&strong](const char* in_run) {
    return std::async(std::launch::async, [&strong, in_run] {
      return e2e_support::headless_trace_play("--seed 5 --play-dark-eye 22", in_run, strong);
    });
  };
  auto first_run = run("dark_eye_a");
  auto second_run = run("dark_eye_b");
  const auto first = first_run.get();
  const auto second = second_run.get();
  EXPECT_TRUE(first.first == "RESULT_CLEAR" || first.first == "RESULT_FAIL") << first.first;
  EXPECT_EQ(first.second.size(), 16u);
  EXPECT_EQ(first, second);
}

}  // namespace
