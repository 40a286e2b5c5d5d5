// The battle for a free region: the stage's own battle type decides which
// side defends and where the camera trip stops.
#include <gtest/gtest.h>

#include "battle_modes/guild_battle/guild_mode_test_fixture.h"

namespace ns_scene_guild_battle_monster {
namespace {

using guild_battle_monster = ns_scene_guild_battle::guild_mode_test<ns_scene_guild_battle::monster_mode>;

TEST_F(guild_battle_monster, on_a_defense_stage_my_side_defends_and_the_trip_stops_at_the_rightmost_attacker) {
  // The scene takes its battle type from the stage through battle_type_of, so the type is set
  // before the mode starts.
  stage_->set_battle_type(map::map_enum::DEFENSE);
  start_mode();
  engine::camera* camera = engine::camera::main();
  // Dividing by the aspect makes half the view's width 5 units whatever the screen's shape.
  camera->set_orthographic_size(5.0f / camera->aspect());
  run_mode_until(states::CAMERA_TRIP, 5.0f);
  ASSERT_EQ(mode_state(), states::CAMERA_TRIP);
  EXPECT_EQ(ns_scene_game::sides::team(team_enum::MY_TEAM)->battle_type(), int(team_enum::battle_type::DEFENSE));
  auto& trip = *dynamic_cast<ns_scene_guild_battle::state_camera_trip<scene_guild_battle_monster>*>(
      mode_scene_.get()->get_state(states::CAMERA_TRIP));
  ns_scroll::scroll& scroll = *mode_scene_.get()->scroll();
  trip.reset_scroll();
  trip.init_scroll(&scroll);
  // With -1 from the trip, the scroll is expected to keep its original right bound and not to take
  // -1 as a position.
  EXPECT_FLOAT_EQ(trip.find_bound_right(), -1.0f);
  EXPECT_FLOAT_EQ(scroll.bound_right(), scroll.bound_right_origin()) << "the scroll keeps its own bound";
  sides_->add(team_enum::ENEMY_TEAM, {.x = 3.0f});
  sides_->add(team_enum::ENEMY_TEAM, {.x = 12.0f});
  // Of the attackers at 3 and 12 the one further right counts: 12 + 1.4 = 13.4, less half the
  // camera's width, which gives 8.4 for a half width of 5.
  EXPECT_FLOAT_EQ(trip.find_right_pos(), 12.0f + 1.4f - scroll.camera_width_half());
}

}  // namespace
}  // namespace ns_scene_guild_battle_monster
