// The moving and waiting states in a headless two-side battle: the finder's
// timers, the nearest search, the defense-line rule and the shared speeds.
#include <gtest/gtest.h>

#include "abilities/ability_test_fixture.h"
#include "engine/app.h"
#include "frame/game_info_mgr.h"
#include "support/test_battle.h"
#include "units/unit_attack_abstract.h"
#include "units/unit_links.h"
#include "units/unit_mgr.h"
#include "units/util_find_target.h"
#include "units/util_move.h"
#include "units/util_target_search.h"
#include "units/world_rect_mgr.h"

namespace ns_unit {
namespace {

using st = unit_enum::state_type;
using ns_team::team_enum;
using test_support::test_battle;
constexpr float FRAME = 1.0f / 60.0f;

struct idle_attack : unit_attack_abstract {
  bool attack_ready(unit*, bool) override { return true; }
  bool attack_start(bool, int, const std::vector<engine::vec2>&) override { return true; }
  bool attack_target_add(unit*, bool) override { return true; }
  bool attack_target_reset() override { return true; }
  bool is_attack() const override { return false; }
  void reset() override {}
};

class unit_state_move_test : public ability_test {
 protected:
  void SetUp() override {
    // A field of 20 x 6 cells: x -10..10, y -3..3.
    logic::world_rect_mgr::instance().reset_to_defaults();
    engine::game_object* field = engine::create_object("field");
    field->set_tag("field_root");
    field->add_component<engine::box_collider>()->set_size({20.0f, 6.0f, 1.0f});
    engine::create_object("appear_rect", field)->add_component<engine::box_collider>()->set_size({4.0f, 2.0f, 1.0f});
    ASSERT_TRUE(logic::world_rect_mgr::instance().init());
    game_info_mgr::instance().battle_start();
    unit_links::instance().make_unit_attack = [](unit&) { return std::make_unique<idle_attack>(); };
    for (auto type : {unit_enum::HERO, unit_enum::SOLDIER, unit_enum::MONSTER, unit_enum::GAME_OBJ})
      unit_mgr::instance().set_catalogue(type, &catalogue_);
  }
  void TearDown() override {
    for (auto type : {unit_enum::HERO, unit_enum::SOLDIER, unit_enum::MONSTER, unit_enum::GAME_OBJ})
      unit_mgr::instance().set_catalogue(type, nullptr);
    unit_links::instance().reset_to_defaults();
    game_info_mgr::instance().battle_end();
    logic::world_rect_mgr::instance().reset_to_defaults();
    ability_test::TearDown();
  }
  // A unit of a kind with that move speed at (x, y), its cell refreshed.
  test_support::test_unit_kind* make(team_enum::team_type in_team, unit_enum::unit_type in_type, int32_t in_id,
                                     float in_x, float in_y = 0.0f, float in_speed = 1.0f, int32_t in_maker = -1,
                                     int32_t in_index = -1) {
    const int32_t index = in_index >= 0 ? in_index : in_id;
    catalogue_.add_kind(index, in_speed);
    auto* made = test_battle::make_unit(test_battle::make_data(in_team, in_type, in_id, index, in_maker), in_x, in_y);
    made->move_speed_ = in_speed;
    made->reset_stat();
    made->init_after();
    unit_mgr::instance().refresh_pos_rect(made);
    return made;
  }
  static int state(const unit* in_unit) { return in_unit->current_state_type(); }

  engine::app app_;
  test_battle battle_;
  test_support::test_catalogue catalogue_;
};

TEST_F(unit_state_move_test, a_computer_unit_waits_one_to_three_seconds_before_its_first_search_then_half_to_one_and_a_half) {
  unit* cpu = make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1001, 5.0f);
  util_find_target finder;
  ASSERT_TRUE(finder.reset(cpu));
  EXPECT_FALSE(finder.need_refresh_target());
  const float first = finder.target_time_refresh_target();
  EXPECT_GE(first, 1.0f);
  EXPECT_LE(first, 3.0f);
  float waited = 0.0f;
  while (!finder.need_refresh_target() && waited < 4.0f) {
    finder.update(cpu, FRAME);
    waited += FRAME;
  }
  EXPECT_NEAR(waited, first, 2 * FRAME);
  EXPECT_GE(finder.target_time_refresh_target(), 0.5f);
  EXPECT_LE(finder.target_time_refresh_target(), 1.5f);
  // My side's units search at once.
  unit* mine = make(team_enum::MY_TEAM, unit_enum::HERO, 1, -5.0f);
  util_find_target my_finder;
  my_finder.reset(mine);
  EXPECT_TRUE(my_finder.need_refresh_target());
}

TEST_F(unit_state_move_test, the_nearest_search_weighs_a_row_as_four_columns) {
  unit* me = make(team_enum::MY_TEAM, unit_enum::HERO, 1, 0.5f, 0.5f);
  unit* far = make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1001, 4.5f, 0.5f);
  unit* near = make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1002, 1.5f, 0.5f);
  unit* row_away = make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1003, 0.5f, -0.5f);
  const std::vector<unit*> list{far, near, row_away};
  EXPECT_EQ(util_target_search::nearest_in_list(me, list, true, false), near);
  EXPECT_EQ(util_target_search::nearest_in_list(me, list, false, false), row_away);
  // Equal score: the lower hp wins, equal hp keeps the first.
  EXPECT_TRUE(util_target_search::is_enable_change_target(near, 1.0f, near->hp() - 1, 1.0f));
  EXPECT_FALSE(util_target_search::is_enable_change_target(near, 1.0f, near->hp(), 1.0f));
}

