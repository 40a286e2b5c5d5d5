// The guild war buffs: the connected-region count over the stage links, the
// ratios, the region stat bonuses in first-met order as the team-wide buff
// store holds them, and the overview's lines.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "abilities/ability_local_data.h"
#include "combat/global_buff_ability.h"
#include "combat/global_buff_ability_mgr.h"
#include "guild/core/guild_test_fixture.h"
#include "guild/rules/guild_buff_stage_overview.h"
#include "guild/rules/guild_buffs.h"
#include "guild/rules/guild_templates.h"
#include "units/stat_mgr.h"

namespace guild_test {
namespace {

using ns_guild::util_buff_stage;
constexpr int32_t MY = ns_team::team_enum::MY_TEAM, ENEMY = ns_team::team_enum::ENEMY_TEAM;
constexpr int32_t ME = 1, RIVAL = 2;  // the fixture's player is in team 1

class guild_buffs : public fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    map::stage_data_mgr::instance().reset();
    ASSERT_EQ(ns_ability::local_data::instance().load_data(), 1);
    ns_global_buff::global_buff_ability_mgr::instance().init();
    ns_guild::register_guild_templates();
  }
  void TearDown() override {
    ns_global_buff::global_buff_ability_mgr::instance().init();
    fixture::TearDown();
  }
  // Stages 0..n-1, every one a possible region.
  static void stages(int in_count) {
    for (int i = 0; i < in_count; ++i) map::stage_data_mgr::instance().add_item();
  }
  static void link(int32_t in_from, int32_t in_to) {
    map::stage_data_mgr::instance().get_item(in_from)->add_stage_next(in_to);
    map::stage_data_mgr::instance().get_item(in_to)->add_stage_prev(in_from);
  }
  // A chain of regions of one team hanging from a stage.
  static void chain(int32_t in_from, int32_t in_first, int in_length, int32_t in_team) {
    int32_t prev = in_from;
    for (int32_t s = in_first; s < in_first + in_length; ++s) {
      link(prev, s);
      hold(s, in_team);
      prev = s;
    }
  }
  static void hold(int32_t in_stage, int32_t in_team) { owners().get_item(in_stage, true)->set_guild_type(in_team); }
  static void bonus(int32_t in_stage, int32_t in_stat, float in_value) {
    const auto& data = map::stage_data_mgr::instance().get_item(in_stage)->guild_data();
    data->set_buff_stat_index(in_stat);
    data->set_buff_stat_value(in_value);
  }
  // The side's entries of a part: (stored ability, ratio) in order.
  static std::vector<std::pair<int32_t, float>> entries(int32_t in_side, int32_t in_part) {
    std::vector<std::pair<int32_t, float>> out;
    const auto* part = ns_global_buff::global_buff_ability_mgr::instance().get_ability_item_using_team(
        in_side, S::GUILD_BATTLE, in_part);
    if (!part) return out;
    for (const auto& item : part->items())
      if (const auto* keys = item->data().index_list())
        for (int32_t key : *keys) out.emplace_back(key, item->data().get_ratio(key, false));
    return out;
  }
};

TEST_F(guild_buffs, the_largest_same_team_group_touching_the_region_counts_up_to_twenty) {
  stages(60);
  const ns_guild::util_stage_connect_buff counter;
  // Region 0 of the rival, alone: held, but no group.
  hold(0, RIVAL);
  link(0, 1);
  hold(1, ME);
  EXPECT_EQ(counter.find_connect_count(RIVAL, 0), 0);
  // One same-team neighbour: the walk comes back to the region itself.
  link(2, 0);
  hold(2, RIVAL);
  EXPECT_EQ(counter.find_connect_count(RIVAL, 0), 2);
  EXPECT_FLOAT_EQ(counter.calc_buff(RIVAL, 0), 0.1f);
  // My groups of 3 (1..3) and 5 next to the rival's region are not added.
  chain(1, 3, 2, ME);
  chain(0, 10, 5, ME);
  EXPECT_EQ(counter.find_connect_count(ME, 0), 5);
  EXPECT_FLOAT_EQ(counter.calc_buff(ME, 0), 0.25f);
  // A group of 25 counts 20.
  chain(0, 30, 25, ME);
  EXPECT_EQ(counter.find_connect_count(ME, 0), 20);
  EXPECT_FLOAT_EQ(counter.calc_buff(ME, 0), 1.0f);
  EXPECT_EQ(counter.find_connect_count(-1, 0), 0);
  EXPECT_EQ(counter.find_connect_count(ME, 999), 0) << "not in the stage table";
}

