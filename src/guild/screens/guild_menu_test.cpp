// The guild menu's overview and my-region popups: team order, staircase and
// slide-in, the own-count line, the rebuild on an owner change; the own
// regions in owner-table order, their defence heroes and the take-all button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "guild/core/guild_test_fixture.h"
#include "guild/defence/guild_party_info_mgr.h"
#include "guild/defence/guild_party_mgr.h"
#include "guild/screens/guild_menu_templates.h"
#include "guild/screens/guild_menu_texts.h"
#include "guild/screens/guild_my_region.h"
#include "guild/screens/guild_overview.h"
#include "parties/party_test_support.h"
#include "world_map/map_mgr.h"
#include "world_map/map_stat_info_mgr.h"

namespace {

using popup_test::index;
using test_support::request_session;
namespace team = ns_guild::overview::team;
namespace region = ns_guild::my_region::region;

class guild_menu_popups : public guild_test::fixture {
 protected:
  // The base fixture goes first, as the rest builds on it. The total of 1234 is large enough to
  // show the thousands separator, which the tests look for as "1,234".
  void SetUp() override {
    fixture::SetUp();
    ns_guild::menu::register_guild_menu_templates();
    party_test::set_up_parties();
    map::map_stat_info_mgr::instance().set_total_count(map::map_stat_info_mgr::stat_type::STAGE, 1234);
  }
  // Undoes SetUp from the end, with the base fixture last; the defence parties are reset here so
  // that heroes placed by one test don't reach the next.
  void TearDown() override {
    ns_guild_party::guild_party_info_mgr::instance().reset();
    party_test::tear_down_parties();
    fixture::TearDown();
  }
  // Writes the owner record alone and sends no event, so a popup that is already open learns of
  // the change only when the test dispatches a refresh.
  static void hold(int32_t in_stage, int32_t in_team, const std::string& in_uid) {
    const auto item = owners().get_item(in_stage, true);
    item->set_guild_type(in_team);
    item->set_uid(in_uid);
  }
  // Regions per team, the player's own ones first among its team's.
  static void hold_counts(std::initializer_list<int32_t> in_counts, int32_t in_mine = 0) {
    // Numbers stages from 100 on, team after team: {3, 7, 7} gives 100 to 102 to team 0, 103 to
    // 109 to team 1 and 110 to 116 to team 2. A second call starts at 100 again and overwrites
    // just the stages it reaches; the others keep their owners.
    int32_t stage = 100;
    int32_t t = 0;
    for (int32_t count : in_counts) {
      for (int32_t k = 0; k < count; ++k)
        hold(stage++, t, t == state().my_team() && k < in_mine ? request_session::UID : "other");
      ++t;
    }
  }
  template <class P>
  P* open(index in_index, int in_frames = 12) {
    // Shows the popup and runs some frames before looking it up. The cast gives null for a popup
    // that is absent or of another type, so callers assert on the result before using it.
    show(in_index, {});
    step(in_frames);
    return dynamic_cast<P*>(mgr().get_item(in_index));
  }
  static team::list* teams(ns_popup::popup* in_popup) {
    return in_popup->owner()->find_child("contents/team/list")->get_component<team::list>();
  }
  // Reads the order from the items on show, not from the sort function, so it also covers how the
  // list was filled.
  static std::vector<int32_t> team_order(team::list* in_list) {
    std::vector<int32_t> order;
    for (const auto& it : in_list->items()) order.push_back(it.get()->data().guild_type);
    return order;
  }
  static region::part_region* part(ns_popup::popup* in_popup) {
    return in_popup->owner()->find_child("contents/region")->get_component<region::part_region>();
  }
};

// Equal counts fall back to the lower team number: {3, 7, 7} puts team 1 before team 2, and three
// zeros keep 0, 1, 2.
TEST_F(guild_menu_popups, teams_are_ordered_by_regions_then_by_team) {
  const struct {
    std::initializer_list<int32_t> counts;
    std::vector<int32_t> order;
  } cases[] = {{{3, 7, 7}, {1, 2, 0}}, {{0, 0, 0}, {0, 1, 2}}, {{1, 0, 2}, {2, 0, 1}}};
  for (const auto& c : cases) {
    // Needed in every round, as regions of the previous case would otherwise still count.
    owners().reset();
    hold_counts(c.counts);
    std::vector<int32_t> got;
    for (const team::sort_data& row : team::make_sort_list()) got.push_back(row.guild_type);
    EXPECT_EQ(got, c.order);
  }
}

// Opens with 4 frames instead of the usual 12 in order to catch the items on their way. Two of the
// seven regions of team 2 are the player's.
TEST_F(guild_menu_popups, the_overview_slides_in_on_a_staircase_once_and_counts_my_regions) {
  state().set_my_team(2);
  hold_counts({3, 7, 7}, 2);
  auto* popup = open<ns_guild::overview::guild_overview>(index::GUILD_OVERVIEW, 4);
  ASSERT_NE(popup, nullptr);
  team::list* list = teams(popup);
  ASSERT_EQ(team_order(list), (std::vector<int32_t>{1, 2, 0}));
  // Mid-slide the last one is still left of its place; after 0.3 s + 0.1 s all stand on the staircase.
  const auto x_of = [&](size_t k) {
    // Returns the whole position, so y can be checked through it too.
    return list->items()[k].get()->owner()->get_component<engine::rect_transform>()->anchored_position();
  };
  EXPECT_LT(x_of(0).x, team::list::item_pos(0).x);
  EXPECT_EQ(x_of(2).x, team::list::SLIDE_FROM_X);  // still waiting for its 0.1 s
  step(30);
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_NEAR(x_of(k).x, team::list::item_pos(static_cast<int32_t>(k)).x, 0.01f) << k;
    EXPECT_NEAR(x_of(k).y, team::list::item_pos(static_cast<int32_t>(k)).y, 0.01f) << k;
  }
  // The last step of the staircase still fits the list: with an item of 400 by 150 it ends at x
  // 900 and 540 down, inside 1100 by 560.
  EXPECT_EQ(team::list::item_pos(2).x, 500.0f);
  EXPECT_EQ(team::list::item_pos(2).y, -390.0f);

