// The client's command line as main reads it.
#include "command_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

client::command_line parse(std::vector<std::string> in_args) {
  std::vector<const char*> argv{"client"};
  for (const std::string& each : in_args) argv.push_back(each.c_str());
  return client::parse_command_line(static_cast<int>(argv.size()), argv.data());
}

TEST(command_line, a_seed_takes_the_whole_unsigned_64_bit_range_and_a_stage_an_int) {
  struct number_case {
    std::vector<std::string> args;
    bool ok;
    uint64_t seed;
    int32_t stage;
  };
  const number_case cases[] = {
      {{"--seed", "18446744073709551615"}, true, UINT64_MAX, -1},
      {{"--seed", "9223372036854775808"}, true, 9223372036854775808ull, -1},
      {{"--seed", "18446744073709551616"}, false, 0, -1},
      {{"--seed", "-1"}, false, 0, -1},
      {{"--seed", "5x"}, false, 0, -1},
      {{"--headless", "--play-stage", "2147483647"}, true, 0, INT32_MAX},
      {{"--headless", "--play-stage", "2147483648"}, false, 0, -1},
  };
  for (const number_case& c : cases) {
    const client::command_line cl = parse(c.args);
    SCOPED_TRACE(c.args.back());
    EXPECT_EQ(cl.ok, c.ok) << cl.error;
    if (!c.ok) continue;
    EXPECT_EQ(cl.seed, c.seed);
    EXPECT_EQ(cl.play_stage, c.stage);
  }
}

TEST(command_line, a_dark_eye_play_runs_headless_and_alone) {
  struct play_case {
    std::vector<std::string> args;
    bool ok;
  };
  const play_case cases[] = {
      {{"--headless", "--play-dark-eye", "22"}, true},
      {{"--play-dark-eye", "22"}, false},
      {{"--headless", "--play-dark-eye", "22", "--play-stage", "1"}, false},
      {{"--headless", "--play-dark-eye", "22", "--play-dungeon", "16"}, false},
      {{"--headless", "--play-dark-eye", "22", "--lv", "2"}, false},
      {{"--headless", "--play-dark-eye", "-1"}, false},
  };
  for (const play_case& c : cases) {
    const client::command_line cl = parse(c.args);
    SCOPED_TRACE(testing::PrintToString(c.args));
    EXPECT_EQ(cl.ok, c.ok) << cl.error;
    if (c.ok) {
      EXPECT_EQ(cl.play_dark_eye, 22);
    }
  }
}

}  // namespace
