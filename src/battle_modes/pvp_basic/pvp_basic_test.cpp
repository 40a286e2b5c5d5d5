/*
 * Plays arena battles through the real scene and checks what is visible, which requests went out
 * and which missions were counted. The battle tests start the arena, add idle units and then step
 * frames until the state they wait for. run_mode_until returns whether or not that state came, so
 * the important states are asserted after the run. Two smaller tests check the opponent's text and
 * the reward drops without starting a battle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_modes/deco/deco_obj_spine.h"
#include "battle_modes/pvp_basic/holly_list.h"
#include "battle_modes/pvp_basic/hud.h"
#include "battle_modes/pvp_basic/pvp_basic_test_fixture.h"
#include "battle_modes/pvp_basic/util_reward.h"
#include "engine/input.h"
#include "ui/outside_text.h"

namespace ns_scene_pvp_basic {
namespace {

// Null while the scene root does not exist.
hud* arena_hud() {
  engine::game_object* root = engine::find(scene_pvp_basic::ROOT_NAME);
  return root != nullptr ? root->get_component_in_children<hud>(true) : nullptr;
}

bool shown(const engine::game_object* in_part) { return in_part != nullptr && in_part->active_self(); }
// Labels and decorations are judged by the active flag of the object that owns them.
bool shown(const engine::component* in_part) { return in_part != nullptr && shown(in_part->owner()); }

// The opponent stays unseen through the making and most of the trip, which
// no key can shorten; the decorations fade first, then the whole side shows
// at once; the start request waits for READY, and the camera stays at the
// opponent's end.
TEST_F(pvp_basic_test, the_trip_reveals_the_opponent_and_only_then_the_start_is_announced) {
  start_arena();
  // start_mode steps at most 10 frames to leave NONE, so this also proves that the battle really
  // began.
  ASSERT_EQ(mode_state(), states::MAKE_ENEMY_TEAM);
  add_idle_units();
  // Collected before the trip, because the same unit is watched from hidden to shown.
  const std::vector<ns_unit::unit*> enemy = [] {
    std::vector<ns_unit::unit*> out;
    ns_scene_game::sides::team(ns_team::team_enum::ENEMY_TEAM)->get_units_in_order(out);
    return out;
  }();
  ASSERT_EQ(enemy.size(), 1u);
  run_mode_until(states::CAMERA_TRIP, 5.0f);
  ASSERT_EQ(mode_state(), states::CAMERA_TRIP);
  EXPECT_FALSE(enemy[0]->owner()->active_self());
  const holly_list* decorations = mode_scene_->decorations();
  ASSERT_NE(decorations, nullptr);
  ASSERT_FALSE(decorations->items().empty());
  for (const auto& each : decorations->items()) EXPECT_TRUE(shown(each.get())) << "shown at the reset";

  float trip = 0.0f;
  bool faded_first = false;
  // Held through the whole wait: a trip that a key could skip would end early and fail the 2 s
  // check below.
  engine::input::feed_key(engine::key_code::mouse0, true);
  // The 6 s cap ends the loop if the opponent never appears.
  while (!enemy[0]->owner()->active_self() && trip < 6.0f) {
    step(FRAME);
    trip += FRAME;
    faded_first = decorations->items().front()->mode() != ns_deco::deco_obj::IDLE;
  }
  engine::input::feed_key(engine::key_code::mouse0, false);
  EXPECT_TRUE(faded_first) << "the decorations fade before the opponent shows";
  EXPECT_GE(trip, 2.0f) << "0.5 s, the move right, 0.5 s";
  EXPECT_EQ(mode_state(), states::CAMERA_TRIP) << "held keys skip nothing";
  EXPECT_TRUE(shown(arena_hud()->txt_appear()));
  EXPECT_TRUE(sent_.empty()) << "nothing before READY";

  // About 1 s is left between the opponent's showing and READY, with two frames of tolerance for
  // the stepping.
  EXPECT_NEAR(run_mode_until(states::READY, 3.0f), 1.0f, 2.0f * FRAME);
  // The whole list is compared, so a repeated request or an additional one fails here too.
  ASSERT_EQ(sent_names(), std::vector<std::string>{"pvp_basic_start_req"});
  const lib_network::form_data& start = sent_[0].second;
  // field gives "<missing>" for an absent key, so a field left out of the form fails these
  // comparisons as well.
  EXPECT_EQ(field(start, "enemy_uid"), OPPONENT);
  EXPECT_EQ(field(start, "is_direct"), "0");
  EXPECT_EQ(field(start, "goods_type"), "0");
  EXPECT_EQ(field(start, "goods_index"), "1");
  EXPECT_EQ(field(start, "goods_value"), "200");
  EXPECT_TRUE(shown(arena_hud()->obj_vs()));
  EXPECT_FALSE(shown(arena_hud()->txt_appear()));
  EXPECT_TRUE(shown(arena_hud()->txt_info_enemy())) << "the info labels stand during the fight";
  run_mode_until(states::BATTLE, 1.0f);
  ns_scroll::scroll* view = mode_scene_->scroll();
  ASSERT_NE(view, nullptr);
  EXPECT_GT(view->camera_object()->position().x, view->move_left()) << "no way back";
}

// The battle time runs out: a win with one kill, a loss without; the banner
// stands 2 s, then the result goes to the arena manager.
class pvp_basic_time_out : public pvp_basic_test, public ::testing::WithParamInterface<int32_t> {};

TEST_P(pvp_basic_time_out, is_won_by_one_kill_and_reported_two_seconds_after_the_banner) {
  const int32_t kills = GetParam();
  const bool is_win = kills > 0;
  start_arena();
  add_idle_units();
  run_mode_until(states::BATTLE, 8.0f);
  ASSERT_EQ(mode_state(), states::BATTLE);
  // Written straight into the controller, so no unit has to fall for it.
  mode_control().set_enemy_kill_count(kills);
  // Steps of 0.1 s keep this wait to about 3,000 frames; the 320 s cap leaves room beyond the 300
  // s battle time.
  const float fight = run_mode_until(is_win ? states::CLEAR : states::FAIL, 320.0f, 0.1f);
  ASSERT_EQ(mode_state(), is_win ? states::CLEAR : states::FAIL);
  EXPECT_NEAR(fight, 299.0f, 0.2f) << "the clock's end, not a beaten side";
  hud* view = arena_hud();
  EXPECT_TRUE(shown(is_win ? view->obj_win() : view->obj_lose()));
  EXPECT_FALSE(shown(view->obj_vs()));
  // The play counts for a win and a loss alike, while the win mission has an entry only after a
  // win.
  EXPECT_EQ(daily_[scene_pvp_basic::DAILY_PVP_BASIC_PLAY], 1);
  EXPECT_EQ(missions_.count(scene_pvp_basic::MISSION_PVP_BASIC_WIN), is_win ? 1u : 0u);
  EXPECT_EQ(sent_names().back(), "pvp_basic_start_req") << "no request at the banner";
  // END_BANNER_TIME is 2 s, but the state can change only on a frame, hence the tolerance of two
  // frames.
  EXPECT_NEAR(run_mode_until(is_win ? states::CLEAR_RESULT : states::FAIL_RESULT, 3.0f), 2.0f, 2.0f * FRAME);
  ASSERT_EQ(sent_names().back(), "pvp_basic_end3_req");
  EXPECT_EQ(field(sent_.back().second, "enemy_uid"), OPPONENT);
  EXPECT_EQ(field(sent_.back().second, "result"), is_win ? "1" : "0");
  EXPECT_TRUE(mode_control().util_reward()->items()->empty()) << "no drop on a time-out";
}

// With 0 the test expects FAIL and the LOSE mark, with 1 CLEAR and the WIN mark.
INSTANTIATE_TEST_SUITE_P(kills, pvp_basic_time_out, ::testing::Values(0, 1));

TEST_F(pvp_basic_test, the_opponent_s_info_escapes_its_name_and_groups_the_rank) {
  const std::string info = hud::str_enemy_info(ns_pvp_basic::pvp_basic_mgr::instance().enemy_info());
  const std::string name = ns_ui::escape_outside_text("<b>Rival");
  // rfind from position 0 matches only at the start, so the text must open with the escaped name,
  // the line break and the bracket.
  EXPECT_EQ(info.rfind(name + "\n(", 0), 0u) << info;
  EXPECT_NE(info.find("12,345"), std::string::npos) << info;
  EXPECT_NE(info.find("980)"), std::string::npos) << info;
  EXPECT_EQ(info.find("<b>"), std::string::npos) << "no tag of the opponent's reaches the label";
}

TEST_F(pvp_basic_test, the_clear_drop_is_made_once_a_battle_and_a_fail_drop_every_time) {
  util_reward drops;
  EXPECT_TRUE(drops.take_clear_reward(1.0f, 0.0f, nullptr));
  EXPECT_FALSE(drops.take_clear_reward(2.0f, 0.0f, nullptr));
  // Made after the clear drop is spent, which shows that the one does not block the other.
  EXPECT_TRUE(drops.take_fail_reward(3.0f, 0.0f));
  EXPECT_TRUE(drops.take_fail_reward(4.0f, 0.0f));
}

}  // namespace
}  // namespace ns_scene_pvp_basic