  const util_mgr& util = util_mgr::instance();
  const std::string mine = util.str_line(ns_goods::filled_text(lang_mgr::instance().get_text("GUILD_DESC_STAGE_MINE"), "2"));
  for (const auto& it : list->items()) {
    const std::string desc = it.get()->txt_desc()->get_text();
    EXPECT_EQ(desc.find("1,234") != std::string::npos, true);
    // The line with the own count may stand in the text of the player's team and in no other, so
    // presence is compared with the team number.
    EXPECT_EQ(desc.find(mine) != std::string::npos, it.get()->data().guild_type == 2) << desc;
  }

  // An owner change while open: three items in the new order, placed at once.
  hold_counts({9, 0, 0});
  map::map_mgr::instance().event_map_refresh.dispatch(-1);
  step(2);
  EXPECT_EQ(list->items().size(), 3u);
  EXPECT_EQ(team_order(list), (std::vector<int32_t>{0, 2, 1}));
  // Two frames are too few for another slide, so standing in place here shows that the rebuild
  // skips it.
  EXPECT_NEAR(x_of(0).x, team::list::item_pos(0).x, 0.01f);
  // Counts the child objects as well as the entries, which would reveal old items left behind
  // under the list.
  EXPECT_EQ(popup->owner()->find_child("contents/team/list")->children().size(), 3u);
}

