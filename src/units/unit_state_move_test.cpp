// The moving and waiting states in a headless two-side battle: the finder's
// timers, the nearest search, the defense-line rule and the shared speeds.
#include <gtest/gtest.h>

#include "units/unit_battle_test_fixture.h"
#include "units/util_find_target.h"
#include "units/util_move.h"
#include "units/util_target_search.h"

namespace ns_unit {
namespace {

using st = unit_enum::state_type;
using ns_team::team_enum;
using testing_support::FRAME;

// googletest builds a new fixture object for each test; `make`, `state` and `battle_` come from
// it.
class unit_state_move_test : public testing_support::unit_battle_test {};

TEST_F(unit_state_move_test, a_computer_unit_waits_one_to_three_seconds_before_its_first_search_then_half_to_one_and_a_half) {
  unit* cpu = make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1001, 5.0f);
  util_find_target finder;
  ASSERT_TRUE(finder.reset(cpu));
  EXPECT_FALSE(finder.need_refresh_target());
  const float first = finder.target_time_refresh_target();
  EXPECT_GE(first, 1.0f);
  EXPECT_LE(first, 3.0f);
  // The 4 s cap lies above the longest allowed wait of 3 s, so a finder that never becomes ready
  // fails the check below instead of hanging the loop.
  float waited = 0.0f;
  while (!finder.need_refresh_target() && waited < 4.0f) {
    finder.update(cpu, FRAME);
    waited += FRAME;
  }
  // Two frames of tolerance cover the overshoot of the last frame and the rounding of the summed
  // time.
  EXPECT_NEAR(waited, first, 2 * FRAME);
  // The update that ended the first wait has already drawn the next interval, so the same getter
  // now gives the shorter range.
  EXPECT_GE(finder.target_time_refresh_target(), 0.5f);
  EXPECT_LE(finder.target_time_refresh_target(), 1.5f);
  // My side's units search at once.
  unit* mine = make(team_enum::MY_TEAM, unit_enum::HERO, 1, -5.0f);
  util_find_target my_finder;
  my_finder.reset(mine);
  EXPECT_TRUE(my_finder.need_refresh_target());
}

// Seen from (0.5, 0.5), `near` is one column away, `far` four columns and `row_away` one row,
// which costs as much as four columns. So `near` wins with 1 against 4. With the first flag false
// `row_away` wins, since it shares the searcher's x and its column distance is 0.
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

// The line at x -3.5 stands between the attackers at 3.5 and the hero at -6.5, so the ground
// unit's target is replaced by the line while the sky unit keeps the hero.
TEST_F(unit_state_move_test, a_ground_unit_breaks_the_defending_line_first_a_sky_unit_flies_over_it) {
  battle_.my().battle_type_ = 1;
  unit* line = make(team_enum::MY_TEAM, unit_enum::GAME_OBJ, 6001, -3.5f, 0.5f, 0.0f, -1, util_move::GAME_OBJ_DEFENSE_LINE);
  unit* behind = make(team_enum::MY_TEAM, unit_enum::HERO, 1, -6.5f, 0.5f);
  unit* ground = make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1001, 3.5f, 0.5f);
  unit* sky = make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1002, 3.5f, 0.5f);
  sky->data()->set_pos_type(unit_enum::pos_type::SKY);
  EXPECT_EQ(util_target_search::apply_defense_line(ground, behind), line);
  EXPECT_EQ(util_target_search::apply_defense_line(sky, behind), behind);
  // The same ground unit keeps the hero once the battle type is 0: the replacement depends on the
  // battle as well as on the positions.
  battle_.my().battle_type_ = 0;
  EXPECT_EQ(util_target_search::apply_defense_line(ground, behind), behind);
}

// The speeds are 3, 2, 1.5 and 0. The member at 0 is left out of the minimum, otherwise the whole
// squad would stand still, so the shared speed is 1.5.
TEST_F(unit_state_move_test, a_squad_walks_at_its_slowest_moving_member) {
  unit* hero = make(team_enum::MY_TEAM, unit_enum::HERO, 1, -8.0f, 0.0f, 3.0f);
  const float speeds[] = {2.0f, 1.5f, 0.0f};
  std::vector<unit*> squad{hero};
  for (int i = 0; i < 3; ++i) squad.push_back(make(team_enum::MY_TEAM, unit_enum::SOLDIER, 2001 + i, -8.0f, 0.0f, speeds[i], 1));
  // A squad walker with neither a target nor a direction does not step, so the enemy gives the
  // squad somewhere to go.
  make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1001, 8.0f);
  for (unit* each : squad) each->set_state(st::MOVE_SQUAD);
  // Covers the hero and the soldiers at 2 and 1.5; the fourth member, at speed 0, is not checked.
  for (int i = 0; i < 3; ++i) {
    const float before = squad[i]->x();
    squad[i]->update_brain(FRAME, true);
    EXPECT_NEAR(squad[i]->x() - before, 1.5f * FRAME, 1e-4f) << i;
  }
}

TEST_F(unit_state_move_test, a_unit_with_no_enemy_idles_and_comes_back_to_move_a_second_later) {
  unit* alone = make(team_enum::MY_TEAM, unit_enum::HERO, 1, 0.0f);
  // The idle timer leads back to the basic state, so that has to be MOVE for the return to be
  // seen.
  alone->data()->basic_state_ = st::MOVE;
  alone->set_state(st::MOVE);
  alone->update_brain(FRAME, true);
  ASSERT_EQ(state(alone), static_cast<int>(st::IDLE_COOLTIME));
  int frames = 0;
  // The state is read after every frame because another MOVE step without an enemy would send the
  // unit back to idle. The 120 frames bound the loop if it never returns.
  while (state(alone) == static_cast<int>(st::IDLE_COOLTIME) && frames < 120) {
    alone->update_brain(FRAME, true);
    ++frames;
  }
  EXPECT_EQ(state(alone), static_cast<int>(st::MOVE));
  EXPECT_NEAR(frames * FRAME, 1.0f, 2 * FRAME);
}

// Both units start on the wrong side of the line, so the side they end on comes from their team
// and not from where they stood. Each overlaps its contact point by 0.01; the enemy's offset of 1
// moves that point away from the line, leaving a gap of 0.99.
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
