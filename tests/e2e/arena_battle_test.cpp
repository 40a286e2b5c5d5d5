// The arena battle in the composed client against the devserver on
// loopback: the world map's arena button opens the select popup, whose start
// finds the fixture's opponent, loads its line-up and enters the arena
// scene; the camera trip reveals the opponent, READY announces the start,
// the sides meet and my side wins, 2 s later the result is reported and the
// arena's result popup opens. Its confirm leads back to the map, whose select
// popup starts the same battle again: with the same seed it traces the same.
// A battle that runs out of time is won with one kill and lost with none.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/frame/scene_ingame_abstract.h"
#include "battle/trace/battle_trace.h"
#include "battle/trace/battle_trace_feed.h"
#include "battle_mode_fixture.h"
#include "battle_modes/pvp_basic/pvp_basic_enums.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "frame/battle_mgr.h"
#include "frame/team_abstract.h"
#include "units/unit.h"

namespace {

using states = ns_scene_pvp_basic::enums;
constexpr uint64_t SEED = 5;
constexpr int MAX_FRAMES = 60 * 60 * 8;

class arena_battle : public e2e_support::battle_mode_test {
 protected:
  // From the shown select popup into the arena scene; the battle is traced
  // from its first state, the logic source seeded at the start click.
  bool start_from_select() {
    if (!run_until([] { return is_show(index::PVP_BASIC_SELECT); }, 600, 1)) return false;
    settle(120);  // the opening's requests and the indicator's half second
    feed_.reset();
    trace_ = std::make_unique<ns_battle_trace::battle_trace>();
    feed_ = std::make_unique<ns_battle_trace::battle_trace_feed>(app_, *trace_, &lib_network::http_connect::instance());
    entered_.clear();
    ns_scene_game::brain::set_enter_listener([this](int in_type) {
      if (!feed_->is_recording() && app_.scene_name() == "pvp_basic") feed_->set_recording(true);
      if (in_type == states::CLEAR_RESULT || in_type == states::FAIL_RESULT) feed_->set_recording(false);
      if (feed_->is_recording() || in_type == states::CLEAR_RESULT || in_type == states::FAIL_RESULT)
        entered_.push_back(in_type);
      feed_->state_entered(in_type);
    });
    engine::logic_random().seed(SEED);
    return start_into(index::PVP_BASIC_SELECT, "pvp_basic");
  }
  bool play_to_result() {
    return run_until([this] { return !entered_.empty() && is_result(entered_.back()); }, MAX_FRAMES, 1);
  }
  static int kills() {
    engine::game_object* root = engine::find("scene_pvp_basic");
    auto* scene = root ? root->get_component<ns_scene_ingame::scene_ingame_abstract>() : nullptr;
    auto* control = scene != nullptr ? scene->controller() : nullptr;
    return control != nullptr ? control->enemy_kill_count() : -1;
  }
  // Back to the map through the result popup's confirm.
  bool confirm_result() {
    if (!run_until([] { return is_show(index::PVP_BASIC_RESULT); }, 300, 1)) return false;
    settle(60);
    const ::testing::AssertionResult tapped = tap(index::PVP_BASIC_RESULT, "btn_confirm");
    EXPECT_TRUE(tapped);
    if (!tapped) return false;
    return run_until([this] { return app_.scene_name() == "map"; }, 600, 1);
  }
  static bool is_result(int in_type) { return in_type == states::CLEAR_RESULT || in_type == states::FAIL_RESULT; }
  // Where the request stands among all the server saw; -1 when it never came.
  int position_of(const std::string& in_name, int in_nth = 0) const {
    const auto all = server_->requests();
    int seen = 0;
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i].name == in_name && seen++ == in_nth) return static_cast<int>(i);
    return -1;
  }

  std::unique_ptr<ns_battle_trace::battle_trace> trace_;
  std::unique_ptr<ns_battle_trace::battle_trace_feed> feed_;
  std::vector<int> entered_;
};