TEST_F(guild_menu_popups, a_player_without_regions_sees_an_empty_list_and_no_take_all) {
  // A region of the player's team held by somebody else must not be listed or counted.
  hold(5, 1, "mate");
  auto* popup = open<ns_guild::my_region::guild_my_region>(index::GUILD_MY_REGION);
  ASSERT_NE(popup, nullptr);
  region::part_region* p = part(popup);
  EXPECT_EQ(p->view()->data_count(), 0);
  EXPECT_FALSE(p->btn_take_reward_all()->active_self());
  std::string help = lang_mgr::instance().get_text("GUILD_DESC_STAGE");
  ns_goods::fill_text(help, "{0}", "0");
  ns_goods::fill_text(help, "{1}", "1,234");
  EXPECT_EQ(p->txt_help()->get_text(), lang_mgr::instance().get_text("GUILD_MY_REGION_DESC") + "(" + help + ")");
}

// A region is the player's only if both team and uid match: stage 0 fails on the uid and stage 3
// on the team, which leaves 1 and 7.
TEST_F(guild_menu_popups, my_regions_list_in_owner_order_with_their_defence_heroes) {
  hold(1, 1, request_session::UID);
  hold(0, 1, "mate");
  hold(0 + 7, 1, request_session::UID);
  hold(3, 2, request_session::UID);  // another team's record under my uid is not mine
  for (int32_t hero : {3, 4, 5}) party_test::own(hero);
  auto* party = ns_guild_party::guild_party_info_mgr::instance().get_item(1, true);
  ns_party::party_list changed, jokers;
  // Filled out of slot order on purpose of the check below: slots 0, 4 and 8 hold heroes 4, 3 and
  // 5, so reading by slot gives 4, 3, 5 and not the order of placing.
  for (auto [slot, hero] : {std::pair{4, 3}, {0, 4}, {8, 5}}) party->party_set(slot, hero, false, false, &changed, &jokers);
  party->joker_set(0, 6, false, false, &changed, &jokers);

  auto* popup = open<ns_guild::my_region::guild_my_region>(index::GUILD_MY_REGION);
  ASSERT_NE(popup, nullptr);
  region::list* list = part(popup)->view();
  step(2);
  ASSERT_EQ(list->data_count(), 2);
  EXPECT_EQ(list->GetDataType(0)->stage_index(), 1);
  EXPECT_EQ(list->GetDataType(1)->stage_index(), 7);
  region::item* row = list->get_item_using_stage_index(1);
  ASSERT_NE(row, nullptr);
  const std::string name = map::map_mgr::instance().str_stage_name(1);
  EXPECT_EQ(row->txt_title()->get_text(),
            ns_goods::filled_text(lang_mgr::instance().get_text("GUILD_MY_REGION_ING"), "'" + name + "'"));
  EXPECT_EQ(row->txt_manage_btn_title()->get_text(), name + "\n" + lang_mgr::instance().get_text("GUILD_STAGE_MANAGE"));
  // Grid slots in the party's slot order, the joker left out.
  std::vector<int32_t> heroes;
  for (const auto& pic : row->party()->items()) heroes.push_back(pic.get()->hero_index());
  EXPECT_EQ(heroes, (std::vector<int32_t>{4, 3, 5}));
  // Stage 7 was given no defence party, so its row exists but shows no heroes.
  EXPECT_TRUE(list->get_item_using_stage_index(7)->party()->items().empty());
  EXPECT_EQ(list->get_item_using_stage_index(3), nullptr);

  // A party change of every region redraws the heroes; a region given away leaves at the next map refresh.
  party->get_party_item(0)->set_value(-1, false);
  ns_guild_party::guild_party_mgr::instance().event_party_item_refresh.dispatch(-1);
  EXPECT_EQ(row->party()->items().size(), 2u);
  hold(7, 2, "rival");
  map::map_mgr::instance().event_map_refresh.dispatch(7);
  step(2);
  ASSERT_EQ(list->data_count(), 1);
  EXPECT_EQ(list->GetDataType(0)->stage_index(), 1);
}

}  // namespace