TEST_F(guild_buffs, region_bonuses_sum_per_stat_in_first_met_order_and_the_overview_lists_them) {
  stages(4);
  bonus(0, 0, 0.1f);   // ATTACK
  bonus(1, 4, 0.1f);   // HP
  bonus(2, 0, 0.05f);  // ATTACK
  bonus(3, 1, 0.1f);   // DEFENSE, held by the rival
  for (int32_t s : {0, 1, 2}) hold(s, ME);
  hold(3, RIVAL);
  const ns_guild::guild_mgr& rules = guild();
  const ns_guild::stage_buff_items items = rules.make_stage_buff_items(ME);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].first, 0);
  EXPECT_FLOAT_EQ(items[0].second, 0.15f);
  EXPECT_EQ(items[1].first, 4);
  EXPECT_FLOAT_EQ(items[1].second, 0.1f);

  ASSERT_TRUE(rules.refresh_global_buff_stage(MY, -1, false));
  // Team-wide abilities are kept under their base rows (37 for 38, 123 for 124).
  const auto mine = entries(MY, util_buff_stage::PART_TYPE);
  ASSERT_EQ(mine.size(), 2u);
  EXPECT_EQ(mine[0].first, 37);
  EXPECT_FLOAT_EQ(mine[0].second, 0.15f);
  EXPECT_EQ(mine[1].first, 123);
  EXPECT_FLOAT_EQ(mine[1].second, 0.1f);
  // A refresh replaces the part instead of adding to it.
  ASSERT_TRUE(rules.refresh_global_buff_stage(MY, -1, false));
  EXPECT_EQ(entries(MY, util_buff_stage::PART_TYPE).size(), 2u);

  const ns_unit::stat_mgr& stats = ns_unit::stat_mgr::instance();
  EXPECT_EQ(ns_guild::guild_buff_stage_overview::str_buff(items),
            stats.str_name(0) + " +15%\n" + stats.str_name(4) + " +10%");
  guild().show_buff_stage_overview(0);
  EXPECT_FALSE(shown(popup_test::index::GUILD_BUFF_STAGE_OVERVIEW)) << "team 0 holds nothing: the popup refuses";
  EXPECT_TRUE(guild().show_buff_stage_overview(ME));
  EXPECT_TRUE(shown(popup_test::index::GUILD_BUFF_STAGE_OVERVIEW));
}

TEST_F(guild_buffs, unowned_regions_and_other_stats_give_no_buff) {
  stages(2);
  link(0, 1);
  hold(1, ME);
  const ns_guild::guild_mgr& mgr = guild();
  EXPECT_FALSE(mgr.refresh_global_buff_connect(ENEMY, 0, false)) << "monsters hold the region: team -1";
  EXPECT_FALSE(mgr.refresh_global_buff_stage(ENEMY, 0, false));
  EXPECT_TRUE(entries(ENEMY, ns_guild::util_buff_connect::PART_TYPE).empty());
  EXPECT_FALSE(mgr.refresh_global_buff_connect(MY, -1, false));
  EXPECT_EQ(util_buff_stage::convert_ability_index(5), -1);
  EXPECT_EQ(util_buff_stage::convert_ability_index(-1), -1);
  EXPECT_EQ(util_buff_stage::convert_ability_index(4), 124);
  EXPECT_FLOAT_EQ(ns_guild::util_stage_connect_buff::calc_buff(0), 0.0f);
}

}  // namespace
}  // namespace guild_test
