// The infinity tower's floors in the composed client against the devserver
// on loopback, from the world map's tower button and the select popup (floor
// 7, best 20): the clear of floor 7 asks the check with the clear type and
// reports floor 8, and floor 8 follows in the same scene with its label; a
// lost floor is played again without any request. Each floor is traced from
// its first state with the logic source seeded there: a floor played twice
// traces the same.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "arena/tower/infinity_tower_info_mgr.h"
#include "battle/frame/scene_ingame_abstract.h"
#include "battle/trace/battle_trace.h"
#include "battle/trace/battle_trace_feed.h"
#include "battle_mode_fixture.h"
#include "battle_modes/infinity_tower/infinity_tower_enums.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/ui_graphic.h"
#include "frame/game_event_mgr.h"
#include "frame/lang_mgr.h"

namespace {

using states = ns_scene_infinity_tower::enums;
constexpr uint64_t SEED = 7;
constexpr int MAX_FRAMES = 60 * 60 * 8;

class tower_battle : public e2e_support::battle_mode_test {
 protected:
  // Into the tower scene on floor 7 (best 20); every floor from then on is traced on its own.
  bool enter_tower() {
    devserver::scripted_answer floors;
    floors.body = "0|1|7|20|2|0";
    server_->script("infinity_tower_get_req", floors, "", 1);
    // The server stands on floor 7 too: a return from its floor 120.
    const std::optional<std::string> returned = server_->apply(
        "infinity_tower_return_req",
        {{"lv", "120"}, {"new_lv", "7"}, {"goods_type", "24"}, {"goods_index", "3"}, {"goods_value", "1"},
         {"direct_type", "-1"}, {"direct_index", "-1"}, {"direct_value", "0"}, {"is_best", "0"}, {"slot1", "-1"},
         {"slot2", "-1"}, {"slot3", "-1"}, {"slot4", "-1"}, {"slot5", "-1"}, {"slot6", "-1"}, {"slot7", "-1"}});
    EXPECT_EQ(returned.value_or("<none>"), "0|1|7");
    if (!script_stage_4_cleared()) return false;
    if (!to_the_map()) return false;
    const ::testing::AssertionResult opened = tap_until("btn_infinity_tower", [] { return is_show(index::INFINITY_TOWER_SELECT); }, 300);
    EXPECT_TRUE(opened);
    if (!opened) return false;
    settle(90);
    feed_ = std::make_unique<ns_battle_trace::battle_trace_feed>(app_, trace_, &lib_network::http_connect::instance());
    ns_scene_game::brain::set_enter_listener([this](int in_type) {
      // A floor begins with its first make state (after the bridge on a later floor).
      if (in_type == states::MAKE_ENEMY_TEAM) {
        floor_hashes_[floor_].push_back(trace_.hash());
        trace_.reset();
        floor_ = ns_infinity_tower::infinity_tower_info_mgr::instance().current_lv();
        engine::logic_random().seed(SEED);
        feed_->set_recording(true);
      }
      entered_.push_back(in_type);
      feed_->state_entered(in_type);
    });
    return start_into(index::INFINITY_TOWER_SELECT, "infinity_tower");
  }
  bool run_until_entered(int in_state) {
    const size_t from = entered_.size();
    return run_until(
        [&] {
          for (size_t i = from; i < entered_.size(); ++i)
            if (entered_[i] == in_state) return true;
          return false;
        },
        MAX_FRAMES, 1);
  }
  ns_scene_ingame::controller_abstract* control() const {
    engine::game_object* root = engine::find("scene_infinity_tower");
    auto* scene = root ? root->get_component<ns_scene_ingame::scene_ingame_abstract>() : nullptr;
    return scene != nullptr ? scene->controller() : nullptr;
  }
  size_t tower_requests() const {
    size_t count = 0;
    for (const auto& each : server_->requests()) count += each.name.rfind("infinity_tower", 0) == 0 ? 1 : 0;
    return count;
  }
  static std::string stage_label() {
    engine::game_object* root = engine::find("scene_infinity_tower");
    engine::game_object* banner = root ? client::stage_play::find_descendant(root, "stage") : nullptr;
    engine::game_object* label = banner ? banner->find_child("txt_name") : nullptr;
    auto* text = label ? label->get_component<engine::text>() : nullptr;
    return text ? text->get_text() : "<none>";
  }

  ns_battle_trace::battle_trace trace_;
  std::unique_ptr<ns_battle_trace::battle_trace_feed> feed_;
  std::vector<int> entered_;
  int32_t floor_ = -1;
  std::map<int32_t, std::vector<uint64_t>> floor_hashes_;
};

TEST_F(tower_battle, a_clear_climbs_to_the_next_floor_in_the_same_scene_and_a_loss_replays_it_the_same) {
  ASSERT_TRUE(enter_tower());
  int loads = 0;
  app_.add_scene_listener([&loads](const std::string&) { ++loads; });
  // Floor 7 is won by the stage pass (floor 8 is passable too; the team has no
  // stage-pass ratio, so the clear reports floor 8).
  ASSERT_TRUE(run_until_entered(states::BATTLE));
  game_event_mgr::instance().dispatch_stage_pass();
  ASSERT_TRUE(run_until_entered(states::CLEAR_RESULT));
  ASSERT_TRUE(run_until([this] { return !sent("infinity_tower_clear_req").empty(); }, 600, 1));
  const auto checks = sent("infinity_tower_enable_req");
  ASSERT_EQ(checks.size(), 2u) << "the start's, then the clear's";
  EXPECT_EQ(value(checks[1], "type"), "2");
  const auto clear = sent("infinity_tower_clear_req")[0];
  EXPECT_EQ(value(clear, "uid"), KNOWN_UID);
  EXPECT_EQ(value(clear, "lv"), "8");
  EXPECT_NE(value(clear, "db_idx"), "<none>");
  EXPECT_NE(value(clear, "exp_hero_list"), "<none>");
  EXPECT_NE(value(clear, "exp_soldier_list"), "<none>");

  // Floor 8 in the same scene, named in the stage label.
  ASSERT_TRUE(run_until_entered(states::BATTLE));
  EXPECT_EQ(ns_infinity_tower::infinity_tower_info_mgr::instance().current_lv(), 8);
  EXPECT_EQ(stage_label(), lang_mgr::instance().get_text("INFINITY_TOWER") + " 8F");
  EXPECT_EQ(loads, 0) << "no scene load between floors";

  // Floor 8 lost twice: each time the same floor again without a tower
  // request (the session's exception checks go on), traced the same.
  const size_t requests = tower_requests();
  for (int round = 0; round < 2; ++round) {
    settle(120);  // two seconds of the fight, the same frames each time
    ASSERT_NE(control(), nullptr);
    control()->set_fail();
    ASSERT_TRUE(run_until_entered(states::BATTLE));
  }
  EXPECT_EQ(tower_requests(), requests);
  EXPECT_EQ(ns_infinity_tower::infinity_tower_info_mgr::instance().current_lv(), 8);
  const std::vector<uint64_t>& eights = floor_hashes_[8];
  ASSERT_EQ(eights.size(), 2u) << "the first two plays of floor 8 are closed";
  EXPECT_EQ(eights[0], eights[1]);
  EXPECT_EQ(loads, 0);
}

}  // namespace
