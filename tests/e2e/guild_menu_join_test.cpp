// The guild menu's screens in the composed client against the devserver on
// loopback: a registered player on the guild map opens the overview, then
// the ranking (which replaces it and asks the first page and the own record
// for the player's team, and again for the team tapped in its chooser), and the board from its button (the newest page).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "frame/game_info_mgr.h"
#include "guild/core/guild_mgr.h"
#include "ui/dropdown_list.h"
#include "ui/popup_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;

class guild_menu_join : public e2e_support::composed_client_test {
 protected:
  void SetUp() override {
    composed_client_test::SetUp();
    ASSERT_TRUE(to_the_guild_map());
  }
  std::vector<devserver::recorded_request> sent(const std::string& in_name) const {
    return server_->requests_named(in_name);
  }
  static std::string field(const devserver::recorded_request& in_request, const std::string& in_key) {
    for (const auto& [k, v] : in_request.fields)
      if (k == in_key) return v;
    return "<none>";
  }
  static bool shown(index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }
  // The map's guild menu button, tapped, and the popup it opens.
  void open_with(const char* in_button, index in_popup) {
    ASSERT_TRUE(tap(in_button)) << in_button;
    ASSERT_TRUE(run_until([in_popup] { return shown(in_popup); }, 120, 1)) << in_button;
    run_until([] { return false; }, 60, 5);
  }
};

TEST_F(guild_menu_join, the_season_and_daily_reward_countdowns_stand_on_the_guild_menu) {
  engine::game_object* menu = engine::find("menu_guild");
  ASSERT_NE(menu, nullptr);
  const struct {
    const char* label;
    bool (ns_guild::guild_mgr::*tick)(int32_t);
  } cases[] = {{"txt_season_end_time", &ns_guild::guild_mgr::dispatch_season_end_cooltime_refresh},
               {"txt_reward_daily_cooltime", &ns_guild::guild_mgr::dispatch_reward_daily_cooltime_refresh}};
  for (const auto& c : cases) {
    engine::game_object* label = menu->find_child(c.label);
    ASSERT_NE(label, nullptr) << c.label;
    (ns_guild::guild_mgr::instance().*c.tick)(3599);
    EXPECT_TRUE(label->active_in_hierarchy()) << c.label;
    EXPECT_EQ(label->get_component<engine::text>()->get_text(), "59:59") << c.label;
    (ns_guild::guild_mgr::instance().*c.tick)(-1);
    EXPECT_FALSE(label->active_self()) << c.label << " hides once its countdown stops";
  }
}

TEST_F(guild_menu_join, the_menu_opens_its_screens_in_turn_and_the_board_reads_the_newest_page) {
  open_with("btn_guild_overview", index::GUILD_OVERVIEW);
  const size_t records = sent("guild_score_record_get3_req").size();  // the basic query asks one too
  open_with("btn_guild_ranking", index::GUILD_RANKING);
  EXPECT_FALSE(shown(index::GUILD_OVERVIEW));
  const auto pages = sent("guild_score_ranking_get2_req");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(field(pages[0], "guild"), "1");
  EXPECT_EQ(field(pages[0], "start_rank"), "1");
  ASSERT_EQ(sent("guild_score_record_get3_req").size(), records + 1);
  open_with("btn_guild_my_region", index::GUILD_MY_REGION);
  EXPECT_FALSE(shown(index::GUILD_RANKING));

  const size_t before = sent("guild_board_get_req").size();
  open_with("btn_guild_board", index::GUILD_BOARD);
  const auto boards = sent("guild_board_get_req");
  ASSERT_EQ(boards.size(), before + 1);
  EXPECT_EQ(field(boards.back(), "guild"), "1");
  EXPECT_EQ(field(boards.back(), "str_time"), "9999-12-31");
  EXPECT_EQ(field(boards.back(), "limit"), "20");
  EXPECT_EQ(field(boards.back(), "uid"), "<none>");
}

// The ranking's team chooser opens its teams on a tap (all, then the three,
// the player's own chosen); the choice tapped is asked for, and the list closes.
TEST_F(guild_menu_join, the_ranking_asks_for_the_team_tapped_in_its_chooser) {
  open_with("btn_guild_ranking", index::GUILD_RANKING);
  engine::game_object* sorter = nullptr;
  engine::vec2 centre;
  ASSERT_TRUE(test_support::find_reachable(
      "sort_guild_type", ns_popup::popup_mgr::instance().get_item(index::GUILD_RANKING)->owner(), sorter, centre));
  ASSERT_TRUE(tap(*sorter));
  settle(2);
  const auto& teams = sorter->get_component<ns_ui::dropdown_list>()->rows();
  ASSERT_EQ(teams.size(), 4u);
  const size_t before = sent("guild_score_ranking_get2_req").size();
  ASSERT_TRUE(tap(*teams[0]));
  ASSERT_TRUE(run_until([&] { return sent("guild_score_ranking_get2_req").size() > before; }, 120, 1));
  const auto asked = sent("guild_score_ranking_get2_req")[before];
  EXPECT_EQ(field(asked, "guild"), "-1");
  EXPECT_EQ(field(asked, "start_rank"), "1");
  EXPECT_TRUE(sorter->get_component<ns_ui::dropdown_list>()->rows().empty());
}

}  // namespace
