/*
 * Checks the decisions that follow a battle: which stage comes next, what auto-repeat does after a
 * win or a loss, and which tutorial a clear starts. The stage tests and the tutorial tests share a
 * small graph built in the global stage managers before each test and removed after it. Records
 * are added by the tests as they need them, and the tutorial engine is replaced by functions that
 * log the attempts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/stage_battle/auto_repeat_choice.h"
#include "battle/stage_battle/result_util_tuto.h"
#include "battle/stage_battle/util_next_stage.h"
#include "frame/game_enum.h"
#include "ui/pic_enums.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace ns_scene_game {
namespace {

using state = util_next_stage::next_stage_state;
using stage_type = map::map_enum::stage_type;

// A small stage graph:
//   0 -> 1;  1 -> 2, 3 (a fork);  4 -> 5 (dungeon), 6;  7, 8 -> 9 -> 10 (a
//   meeting point, then a route end);  11 -> 5 (only a dungeon ahead);
//   7, 8 -> 12 (a meeting point with nothing ahead).
class next_stage_graph : public ::testing::Test {
 protected:
  void SetUp() override {
    // The managers are singletons, so stages or records left by another test would shift the
    // indexes and change the links.
    stage_data_mgr().reset();
    map::stage_info_mgr::instance().reset();
    // Stages are numbered in the order they are added, so this loop makes indexes 0 to 12 and the
    // links below can use them directly.
    for (int i = 0; i <= 12; ++i) stage_data_mgr().add_item()->set_max_lv(5);
    stage(5)->set_stage_type(stage_type::DUNGEON);
    // The order of the links matters where the first normal next stage is taken: 2 is linked
    // before 3, and the dungeon 5 before 6 to show that it is passed over.
    for (auto [from, to] : std::vector<std::pair<int, int>>{
             {0, 1}, {1, 2}, {1, 3}, {4, 5}, {4, 6}, {7, 9}, {8, 9}, {9, 10}, {11, 5}, {7, 12}, {8, 12}})
      link(from, to);
    // Reached the meeting points from 7.
    map::map_mgr::instance().load_last_played_stage_index(7);
    // Set after the 7, which thereby becomes the stage played before this one. That makes 8 the
    // open route at the meeting points.
    map::map_mgr::instance().set_last_played_stage_index_game(9);
  }
  void TearDown() override {
    stage_data_mgr().reset();
    map::stage_info_mgr::instance().reset();
    // With -1 no last played stage is carried over into other tests.
    map::map_mgr::instance().load_last_played_stage_index(-1);
  }
  static map::stage_data_mgr& stage_data_mgr() { return map::stage_data_mgr::instance(); }
  static map::stage_data* stage(int in_index) { return stage_data_mgr().get_item(in_index).get(); }
  // Both directions are needed: forks are found through the next stages, meeting points through
  // the previous ones.
  static void link(int in_from, int in_to) {
    stage(in_from)->add_stage_next(in_to);
    stage(in_to)->add_stage_prev(in_from);
  }
  // Creates the record if there is none and otherwise overwrites its level, so two calls for one
  // stage change the same record. The manager keeps the record, so the pointer holds until the
  // next reset.
  static map::stage_info* record(int in_index, int in_lv) {
    auto info = map::stage_info_mgr::instance().get_item(in_index, true);
    info->set_lv(in_lv);
    return info.get();
  }
};

TEST_F(next_stage_graph, decides_the_next_stage_by_the_links) {
  // A level of 2 means that level 1 has been cleared, and a level of 1 that nothing has. The index
  // is -1 for each state but NORMAL.
  struct row {
    int stage;
    int lv;
    bool auto_branch_move;
    state expected_state;
    int expected_index;
  };
  const row rows[] = {
      {0, 2, false, state::NORMAL, 1},      // one normal next stage
      {0, 1, false, state::NONE, -1},       // never cleared
      {1, 2, false, state::BRANCH, -1},     // a fork stops
      {1, 2, true, state::NORMAL, 2},       // ... or takes the first normal one
      {4, 2, true, state::NORMAL, 6},       // the first one is a dungeon
      {9, 2, false, state::BRANCH, -1},     // a meeting point with the other route open
      {9, 2, true, state::NORMAL, 10},      // ... moving on
      {10, 2, false, state::ALL_CLEAR, -1}, // a route end
      {11, 2, false, state::ALL_CLEAR, -1}, // nothing normal ahead
      {12, 2, false, state::NORMAL, 8},     // nothing ahead, the other route's stage instead
  };
  for (const row& r : rows) {
    // A new object per row keeps the result of one row out of the next.
    util_next_stage next;
    next.set_next_stage(stage(r.stage), record(r.stage, r.lv), r.auto_branch_move);
    EXPECT_EQ(next.state(), r.expected_state) << "stage " << r.stage << " auto " << r.auto_branch_move;
    EXPECT_EQ(next.stage_index(), r.expected_index) << "stage " << r.stage << " auto " << r.auto_branch_move;
  }
  util_next_stage none;
  // A missing record gives the same answer as a stage that was never cleared.
  none.set_next_stage(stage(0), nullptr, false);
  EXPECT_EQ(none.state(), state::NONE);
}

TEST_F(next_stage_graph, the_other_route_is_a_normal_previous_stage_not_played_before) {
  util_next_stage next;
  // Stage 9 has 7 and 8 before it. The 7 was played last, which leaves 8.
  EXPECT_EQ(next.get_play_enable_prev_stage_index(stage(9)), 8);
  EXPECT_EQ(next.get_play_enable_prev_stage_index(stage(10)), -1);  // one previous stage
  // With 8 a dungeon, the only normal previous stage is the one already played, so none is left.
  stage(8)->set_stage_type(stage_type::DUNGEON);
  EXPECT_EQ(next.get_play_enable_prev_stage_index(stage(9)), -1);
}

TEST(auto_repeat_choice, a_clear_chooses_by_the_auto_type) {
  using c = auto_repeat::clear_choice;
  struct row {
    game_enum::auto_type type;
    bool at_max;
    c expected;
  };
  // Being at the top level matters only for the types that climb levels and then move: they switch
  // from NEXT_LEVEL to moving on. The repeating type stays with NEXT_LEVEL, and the NEXT_STAGE
  // types choose a stage even below the top.
  const row rows[] = {
      {game_enum::NEXT_LV_LAST_LV_REPEAT, false, c::NEXT_LEVEL},
      {game_enum::NEXT_LV_LAST_LV_REPEAT, true, c::NEXT_LEVEL},
      {game_enum::NEXT_LV_NEXT_STAGE_MOVE, false, c::NEXT_LEVEL},
      {game_enum::NEXT_LV_NEXT_STAGE_MOVE, true, c::NEXT_STAGE_BRANCH_MOVE},
      {game_enum::NEXT_LV_NEXT_STAGE_MOVE_WHEN_FAIL, true, c::NEXT_STAGE_BRANCH_MOVE},
      {game_enum::NEXT_STAGE_BRANCH_STOP, false, c::NEXT_STAGE},
      {game_enum::NEXT_STAGE_BRANCH_MOVE, false, c::NEXT_STAGE_BRANCH_MOVE},
      {game_enum::NEXT_NONE, true, c::NONE},
      {game_enum::NONE, true, c::NONE},
  };
  for (const row& r : rows)
    EXPECT_EQ(auto_repeat::choose_on_clear(r.type, r.at_max), r.expected) << r.type << " " << r.at_max;
}

TEST_F(next_stage_graph, a_loss_of_the_fail_type_moves_on_only_from_a_cleared_stage) {
  using f = auto_repeat::fail_choice;
  const auto fail_type = game_enum::NEXT_LV_NEXT_STAGE_MOVE_WHEN_FAIL;
  util_next_stage next;
  // At level 1 the stage has not been cleared, so the loss is fought again. At level 3 it has, and
  // the choice also leaves the target stage in next.
  EXPECT_EQ(auto_repeat::choose_on_fail(fail_type, stage(0), record(0, 1), next), f::RETRY);
  EXPECT_EQ(auto_repeat::choose_on_fail(fail_type, stage(0), record(0, 3), next), f::NEXT_STAGE);
  EXPECT_EQ(next.stage_index(), 1);
  EXPECT_EQ(auto_repeat::choose_on_fail(fail_type, stage(1), record(1, 2), next), f::NEXT_STAGE);  // a fork moves on
  EXPECT_EQ(next.stage_index(), 2);
  EXPECT_EQ(auto_repeat::choose_on_fail(fail_type, stage(10), record(10, 2), next), f::RETRY);  // route end
  // No record gives NONE and not RETRY, so the two must be kept apart by callers.
  EXPECT_EQ(auto_repeat::choose_on_fail(fail_type, stage(0), nullptr, next), f::NONE);
  // Another auto type retries even from a cleared stage with a way ahead.
  EXPECT_EQ(auto_repeat::choose_on_fail(game_enum::NEXT_LV_LAST_LV_REPEAT, stage(0), record(0, 3), next), f::RETRY);
}

// The tutorials a clear starts, with the tutorial engine replaced: the
// attempts are recorded and only the listed ones start.
class clear_tuto : public next_stage_graph {
 protected:
  using T = ns_tutorial::tutorial_enum;
  using R = ns_reward::reward_enum;
  result::util_tuto make(std::vector<T::index> in_startable, bool in_is_playing = false) {
    result::util_tuto::tuto_env env;
    env.is_any_playing = [in_is_playing] { return in_is_playing; };
    env.start = [this, in_startable](T::index in_index) {
      tried_.push_back(in_index);
      return std::find(in_startable.begin(), in_startable.end(), in_index) != in_startable.end();
    };
    return result::util_tuto(std::move(env));
  }
  // Each pair is a reward type and its index; the amount is fixed at 1 because the rules tested
  // here do not turn on it.
  static result::util_tuto::reward_list rewards(std::vector<std::pair<int, int>> in_type_index) {
    result::util_tuto::reward_list out;
    for (auto [type, index] : in_type_index)
      out.push_back(std::make_shared<ns_reward::reward_full_data>(type, index, 1, std::any()));
    return out;
  }
  // Grows with each attempt, so it has to be cleared between two checks in one test.
  std::vector<T::index> tried_;
};

TEST_F(clear_tuto, the_first_rule_that_starts_a_tutorial_ends_the_check) {
  EXPECT_TRUE(make({T::NEXT_STAGE}).check_tuto(0, 1, {}, state::NORMAL));
  EXPECT_EQ(tried_, std::vector<T::index>{T::NEXT_STAGE});
  tried_.clear();
  // Finished already: the fork's tutorial is next in line.
  EXPECT_TRUE(make({T::CROSSROADS}).check_tuto(0, 1, {}, state::BRANCH));
  // The order shows that NEXT_STAGE was tried and refused before the fork's rule got its turn.
  EXPECT_EQ(tried_, (std::vector<T::index>{T::NEXT_STAGE, T::CROSSROADS}));
  tried_.clear();
  EXPECT_FALSE(make({T::CROSSROADS}).check_tuto(1, 2, {}, state::BRANCH));  // only after level 1
  EXPECT_TRUE(tried_.empty());
  // For these stages at level 3 the guild tutorial is the first and only one tried.
  for (const int guild_stage : {58, 37, 48}) {
    tried_.clear();
    EXPECT_TRUE(make({T::GUILD_REGISTER}).check_tuto(guild_stage, 3, {}, state::NORMAL));
    EXPECT_EQ(tried_, std::vector<T::index>{T::GUILD_REGISTER});
  }
  tried_.clear();
  // While a tutorial is on, the check ends before any attempt, even though NEXT_STAGE could start.
  EXPECT_FALSE(make({T::NEXT_STAGE}, true).check_tuto(0, 1, {}, state::NORMAL));
  EXPECT_TRUE(tried_.empty());
}

// Rewards are read in order and the first one that has a tutorial settles the matter. In the third
// row EQUIPMENT_HIDDEN is refused, and OBJ_MAKE behind it is still not tried.
TEST_F(clear_tuto, the_first_reward_with_a_tutorial_decides) {
  struct row {
    std::vector<std::pair<int, int>> rewards;
    int clear_lv;
    std::vector<T::index> expected_tried;
  };
  const row rows[] = {
      {{{R::HERO_FREE, 1}, {R::HERO_FREE, 0}}, 1, {T::HERO_FREE}},         // index 1 is passed over
      {{{R::EQUIPMENT_FREE, 2}, {R::EQUIPMENT_FREE, 3}}, 1, {T::EQUIPMENT_FREE}},
      {{{R::EQUIPMENT_HIDDEN, 7}, {R::OBJ_MAKE, 1}}, 1, {T::EQUIPMENT_HIDDEN}},  // decides though refused
      {{{R::CARD_FREE, 0}}, 1, {T::CARD_FREE}},
      {{{R::CARD_FREE, 0}, {R::OBJ_MAKE, 1}}, 2, {T::OBJ_MAKE}},          // a card only after level 1
      {{{R::REWARD_BOX, 0}}, 1, {}},                                      // no box in a slot
      {{{R::GOODS, 0}}, 1, {}},
  };
  for (const row& r : rows) {
    tried_.clear();
    // Nothing is startable, so tried_ shows exactly what was picked. Stage 3 with a NORMAL next
    // stage sets off none of the stage rules, which leaves the rewards alone to decide.
    make({}).check_tuto(3, r.clear_lv, rewards(r.rewards), state::NORMAL);
    EXPECT_EQ(tried_, r.expected_tried) << "first reward type " << r.rewards.front().first;
  }
}

}  // namespace
}  // namespace ns_scene_game