TEST_F(unit_state_move_test, a_ground_unit_breaks_the_defending_line_first_a_sky_unit_flies_over_it) {
  battle_.my().battle_type_ = 1;
  unit* line = make(team_enum::MY_TEAM, unit_enum::GAME_OBJ, 6001, -3.5f, 0.5f, 0.0f, -1, util_move::GAME_OBJ_DEFENSE_LINE);
  unit* behind = make(team_enum::MY_TEAM, unit_enum::HERO, 1, -6.5f, 0.5f);
  unit* ground = make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1001, 3.5f, 0.5f);
  unit* sky = make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1002, 3.5f, 0.5f);
  sky->data()->set_pos_type(unit_enum::pos_type::SKY);
  EXPECT_EQ(util_target_search::apply_defense_line(ground, behind), line);
  EXPECT_EQ(util_target_search::apply_defense_line(sky, behind), behind);
  battle_.my().battle_type_ = 0;
  EXPECT_EQ(util_target_search::apply_defense_line(ground, behind), behind);
}

TEST_F(unit_state_move_test, a_squad_walks_at_its_slowest_moving_member) {
  unit* hero = make(team_enum::MY_TEAM, unit_enum::HERO, 1, -8.0f, 0.0f, 3.0f);
  const float speeds[] = {2.0f, 1.5f, 0.0f};
  std::vector<unit*> squad{hero};
  for (int i = 0; i < 3; ++i) squad.push_back(make(team_enum::MY_TEAM, unit_enum::SOLDIER, 2001 + i, -8.0f, 0.0f, speeds[i], 1));
  make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1001, 8.0f);
  for (unit* each : squad) each->set_state(st::MOVE_SQUAD);
  for (int i = 0; i < 3; ++i) {
    const float before = squad[i]->x();
    squad[i]->update_brain(FRAME, true);
    EXPECT_NEAR(squad[i]->x() - before, 1.5f * FRAME, 1e-4f) << i;
  }
}

TEST_F(unit_state_move_test, a_unit_with_no_enemy_idles_and_comes_back_to_move_a_second_later) {
  unit* alone = make(team_enum::MY_TEAM, unit_enum::HERO, 1, 0.0f);
  alone->data()->basic_state_ = st::MOVE;
  alone->set_state(st::MOVE);
  alone->update_brain(FRAME, true);
  ASSERT_EQ(state(alone), static_cast<int>(st::IDLE_COOLTIME));
  int frames = 0;
  while (state(alone) == static_cast<int>(st::IDLE_COOLTIME) && frames < 120) {
    alone->update_brain(FRAME, true);
    ++frames;
  }
  EXPECT_EQ(state(alone), static_cast<int>(st::MOVE));
  EXPECT_NEAR(frames * FRAME, 1.0f, 2 * FRAME);
}

TEST_F(unit_state_move_test, a_unit_placed_at_its_own_line_touches_it_from_its_side) {
  unit* line = make(team_enum::MY_TEAM, unit_enum::GAME_OBJ, 6001, -3.5f, 0.5f, 0.0f, -1, util_move::GAME_OBJ_DEFENSE_LINE);
  unit* mine = make(team_enum::MY_TEAM, unit_enum::HERO, 1, 2.0f);
  unit* enemy = make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1001, -8.0f);
  util_move mover;
  ASSERT_TRUE(mover.set_pos_in_front_of_defense_line(mine, line, 0.0f));
  EXPECT_NEAR(mine->right(), line->left() + 0.01f, 1e-4f);
  ASSERT_TRUE(mover.set_pos_in_front_of_defense_line(enemy, line, 1.0f));
  EXPECT_NEAR(enemy->left(), line->right() + 1.0f - 0.01f, 1e-4f);
}

}  // namespace
}  // namespace ns_unit
