// The season popups: the start popup fills only in a running season, the
// result popup walks its pages in order and closes after the last, the daily
// popup refuses an invalid reward.
#include <gtest/gtest.h>

#include <memory>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/core/guild_mgr.h"
#include "guild/rules/guild_season_result.h"
#include "guild/rules/guild_templates.h"
#include "ui/popup_test_support.h"

namespace ns_guild {
namespace {

using popup_test::index;
using part = guild_season_result::part;

// Runs the popups through the real managers, with the player in team 1. The info manager is a
// singleton, so what a test sets there would carry over into the next one.
class guild_season_popups : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    lang_mgr::instance().init(true);
    register_guild_templates();
    guild_info_mgr::instance().set_my_team(1);
  }
  void TearDown() override {
    guild_info_mgr::instance().reset();
    // Set after reset so that the next test starts outside a running season.
    guild_info_mgr::instance().set_state(guild_enum::state::MAINTENANCE);
    popup_fixture::TearDown();
  }
  guild_season_result* result() { return dynamic_cast<guild_season_result*>(mgr().get_item(index::GUILD_SEASON_RESULT)); }
  // A reward with an amount of 500, which passes is_valid; the same reward with an amount of 0
  // serves as the invalid one in the daily popup test.
  static ns_reward::reward_data gold() { return ns_reward::reward_data(0, 0, 500); }
};

TEST_F(guild_season_popups, the_start_popup_shows_only_in_a_running_or_free_season) {
  guild_info_mgr& info = guild_info_mgr::instance();
  info.set_season(7);
  for (const auto s : {guild_enum::state::MAINTENANCE, guild_enum::state::CALC_RESULT}) {
    info.set_state(s);
    // The call returns true even in these states, because the refusal comes later, when the popup
    // is filled. The test therefore has to step the frames before it looks at is_show.
    ASSERT_TRUE(guild_mgr::instance().show_season_start_popup());
    step(12);
    EXPECT_FALSE(mgr().is_show(index::GUILD_SEASON_START)) << guild_enum::to_int(s);
  }
  info.set_state(guild_enum::state::FREE_SEASON);
  ASSERT_TRUE(guild_mgr::instance().show_season_start_popup());
  step(12);
  ASSERT_TRUE(mgr().is_show(index::GUILD_SEASON_START));
  const engine::game_object* root = mgr().get_item(index::GUILD_SEASON_START)->owner();
  EXPECT_EQ(root->find_child("txt_season_title")->get_component<engine::text>()->get_text(),
            lang_mgr::instance().get_text("FREE_SEASON"));
  EXPECT_EQ(root->find_child("txt_season")->get_component<engine::text>()->get_text(), "7");
}

TEST_F(guild_season_popups, the_result_pages_skip_what_is_missing_and_close_after_the_new_team) {
  // Each record tests a different rule: rank 0 makes the score page invalid despite its good
  // reward, rank 2 keeps the team page, and the region page has no rank to fail on. The popup thus
  // opens on TEAM_REWARD, the second page.
  const auto score = std::make_shared<guild_score_reward_data>(1200, 5, 3, 0, gold());  // rank 0: skipped
  const auto team = std::make_shared<guild_team_reward_data>(4, 2, gold());
  const auto sub = std::make_shared<guild_team_reward_sub_data>(0, gold());  // zero regions still shown
  const auto moved = std::make_shared<guild_new_team_data>(0, 1);
  ASSERT_TRUE(guild_mgr::instance().show_season_result(score, team, sub, moved));
  step(12);
  ASSERT_NE(result(), nullptr);
  EXPECT_EQ(result()->current_part(), part::TEAM_REWARD);
  result()->onConfirmClick();
  EXPECT_EQ(result()->current_part(), part::TEAM_REWARD_SUB);
  result()->onConfirmClick();
  EXPECT_EQ(result()->current_part(), part::NEW_TEAM);
  const engine::game_object* root = result()->owner();
  EXPECT_EQ(root->find_child("part_new_team/txt_desc")->get_component<engine::text>()->get_text(),
            guild_mgr::str_name(0) + " -> " + guild_mgr::str_name(1));
  // No page follows NEW_TEAM, so this confirm hides the popup; the longer step gives the hiding
  // time to finish.
  result()->onConfirmClick();
  step(30);
  EXPECT_FALSE(mgr().is_show(index::GUILD_SEASON_RESULT));
}

TEST_F(guild_season_popups, a_result_of_only_the_team_record_opens_on_it_and_the_daily_popup_needs_a_reward) {
  // Null records are legal parameters: their pages are passed over and the popup opens on the last
  // one. Equal teams (1, 1) still make a valid page, since staying in a team is also a result.
  ASSERT_TRUE(guild_mgr::instance().show_season_result(nullptr, nullptr, nullptr,
                                                       std::make_shared<guild_new_team_data>(1, 1)));
  step(12);
  ASSERT_NE(result(), nullptr);
  EXPECT_EQ(result()->current_part(), part::NEW_TEAM);

  const ns_reward::reward_data none(0, 0, 0);
  // Unlike the season start popup, an invalid reward is already reported by the return value, with
  // no frames stepped.
  EXPECT_FALSE(guild_mgr::instance().show_reward_daily_result(&none));
  const ns_reward::reward_data reward = gold();
  ASSERT_TRUE(guild_mgr::instance().show_reward_daily_result(&reward));
  step(12);
  EXPECT_TRUE(mgr().is_show(index::GUILD_REWARD_DAILY_RESULT));
}

}  // namespace
}  // namespace ns_guild
