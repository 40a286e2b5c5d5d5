// The dark eye in the composed client against the devserver on loopback:
// the world map's star stone node opens DARK_EYE_SELECT, which asks the
// levels and the period's state; its start loads "dark_eye", the battle is
// won after t seconds of its clock (the test beats the enemy side at once
// then), 2 s later the result goes out with t and its answer opens
// DARK_EYE_RESULT with the tier's reward. Back in the select popup the
// reward-take button takes that reward one level up (t is 40 s or less),
// the goods are fetched again and the single reward result opens. Later
// reports of the period follow the best time.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "arena/dark_eye/dark_eye_connect_mgr.h"
#include "arena/dark_eye/dark_eye_info_mgr.h"
#include "arena/dark_eye/dark_eye_mgr.h"
#include "arena/dark_eye/screens/dark_eye_result.h"
#include "arena/dark_eye/screens/dark_eye_select.h"
#include "battle_modes/dark_eye/brain.h"
#include "battle_modes/dark_eye/scene_dark_eye.h"
#include "composed_client_fixture.h"
#include "dark_eye_play.h"
#include "dungeon_player_fixture.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/battle_mgr.h"
#include "frame/scene_enum.h"
#include "stage_play.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"
#include "units/game_obj_kinds.h"
#include "units/util_unit.h"

