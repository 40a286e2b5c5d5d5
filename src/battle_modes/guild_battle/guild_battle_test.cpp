// The battle against a region owner's defence: its HUD, the start answer's
// refusals, a restart after the result and the camera's bound.
#include <gtest/gtest.h>

#include <string>

#include "battle_modes/guild_battle/guild_mode_test_fixture.h"
#include "guild/core/guild_connect_mgr.h"
#include "battle_modes/guild_battle/hud.h"
#include "battle/sides/util_team_base.h"
#include "frame/game_event_mgr.h"
#include "network/http_connect.h"
#include "ui/outside_text.h"

namespace ns_scene_guild_battle {
namespace {

using guild_battle = guild_mode_test<versus_mode>;

// The label's text is filled while its object is still hidden, so the test reads it during the
// trip and looks at visibility again at READY.
TEST_F(guild_battle, the_info_labels_show_in_battle_with_the_owners_name_escaped_and_the_versus_banner) {
  start_mode();
  run_mode_until(states::CAMERA_TRIP, 5.0f);
  const auto* view = dynamic_cast<const hud*>(find_named(mode_scene_.get()->owner(), "hud")->get_component<hud>());
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->txt_info_enemy()->owner()->active_self());
  EXPECT_EQ(view->txt_info_enemy()->get_text(), ns_ui::escape_outside_text(OWNER_NAME));
  // The owner's name opens with a tag, so the escaped text has to differ from it; an escape that
  // returned its input would pass the line above but not this one.
  EXPECT_NE(view->txt_info_enemy()->get_text(), OWNER_NAME);
  run_mode_until(states::READY, 10.0f);
  EXPECT_TRUE(hud_shows("obj_vs"));
  EXPECT_TRUE(view->txt_info_enemy()->owner()->active_self());
  EXPECT_TRUE(view->txt_info_my()->owner()->active_self());
  EXPECT_EQ(view->txt_info_my()->get_text(), "");
}

// Each answer other than 1 stops the battle and reports its code (the
// reasons' texts are the guild war's; the end-to-end run reads the -5 one).
TEST_F(guild_battle, a_refused_start_pauses_the_battle_and_reports_its_code) {
  start_mode();
  // Both codes run on one scene, so each pass restarts first and its answer meets a running
  // battle.
  for (const int32_t code : {-5, 0}) {
    SCOPED_TRACE(code);
    restart();
    run_mode_to_battle();
    ASSERT_EQ(mode_state(), states::BATTLE);
    const auto answer = lib_network::http_connect::retrieve_packet("0|" + std::to_string(code) + "|end");
    // The transport never answers, so the packet goes straight to the handler; for -5 it is
    // "0|-5|end", with the code in the second field.
    ns_guild::guild_connect_mgr::instance().onBattleStartAns(answer ? &*answer : nullptr);
    EXPECT_TRUE(game_info_mgr::instance().is_pause());
    const auto error = last_sent("guild_battle_start_error_req");
    ASSERT_FALSE(error.empty());
    // Requests pile up over both passes and the latest of the name is read, so the code also
    // proves that this pass sent its own.
    EXPECT_EQ(field(error, "code"), std::to_string(code));
    EXPECT_EQ(field(error, "stage"), "0");
    // The flag sits in a singleton; left set, it would make the next pass's pause check true
    // before its answer arrived.
    game_info_mgr::instance().set_is_pause(false);
  }
}

TEST_F(guild_battle, a_restart_after_the_result_builds_the_sides_again_and_keeps_the_background) {
  start_mode();
  run_mode_to_battle();
  // Both indices are taken before the loss, to be compared once the second battle has passed the
  // scene's reset.
  const int32_t bg = mode_scene_.get()->bg_index();
  const int32_t field_index = mode_scene_.get()->field_index();
  mode_control().set_fail();
  run_mode_until(states::FAIL_RESULT, 5.0f);
  step(FRAME);
  EXPECT_FALSE(mode_scene_.get()->refresh_bg(*ns_guild::guild_mgr::instance().last_played_stage_data()))
      << "the same index loads nothing";
  restart();
  // No frame is stepped between the restart and this check, so the reset has to reach BRIDGE
  // within the dispatch itself.
  EXPECT_EQ(mode_state(), states::BRIDGE);
  run_mode_until(states::MAKE_ENEMY_TEAM, 1.0f);
  // The run also returns when its time is up, so the state is checked separately.
  EXPECT_EQ(mode_state(), states::MAKE_ENEMY_TEAM);
  EXPECT_EQ(mode_scene_.get()->bg_index(), bg);
  EXPECT_EQ(mode_scene_.get()->field_index(), field_index);
}

TEST_F(guild_battle, the_camera_stops_1_4_past_the_defended_crystal_never_past_the_scrolls_bound) {
  start_mode();
  run_mode_until(states::CAMERA_TRIP, 5.0f);
  auto& trip = *dynamic_cast<state_camera_trip<scene_guild_battle>*>(mode_scene_.get()->get_state(states::CAMERA_TRIP));
  ns_scroll::scroll& scroll = *mode_scene_.get()->scroll();
  ns_team::util_team_base* enemy = ns_scene_game::sides::util_team(team_enum::ENEMY_TEAM);
  ASSERT_NE(enemy, nullptr);
  trip.reset_scroll();
  trip.init_scroll(&scroll);
  const float origin = scroll.bound_right_origin();
  // With the crystal 5.0 before the bound, the camera may go to origin - 5.0 + 1.4 = origin - 3.6.
  enemy->set_crystal_x(origin - 5.0f);
  EXPECT_FLOAT_EQ(trip.find_bound_right(), origin - 3.6f);
  // The scroll is set up a second time because the crystal moved after the first; the scroll's own
  // bound then has to match the computed one.
  trip.init_scroll(&scroll);
  EXPECT_FLOAT_EQ(scroll.bound_right(), origin - 3.6f);
  EXPECT_FLOAT_EQ(trip.find_right_pos(), scroll.move_right()) << "the full move to a defender";
  // A crystal on the bound itself would give origin + 1.4, so the result is held at origin.
  enemy->set_crystal_x(origin);
  EXPECT_FLOAT_EQ(trip.find_bound_right(), origin);
}

}  // namespace
}  // namespace ns_scene_guild_battle
