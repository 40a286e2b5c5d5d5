// What both guild battles share: the trip no key shortens, the start
// registered at READY (and refused without the region's record), the 2 s
// banners before the report, the experience and one trace for one battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/trace/battle_trace.h"
#include "battle/trace/battle_trace_feed.h"
#include "battle_modes/guild_battle/guild_mode_test_fixture.h"
#include "guild/core/guild_connect_mgr.h"
#include "engine/random.h"
#include "engine/time.h"
#include "frame/game_event_mgr.h"
#include "network/http_connect.h"
#include "world_map/map_mgr.h"

namespace ns_scene_guild_battle {
namespace {

// The banners of each mode's end: the versus battle's own, else the frame's.
template <class Mode>
struct banners;
template <>
struct banners<versus_mode> {
  static constexpr const char* CLEAR = "obj_win";
  static constexpr const char* FAIL = "obj_lose";
};
template <>
struct banners<monster_mode> {
  static constexpr const char* CLEAR = "txt_clear";
  static constexpr const char* FAIL = "txt_fail";
};

// The typed suite needs a template of one type parameter; each test below then runs once for the
// versus battle and once for the monster battle.
template <class Mode>
using guild_modes = guild_mode_test<Mode>;
using mode_types = ::testing::Types<versus_mode, monster_mode>;
TYPED_TEST_SUITE(guild_modes, mode_types);

TYPED_TEST(guild_modes, the_trip_takes_its_steps_whatever_is_pressed_then_ready_registers_the_start) {
  using states = typename TestFixture::states;
  this->start_mode();
  this->run_mode_until(states::CAMERA_TRIP, 5.0f);
  ASSERT_EQ(this->mode_state(), states::CAMERA_TRIP);
  // Counts how often the skip hint is switched on; hiding it adds nothing.
  int hints = 0;
  auto hint = game_event_mgr::instance().event_press_key_text_visible.connect([&](bool in_shown) {
    hints += in_shown ? 1 : 0;
  });
  auto* trip = dynamic_cast<state_camera_trip<typename TestFixture::scene_type>*>(
      this->mode_scene_.get()->get_state(states::CAMERA_TRIP));
  ASSERT_NE(trip, nullptr);
  float spent = 0.0f, move = -1.0f;
  // The button goes down before the frame and up after it, so each frame of the trip sees a press.
  // The 10 s cap ends the loop if the trip hangs.
  while (this->mode_state() == states::CAMERA_TRIP && spent < 10.0f) {
    engine::input::feed_key(engine::key_code::mouse0, true);
    this->step(TestFixture::FRAME);
    engine::input::feed_key(engine::key_code::mouse0, false);
    spent += TestFixture::FRAME;
    // The length of the move to the right is read while that step runs, because the later steps
    // set targets of their own. It stays -1 if the step is never seen, which the check for at
    // least 1 s below catches.
    if (trip->current_step() == decltype(trip->current_step())::MOVE_RIGHT) move = trip->target_time();
  }
  ASSERT_EQ(this->mode_state(), states::READY);
  ASSERT_GE(move, 1.0f);
  // Each of the four waits ends on the frame that passes it.
  EXPECT_NEAR(spent, 0.5f + move + 1.0f + 2.0f, 5.0f * TestFixture::FRAME);
  EXPECT_EQ(hints, 0) << "no skip, so no hint";
  const auto start = this->last_sent("guild_battle_start2_req");
  ASSERT_FALSE(start.empty());
  // The monster battle's region has an empty owner uid, yet its request has to carry "-1"; the
  // versus battle sends the owner's uid.
  EXPECT_EQ(this->field(start, "enemy_uid"), TypeParam::START_UID);
  EXPECT_EQ(this->field(start, "grade"), "0");
  EXPECT_EQ(this->field(start, "stage"), "0");
  // READY lasts 0.7 s before the battle; two frames are allowed for the step that passes the
  // limit.
  EXPECT_NEAR(this->run_mode_until(states::BATTLE, 2.0f), 0.7f, 2.0f * TestFixture::FRAME);
}

TYPED_TEST(guild_modes, without_the_region_record_ready_leaves_for_the_world_map_and_sends_nothing) {
  using states = typename TestFixture::states;
  this->start_mode();
  this->run_mode_until(states::CAMERA_TRIP, 5.0f);
  // The record goes only after the trip has begun, since the scene's reset needs the stage first;
  // READY is then the state that meets its absence.
  ns_guild::guild_stage_info_mgr::instance().reset();
  this->run_mode_until(states::READY, 10.0f);
  // The extra frames give a late request the time to appear before the count is taken.
  for (int i = 0; i < 60; ++i) this->step(TestFixture::FRAME);
  EXPECT_EQ(this->count_sent("guild_battle_start2_req"), 0);
  EXPECT_EQ(ns_scene::scene_mgr::instance()->reserved_scene_index(), ns_scene::scene_enum::MAP);
  ASSERT_FALSE(this->loads_.empty());
  // The map is the reserved target, but the scene loaded first is the loading one.
  EXPECT_EQ(this->loads_.front(), "loading");
}

// At three times the game speed the clock runs out after 299 / 3 s; the
// banner still stands 2 s of real time before the loss goes out.
TYPED_TEST(guild_modes, a_time_out_fails_and_2_s_later_reports_a_loss_with_a_tenth_of_the_experience) {
  using states = typename TestFixture::states;
  constexpr float SPEED = 3.0f;
  this->start_mode();
  this->add_idle_units();
  this->run_mode_to_battle();
  ASSERT_EQ(this->mode_state(), states::BATTLE);
  engine::set_time_scale(SPEED);
  // The speed-up leaves about 100 s to run, far below the 400 s cap, and the coarser 0.05 s frame
  // keeps that to some 2000 steps.
  this->run_mode_until(states::FAIL, 400.0f, 0.05f);
  ASSERT_EQ(this->mode_state(), states::FAIL);
  EXPECT_TRUE(this->hud_shows(banners<TypeParam>::FAIL));
  EXPECT_EQ(this->count_sent("guild_battle_end2_req"), 0);
  // On scaled time the banner would be gone after 2 / 3 = 0.67 s, so a wait near 2 s shows that
  // the speed does not touch it.
  EXPECT_NEAR(this->run_mode_until(states::FAIL_RESULT, 5.0f), 2.0f, 2.0f * TestFixture::FRAME);
  // The time scale is global, so it is put back before the checks that could end the test early.
  engine::set_time_scale(1.0f);
  EXPECT_TRUE(this->missions_.empty());
  const auto report = this->last_sent("guild_battle_end2_req");
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(this->field(report, "result"), "0");
  EXPECT_EQ(this->field(report, "enemy_uid"), TypeParam::START_UID);
  EXPECT_EQ(this->field(report, "scene"), "8");
  EXPECT_EQ(this->field(report, "grade"), "0");
  EXPECT_EQ(this->field(report, "stage"), "0");
  // The stage's experience at level 1, a tenth, rounded half to even.
  const float share = static_cast<float>(map::map_mgr::instance().get_exp(0, 1)) * 0.1f;
  // An experience of 25 gives 2.5 and so 2, one of 35 gives 3.5 and so 4; one of 4 gives 0.4,
  // which rounds to 0 and is raised to the minimum of 1.
  const int32_t tenth = std::max(1, static_cast<int32_t>(std::nearbyint(share)));
  EXPECT_EQ(this->given_exp_, (std::vector<std::pair<int32_t, int32_t>>{{TypeParam::SCENE, tenth}}));
  EXPECT_EQ(game_info_mgr::instance().guild_battle_result_reserved(), ns_pvp::pvp_enum::LOSE);
}

TYPED_TEST(guild_modes, a_clear_needs_a_kill_counts_the_mission_and_reports_a_win_with_the_party) {
  using states = typename TestFixture::states;
  this->start_mode();
  this->run_mode_to_battle();
  // A clear without a kill is turned into a loss: the call returns false and the battle stands in
  // FAIL, so a restart has to come before the second attempt.
  EXPECT_FALSE(this->mode_control().set_clear());
  EXPECT_EQ(this->mode_state(), states::FAIL) << "no kill";
  this->restart();
  this->run_mode_to_battle();
  ASSERT_EQ(this->mode_state(), states::BATTLE);
  // Drops what the lost battle sent, so the report found below can only come from the won one.
  this->sent_.clear();
  // One kill is the smallest count above the refused zero.
  this->mode_control().set_enemy_kill_count(1);
  ASSERT_TRUE(this->mode_control().set_clear());
  EXPECT_EQ(this->mode_state(), states::CLEAR);
  EXPECT_TRUE(this->hud_shows(banners<TypeParam>::CLEAR));
  // The list is not cleared after the lost battle, so exactly one entry also shows that the
  // refused clear counted no mission.
  EXPECT_EQ(this->missions_, (std::vector<std::pair<int32_t, int32_t>>{{17, 1}}));
  this->run_mode_until(states::CLEAR_RESULT, 5.0f);
  const auto report = this->last_sent("guild_battle_end2_req");
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(this->field(report, "result"), "1");
  EXPECT_EQ(this->field(report, "enemy_uid"), TypeParam::START_UID);
  // Checks that the key is present, not its content: the lookup returns this text for an absent
  // key.
  EXPECT_NE(this->field(report, "party_list"), "<missing>");
  // Stored before the report was queued; the answer has not come.
  EXPECT_EQ(game_info_mgr::instance().guild_battle_result_reserved(), ns_pvp::pvp_enum::WIN);
}

// The start answer comes at a fixed frame of the battle; two runs from the
// same seed write the same trace.
TYPED_TEST(guild_modes, one_battle_gives_one_trace_twice) {
  using states = typename TestFixture::states;
  this->start_mode();
  this->add_idle_units();
  // The first run starts from the trip and the second from the result state; the restart inside
  // the run brings both to the same beginning.
  this->run_mode_until(states::CAMERA_TRIP, 5.0f);
  auto run = [this] {
    ns_battle_trace::battle_trace trace;
    ns_battle_trace::battle_trace_feed feed(this->sides_->app(), trace, &this->transport_->net());
    // The listener holds a reference to a feed local to this run, so it has to be removed before
    // the run returns.
    ns_scene_game::brain::set_enter_listener([&feed](int in_type) { feed.state_entered(in_type); });
    // Seeded right before the restart, so random draws made earlier, which differ between the two
    // runs, cannot shift the battle's own.
    engine::logic_random().seed(5);
    // Recording starts ahead of the restart, so the building of the sides is in the trace too.
    feed.set_recording(true);
    this->restart();
    this->run_mode_to_battle();
    // A fixed count of frames rather than a time puts the answer at the same point of both runs.
    for (int i = 0; i < 30; ++i) this->step(TestFixture::FRAME);
    const auto answer = lib_network::http_connect::retrieve_packet("0|1|end");
    ns_guild::guild_connect_mgr::instance().onBattleStartAns(answer ? &*answer : nullptr);
    this->mode_control().set_fail();
    this->run_mode_until(states::FAIL_RESULT, 5.0f);
    feed.set_recording(false);
    ns_scene_game::brain::set_enter_listener(nullptr);
    return trace.hash();
  };
  const uint64_t first = run();
  // Two runs that recorded nothing would also agree, so the first hash must differ from that of an
  // empty trace.
  EXPECT_NE(first, ns_battle_trace::battle_trace().hash());
  EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace ns_scene_guild_battle