namespace {

using index = ns_popup::popup_enum::index;
using states = ns_scene_dark_eye::enums;
constexpr int32_t STAR_STONE = ns_scene::scene_enum::DARK_EYE_STAR_STONE;
constexpr int32_t CLEAR_AFTER_SEC = 10;
constexpr int MAX_FRAMES = 60 * 60 * 4;
const std::set<std::string> DARK_EYE_REQUESTS = {"dark_eye_get_req", "dark_eye_info_get_req", "dark_eye_result_req",
                                                 "dark_eye_reward_take_req", "goods_each_get2_req"};

class dark_eye : public e2e_support::composed_client_test {
 protected:
  std::vector<devserver::recorded_request> dark_eye_requests() const {
    std::vector<devserver::recorded_request> out;
    for (const auto& each : server_->requests())
      if (DARK_EYE_REQUESTS.contains(each.name)) out.push_back(each);
    return out;
  }
  std::vector<std::string> names_since(size_t in_from) const {
    std::vector<std::string> out;
    const auto all = dark_eye_requests();
    for (size_t i = in_from; i < all.size(); ++i) out.push_back(all[i].name);
    return out;
  }
  static std::string field(const devserver::recorded_request& in_request, const std::string& in_name) {
    for (const auto& each : in_request.fields)
      if (each.name == in_name) return each.value;
    return "<missing>";
  }
  static ns_popup::popup* shown(index in_index) {
    ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
    return popups.is_show(in_index) ? popups.get_item(in_index) : nullptr;
  }
  static ns_dark_eye::select::dark_eye_select* select_ready() { return client::dark_eye_play::select_ready(); }
  static ns_scene_dark_eye::scene_dark_eye* battle_scene() { return client::dark_eye_play::battle_scene(); }
  static int battle_state() { return client::dark_eye_play::battle_state(); }
  // Frames until the condition holds, the party warning's auto fill tapped whenever it asks.
  template <class F>
  bool run_answering_warnings(F in_done, int in_max_frames) {
    return run_until(
        [&] {
          if (shown(index::PARTY_WARNING)) {
            EXPECT_TRUE(tap(index::PARTY_WARNING, "btn_auto_all"));
          }
          return in_done();
        },
        in_max_frames, 1);
  }
  // The period's state as the server keeps it after the clear.
  void script_period_after(int32_t in_best, int in_count) {
    devserver::scripted_answer period;
    period.body = "0|1|24|" + std::to_string(in_best) + "|0|3600|86400|end";
    server_->script("dark_eye_info_get_req", period, "", in_count);
  }
};

TEST_F(dark_eye, a_clear_is_reported_with_its_seconds_and_its_tier_reward_is_taken_one_level_up) {
  ASSERT_TRUE(to_the_map());
  ns_dark_eye::dark_eye_mgr& mgr = ns_dark_eye::dark_eye_mgr::instance();
  ASSERT_TRUE(tap_node(mgr.get_stage_index(STAR_STONE)));
  ASSERT_TRUE(run_until([] { return select_ready() != nullptr; }, 600, 1));
  EXPECT_EQ(names_since(0), (std::vector<std::string>{"dark_eye_get_req", "dark_eye_info_get_req"}));
  EXPECT_EQ(select_ready()->get_scene_index(), STAR_STONE);

  // The start; the battle to its clock's t seconds, then the enemy side beaten.
  bool started = false;
  ASSERT_TRUE(run_answering_warnings(
      [&] {
        engine::game_object* start = started ? nullptr : client::dark_eye_play::start_button_of(STAR_STONE);
        if (start != nullptr) started = static_cast<bool>(tap(*start));
        return started || battle_state() != states::NONE;
      },
      600));
  ASSERT_TRUE(run_answering_warnings([] { return battle_state() == states::BATTLE; }, MAX_FRAMES))
      << app_.scene_name() << " " << battle_state() << " " << (shown(index::COMMON_POPUP) != nullptr) << " "
      << (shown(index::PARTY_WARNING) != nullptr) << " " << (shown(index::DARK_EYE_SELECT) != nullptr);
  ns_scene_dark_eye::scene_dark_eye* scene = battle_scene();
  // The stage's own line-up: its monsters with the dark eye object and five pairs of tower balls.
  using kinds = ns_unit::game_obj::game_obj_kinds;
  int dark_eye_objects = 0, tower_balls = 0;
  const ns_team::team_abstract* enemy = battle_mgr::instance().enemy_team();
  ASSERT_NE(enemy, nullptr);
  for (const int32_t id : enemy->get_unit_index_list()) {
    const ns_unit::unit* each = enemy->get_unit(id);
    dark_eye_objects += kinds::is_dark_eye(each) ? 1 : 0;
    tower_balls += kinds::is_exact_type(each, kinds::e::DEFENSE_TOWER_BALL_UP) ||
                           kinds::is_exact_type(each, kinds::e::DEFENSE_TOWER_BALL_DOWN)
                       ? 1
                       : 0;
  }
  EXPECT_EQ(dark_eye_objects, 1);
  EXPECT_EQ(tower_balls, 10);
  ASSERT_TRUE(run_until([scene] { return scene->clear_time() >= CLEAR_AFTER_SEC || battle_state() != states::BATTLE; },
                        MAX_FRAMES, 1));
  ASSERT_EQ(battle_state(), states::BATTLE) << "the party held out for t seconds";
  // Every state request from now on answers the period as the server keeps it after the clear.
  script_period_after(CLEAR_AFTER_SEC, 12);
  ns_unit::util_unit::instance().dead_all(battle_mgr::instance().get_util_team(ns_team::team_enum::ENEMY_TEAM));
  ASSERT_TRUE(run_until([] { return battle_state() == states::CLEAR; }, 60, 1));
  const int32_t seconds = scene->clear_time();
  ASSERT_TRUE(run_until([] { return shown(index::DARK_EYE_RESULT) != nullptr; }, 600, 1));

  const auto sent = server_->requests_named("dark_eye_result_req");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(field(sent[0], "idx"), "24");
  EXPECT_EQ(field(sent[0], "clear_sec"), std::to_string(seconds));
  EXPECT_EQ(seconds, CLEAR_AFTER_SEC) << "the clock stopped at the kill";
  auto* result = dynamic_cast<ns_dark_eye::result::dark_eye_result*>(shown(index::DARK_EYE_RESULT));
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->scene_index(), STAR_STONE);
  EXPECT_TRUE(run_until([result] { return result->pic_reward().pic() != nullptr; }, 120, 1)) << "the reward shown";
  EXPECT_EQ(mgr.calc_reward(STAR_STONE)->value(), 200) << "tier 0";