TEST_F(arena_battle, from_the_select_popup_the_battle_is_announced_decided_reported_and_traced_the_same_twice) {
  ASSERT_TRUE(script_stage_4_cleared());
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap("btn_pvp"));
  ASSERT_TRUE(start_from_select());
  ASSERT_TRUE(play_to_result());
  const std::vector<int> flow_head = {states::MAKE_ENEMY_TEAM, states::MAKE_MY_TEAM, states::MAKE_ETC,
                                      states::CAMERA_TRIP, states::READY, states::BATTLE};
  ASSERT_GE(entered_.size(), flow_head.size() + 2);
  EXPECT_EQ(std::vector<int>(entered_.begin(), entered_.begin() + 6), flow_head);
  // Both sides walk into each other and my side wins by kills, well before the time is up.
  EXPECT_EQ(entered_.back(), states::CLEAR_RESULT);
  EXPECT_EQ(entered_[entered_.size() - 2], states::CLEAR);

  // The start goes out once the trip is over, before the fight's end.
  const auto starts = sent("pvp_basic_start_req");
  ASSERT_EQ(starts.size(), 1u);
  const std::string opponent = value(starts[0], "enemy_uid");
  EXPECT_EQ(opponent, "2000000000000002");
  EXPECT_EQ(value(starts[0], "uid"), KNOWN_UID);
  EXPECT_EQ(value(starts[0], "is_direct"), "0");
  EXPECT_EQ(value(starts[0], "goods_type"), "0");
  EXPECT_EQ(value(starts[0], "goods_index"), "1");
  EXPECT_EQ(value(starts[0], "goods_value"), "200");
  EXPECT_NE(value(starts[0], "db_idx"), "<none>");
  EXPECT_GT(position_of("pvp_basic_start_req"), position_of("enemy_get2_req"));

  // The map's start-up report came first; the battle's follows the banner.
  ASSERT_TRUE(run_until([this] { return sent("pvp_basic_end3_req").size() >= 2; }, 300, 1));
  const auto ends = sent("pvp_basic_end3_req");
  EXPECT_EQ(value(ends[1], "uid"), KNOWN_UID);
  EXPECT_EQ(value(ends[1], "enemy_uid"), opponent);
  EXPECT_EQ(value(ends[1], "result"), "1");
  EXPECT_NE(value(ends[1], "db_idx"), "<none>");
  const uint64_t first = trace_->hash();

  // The result popup's confirm: the map, which opens the select popup again.
  ASSERT_TRUE(confirm_result());
  ASSERT_TRUE(start_from_select());
  ASSERT_TRUE(play_to_result());
  EXPECT_EQ(trace_->hash(), first) << "the same seed, the same battle";
  EXPECT_EQ(sent("pvp_basic_start_req").size(), 2u);
}

// Once the fight is on, one enemy soldier falls (or none), then every unit
// stands idle until the 300 s are up: the time-out counts the kills.
TEST_F(arena_battle, a_timed_out_battle_is_won_with_one_kill_and_lost_with_none) {
  ASSERT_TRUE(script_stage_4_cleared());
  ASSERT_TRUE(to_the_map());
  struct row {
    int kills;
    int end_state;
    const char* result;
  };
  int reported = 1;  // the map's start-up report
  for (const row& each : {row{1, states::CLEAR, "1"}, row{0, states::FAIL, "0"}}) {
    ASSERT_TRUE(tap("btn_pvp"));
    ASSERT_TRUE(start_from_select());
    ASSERT_TRUE(run_until([this] { return !entered_.empty() && entered_.back() == states::BATTLE; }, MAX_FRAMES, 1));
    settle(30);
    ASSERT_FALSE(is_result(entered_.back())) << "decided before the hold";
    if (each.kills > 0) {
      std::vector<ns_unit::unit*> enemies;
      battle_mgr::instance().enemy_team()->get_units_in_order(enemies);
      const auto soldier = std::find_if(enemies.begin(), enemies.end(), [](const ns_unit::unit* in_unit) {
        return in_unit != nullptr && in_unit->unit_type() == ns_unit::unit_enum::SOLDIER;
      });
      ASSERT_NE(soldier, enemies.end());
      ASSERT_TRUE((*soldier)->dead(true, true, true));
    }
    settle(10);  // the side's pass takes the fallen soldier away and counts it
    ASSERT_EQ(kills(), each.kills);
    battle_mgr::instance().reset_units_state();
    ASSERT_TRUE(play_to_result());
    EXPECT_EQ(entered_[entered_.size() - 2], each.end_state) << each.kills << " kill(s)";
    ASSERT_TRUE(run_until([&] { return static_cast<int>(sent("pvp_basic_end3_req").size()) > reported; }, 300, 1));
    EXPECT_EQ(value(sent("pvp_basic_end3_req")[reported], "result"), each.result) << each.kills << " kill(s)";
    ++reported;
    ASSERT_TRUE(confirm_result());
  }
}

}  // namespace
