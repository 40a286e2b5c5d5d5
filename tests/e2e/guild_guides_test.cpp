// The guild war's guides in the composed client against the devserver on
// loopback, each played to its end by taps through the mask's hole (talks
// read and passed with Return): the stage road (stage 37 won, the joining
// talk over its clear result, its world map button, then on the map the
// guild button and the register popup's talk), the direct road (the lobby's
// guild button opening the register popup, whose talk records the stage
// road too) and the guide of the world map's guild mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guided_client_fixture.h"
#include "tutorial_player.h"
#include "ui/popup_enum.h"
#include "ui/popup_mgr.h"
#include "frame/shared_enums.h"

namespace {

using ns_tutorial::tutorial_enum;
using state = tutorial_enum::state;
using find = e2e_support::tutorial_player::find;
using index = ns_popup::popup_enum::index;

// The returning player belongs to no guild team; here to team 1, grade 0.
constexpr const char* NO_TEAM = "|9|end|-1|-1|end|";
constexpr const char* TEAM_1 = "|9|end|1|0|end|";
// The road cleared up to stage 4, so stage 37 is open at its first level.
constexpr const char* STAGES_TO_37 = "|end|0|3|2|-1|1|2|1|-1|2|2|1|-1|4|2|1|-1|37|1|-1|-1|end|";

class guild_guides : public e2e_support::guided_client_test {
 protected:
  // The tutorial starts within a few seconds and plays to its end.
  ::testing::AssertionResult started_and_played(tutorial_enum::index in_index) {
    if (!run_until([&] { return e2e_support::tutorial_player::playing(in_index); }, 900))
      return ::testing::AssertionFailure() << "tutorial " << in_index << " does not start";
    return played(in_index);
  }
};

TEST_F(guild_guides, stage_37_cleared_plays_the_joining_talk_then_the_map_points_at_the_guild_button) {
  ASSERT_TRUE(script_unfinished({tutorial_enum::GUILD_REGISTER, tutorial_enum::GUILD_REGISTER_2},
                     {{STAGES, STAGES_TO_37}, {STAGE_PARTY, FULL_STAGE_PARTY}}));
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(win_stage_until_playing(37, tutorial_enum::GUILD_REGISTER));
  ASSERT_TRUE(is_show(index::GAME_RESULT_CLEAR));
  ASSERT_TRUE(played(tutorial_enum::GUILD_REGISTER));
  EXPECT_EQ(player_.last_step(), 7);
  ASSERT_TRUE(reached_scene("map"));
  ASSERT_TRUE(started_and_played(tutorial_enum::GUILD_REGISTER_2));
  EXPECT_EQ(player_.last_step(), 4);
  EXPECT_EQ(player_.finds(), (std::vector<find>{{state::FIND_RESULT_MAP_BTN, -1}, {state::FIND_GUILD_BTN, -1}}));
  EXPECT_TRUE(is_show(index::GUILD_REGISTER)) << "the guide ends over the register popup";
  EXPECT_TRUE(reported(std::vector<std::string>{"34", "35"}));
}

TEST_F(guild_guides, the_lobbys_guild_button_opens_the_register_popup_under_the_direct_talk) {
  ASSERT_TRUE(script_unfinished({tutorial_enum::GUILD_REGISTER, tutorial_enum::GUILD_REGISTER_2, tutorial_enum::GUILD_REGISTER_DIRECT}));
  ASSERT_TRUE(reached_scene("lobby"));
  ASSERT_TRUE(tap_until("btn_guild_mode", [] { return ns_tutorial::tutorial_mgr::instance().is_playing({tutorial_enum::NONE}); }));
  ASSERT_TRUE(started_and_played(tutorial_enum::GUILD_REGISTER_DIRECT));
  EXPECT_EQ(player_.last_step(), 5);
  EXPECT_TRUE(player_.finds().empty());
  EXPECT_EQ(app_.scene_name(), "lobby");
  EXPECT_TRUE(is_show(index::GUILD_REGISTER));
  EXPECT_TRUE(reported({"36", "34", "35"})) << "the direct road records the stage road";
}

TEST_F(guild_guides, entering_guild_mode_plays_the_guild_battle_guide_over_the_maps_reward_filter) {
  ASSERT_TRUE(script_unfinished({tutorial_enum::GUILD_BATTLE}, {{NO_TEAM, TEAM_1}}));
  ASSERT_TRUE(reached_scene("lobby"));
  ASSERT_TRUE(tap_until("btn_guild_mode", [this] { return app_.scene_name() == "map"; }));
  ASSERT_TRUE(started_and_played(tutorial_enum::GUILD_BATTLE));
  EXPECT_EQ(player_.last_step(), 12);
  EXPECT_EQ(player_.finds(), (std::vector<find>{{state::FIND_MAP_FILTER_BTN, -1},
                                                {state::FIND_MAP_FILTER_SUB_BTN, map::map_enum::GUILD_STAGE_REWARD}}));
  EXPECT_TRUE(reported("37"));
}

}  // namespace