  // Later in the period: a failure is shown at once, an equal clear is not sent, a faster one is.
  ns_dark_eye::dark_eye_connect_mgr& requests = ns_dark_eye::dark_eye_connect_mgr::instance();
  const size_t before = server_->requests_named("dark_eye_result_req").size();
  EXPECT_TRUE(requests.set_result(STAR_STONE, -1));
  EXPECT_TRUE(requests.set_result(STAR_STONE, seconds));
  run_until([] { return false; }, 30, 5);
  EXPECT_EQ(server_->requests_named("dark_eye_result_req").size(), before) << "nothing sent";
  EXPECT_TRUE(requests.set_result(STAR_STONE, seconds - 1));
  run_until([] { return false; }, 60, 5);
  const auto results = server_->requests_named("dark_eye_result_req");
  ASSERT_EQ(results.size(), before + 1);
  EXPECT_EQ(field(results.back(), "clear_sec"), std::to_string(seconds - 1));

  // Back in the select popup (the running stage alone), the reward button takes it.
  ASSERT_TRUE(tap(index::DARK_EYE_RESULT, "btn_start"));
  ASSERT_TRUE(run_until([] { return select_ready() != nullptr; }, 600, 1));
  engine::game_object* take = client::stage_play::find_descendant(select_ready()->owner(), "btn_reward_take");
  ASSERT_NE(take, nullptr);
  ASSERT_TRUE(tap(*take));
  ASSERT_TRUE(run_until([] { return shown(index::DARK_EYE_REWARD_TAKE_CONFIRM) != nullptr; }, 120, 1));
  settle(30);
  const size_t before_take = dark_eye_requests().size();
  ASSERT_TRUE(tap(index::DARK_EYE_REWARD_TAKE_CONFIRM, "btn_reward_take"));
  ASSERT_TRUE(run_until([] { return shown(index::REWARD_TAKE_RESULT_SINGLE) != nullptr; }, 600, 1));
  settle(5);  // the goods fetch the take's answer queued
  std::vector<std::string> after_take = names_since(before_take);
  std::erase(after_take, "dark_eye_info_get_req");
  ASSERT_EQ(after_take, (std::vector<std::string>{"dark_eye_reward_take_req", "goods_each_get2_req"}));
  const auto takes = server_->requests_named("dark_eye_reward_take_req");
  ASSERT_EQ(takes.size(), 1u);
  const auto& take_req = takes.front();
  EXPECT_EQ(field(take_req, "idx"), "24");
  EXPECT_EQ(field(take_req, "lv"), "2") << "a tier-0 best time: one level up";
  EXPECT_EQ(field(take_req, "reward_type"), "0");
  EXPECT_EQ(field(take_req, "reward_index"), "1");
  EXPECT_EQ(field(take_req, "reward_value"), "200");
  EXPECT_EQ(ns_dark_eye::dark_eye_info_mgr::instance().get_lv(STAR_STONE), 2);
  EXPECT_FALSE(take->active_in_hierarchy()) << "hidden once taken";
}

// Nothing of a battle outlives it: stage 22 played twice in one process, as
// `client --play-dark-eye 22` plays it, traces one battle.
TEST_F(dark_eye, a_second_play_in_one_process_traces_as_the_first) {
  ASSERT_TRUE(e2e_support::script_strong_dungeon_player(*server_));
  std::vector<uint64_t> hashes;
  for (int play = 0; play < 2; ++play) {
    SCOPED_TRACE(play);
    // The server keeps the period's best time: back to its seed, so only
    // the client could carry something into the second battle.
    if (play > 0) server_->reset();
    client::dark_eye_play battle(app_, ns_scene::scene_enum::DARK_EYE_EQUIPMENT_FREE_LOW, 5);
    battle.run_unpaced(2 * MAX_FRAMES);
    ASSERT_TRUE(battle.is_done()) << client::dark_eye_play::step_name(battle.current_step());
    hashes.push_back(battle.trace().hash());
  }
  EXPECT_EQ(hashes[1], hashes[0]);
}

}  // namespace
