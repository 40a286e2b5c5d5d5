// The mining rules: state from the scan and the start, whole hours counted in
// single precision up to 10, a fiftieth per hour rounded halves to even, the
// take clamped to what is left, and the information line.
#include <gtest/gtest.h>

#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "goods/reward_util_str.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/rules/util_mining.h"
#include "world_map/stage_data_mgr.h"

namespace {

using ns_guild::guild_enum;

// The rules keep no state, but they read the stage table and the guild info, which are shared
// instances. The fixture therefore clears the stages on both sides of each test and resets the
// guild info afterwards.
class mining : public ::testing::Test {
 protected:
  void SetUp() override {
    lang_mgr::instance().load(lang_enum::ENG);
    map::stage_data_mgr::instance().reset();
    ns_guild::guild_info_mgr::instance().set_mining_type(1);
  }
  void TearDown() override {
    map::stage_data_mgr::instance().reset();
    ns_guild::guild_info_mgr::instance().reset();
  }
  // A stage whose mining reward of type 1 is `in_full` gold (type 0 holds 7).
  static int32_t stage_mining(int32_t in_full) {
    const map::stage_data_ptr stage = map::stage_data_mgr::instance().add_item();
    map::stage_guild_data& data = *stage->guild_data();
    // Parts 0 and 1 are zeroed for both mining types and part 2 carries the amount; the take test
    // relies on this when it expects type 0 and index 0.
    for (int part = 0; part < 2; ++part) {
      data.set(map::stage_guild_data::mining_slot(0, part), 0);
      data.set(map::stage_guild_data::mining_slot(1, part), 0);
    }
    // A different amount for type 0 exposes a wrong choice of mining type: 7 / 50 rounds to 0 an
    // hour, not the 20 that 1000 gives.
    data.set(map::stage_guild_data::mining_slot(0, 2), 7);
    data.set(map::stage_guild_data::mining_slot(1, 2), in_full);
    return stage->index();
  }
  // Null becomes -1, which keeps "nothing to take" apart from a reward whose value is 0.
  static int64_t value_of(const ns_reward::reward_data_ptr& in_reward) { return in_reward ? in_reward->value() : -1; }

  ns_guild::util_mining rules_;
};

TEST_F(mining, state_follows_the_scan_and_the_start) {
  EXPECT_EQ(rules_.find_state(false, 500), guild_enum::mining_state::IDLE);
  EXPECT_EQ(rules_.find_state(true, -1), guild_enum::mining_state::MINING_READY);
  // Second 0 already counts as mining; only a negative count means not started.
  EXPECT_EQ(rules_.find_state(true, 0), guild_enum::mining_state::MINING);
}

TEST_F(mining, periods_and_hourly_values) {
  const struct {
    int32_t sec, periods;
  } periods[] = {{0, -1}, {-5, -1}, {1, 0}, {3599, 0}, {3600, 1}, {9000, 2}, {36000, 10}, {108000, 10}};
  // The pairs 0 and 1, and 3599 and 3600, sit on either side of the two limits; 36000 reaches the
  // cap and 108000 stays there.
  for (const auto& c : periods) EXPECT_EQ(rules_.calc_period(c.sec), c.periods) << c.sec << " s";
  const struct {
    int64_t full, per_hour;
  } values[] = {{0, -1}, {1000, 20}, {75, 2}, {125, 2}, {25, 0}, {26, 1}};
  // 125 and 25 land on 2.5 and 0.5, where rounding halves up would give 3 and 1 instead of 2 and
  // 0. 26 is just past the half and gives 1.
  for (const auto& c : values) EXPECT_EQ(rules_.calc_value_per_period(c.full), c.per_hour) << c.full;
}

TEST_F(mining, the_take_counts_full_hours_of_the_seasons_type_up_to_what_is_left) {
  const int32_t stage = stage_mining(1000);
  const struct {
    int32_t sec;
    int64_t already, value;
  } cases[] = {{9000, 0, 40},       {36000, 0, 200}, {108000, 0, 200}, {36000, 950, 50},
               {3540, 0, -1},       {-1, 0, -1},     {0, 0, -1},       {36000, 1000, -1}};
  // At 20 an hour, 9000 s give 40. Ten hours give 200, but only 50 when 950 is already mined. 3540
  // s is one minute short of the first hour, so the result is null.
  for (const auto& c : cases)
    EXPECT_EQ(value_of(rules_.calc_mining_reward(stage, c.sec, c.already)), c.value)
        << c.sec << " s, " << c.already << " mined";
  const auto taken = rules_.calc_mining_reward(stage, 3600, 0);
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->type(), 0);
  EXPECT_EQ(taken->index(), 0);

  EXPECT_EQ(value_of(rules_.calc_mining_reward(stage_mining(25), 36000, 0)), 0) << "a fiftieth of 25 rounds to 0";
  EXPECT_EQ(rules_.calc_mining_reward(99, 36000, 0), nullptr) << "no such stage";
  EXPECT_EQ(rules_.calc_mining_reward(stage_mining(0), 36000, 0), nullptr) << "no valid reward";
  ns_guild::guild_info_mgr::instance().set_mining_type(5);
  EXPECT_EQ(rules_.calc_mining_reward(stage, 36000, 0), nullptr) << "mining type outside 0..4";
}

// 1200 mined out of 1000 would leave -200, so the line must show 0 as the remainder next to the
// hourly 20.
TEST_F(mining, the_information_line_names_what_is_left_and_the_hourly_value) {
  const int32_t stage = stage_mining(1000);
  const ns_reward::util_str names;
  std::string desc = lang_mgr::instance().get_text("MINING_INFO_DESC");
  // Without "{2}" in the text, the later check for "10" would not show that the hour limit was
  // filled in.
  ASSERT_NE(desc.find("{2}"), std::string::npos);
  const std::string line = rules_.str_mining_info(stage, 1200);
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(line.rfind("- " + lang_mgr::instance().get_text("MINING_INFO_TITLE") + " : <color=#FFFFFF>", 0), 0u) << line;
  EXPECT_NE(line.find(names.str_reward(0, 0, 0, false, true)), std::string::npos) << "remaining never below 0";
  EXPECT_NE(line.find(names.str_reward(0, 0, 20, false, true)), std::string::npos) << line;
  EXPECT_NE(line.find("10"), std::string::npos);
  EXPECT_EQ(line.find('{'), std::string::npos) << "every placeholder filled";

  ns_guild::guild_info_mgr::instance().set_mining_type(-1);
  EXPECT_EQ(rules_.str_mining_info(stage, 0), "");
  EXPECT_EQ(rules_.str_mining_info(99, 0), "");
}

}  // namespace
