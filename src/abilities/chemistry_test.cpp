/*
 * Checks the chemistry rules from hero rows up to the installed team buff, and the help text built
 * from the same numbers. The fixture answers the calls in chemistry_links from its own members, so
 * a test sets up a party with place(), adjusts team_add_ or party_ and then reads the result or
 * the recorded calls. The manager and the links are process-wide singletons, which is why both are
 * reset before and after each test. The help test needs no party, only the language texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "abilities/ability_stat_data.h"
#include "abilities/chemistry_help.h"
#include "abilities/chemistry_mgr.h"
#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "frame/shared_enums.h"

namespace {

using namespace ns_chemistry;
using ce = chemistry_enum;
using ps = party_slot;

// Hero types and homes used by the fixtures.
constexpr int ATTACK = 0;
constexpr int MAGIC = 1;
constexpr int EAST = hero_kind::EAST;
constexpr int WEST = hero_kind::WEST;

// One call to add_global_buff as the fixture saw it, reduced to the values the tests compare.
struct installed_buff {
  int scene;
  int part;
  int ability;
  float ratio;
  int team;
};

// A party of one side with heroes of chosen rows, filled in through the links.
class chemistry_test : public ::testing::Test {
 protected:
  void SetUp() override {
    // Drops results cached by an earlier test, which could otherwise match the same key.
    chemistry_mgr::instance().reset();
    chemistry_links& l = chemistry_links::instance();
    l.reset_to_defaults();
    l.has_hero_store = [](int) { return true; };
    // These lambdas capture the fixture, so they must not outlive it; TearDown empties the links
    // for that reason.
    l.has_hero = [this](int, int hero) { return rows_.count(hero) > 0; };
    l.hero_row = [this](int hero) -> std::optional<hero_row_view> {
      auto it = rows_.find(hero);
      if (it == rows_.end()) return std::nullopt;
      return it->second;
    };
    // Ignores its arguments: each team, scene and set sees the same party. Differences between
    // calls with other keys thus come from the manager's cache and not from the party.
    l.party_of = [this](int, int, int, int) -> std::optional<party_view> { return party_; };
    l.current_set_index = [](int, int) -> std::optional<int32_t> { return 0; };
    l.team_ability_ratio = [this](int, int, int) { return team_add_; };
    l.reset_global_part = [this](int, int, int part) { cleared_parts_.push_back(part); };
    l.add_global_buff = [this](int scene, int part, const ns_ability::ability_stat_data& d,
                               const global_buff_maker& m) {
      buffs_.push_back({scene, part, static_cast<int>(d.index()), d.ratio(), m.team});
      return true;
    };
  }
  void TearDown() override {
    chemistry_links::instance().reset_to_defaults();
    chemistry_mgr::instance().reset();
  }

  // Places a hero of that type and home at the slot; a full party of them.
  void place(int slot, int hero, int type, int home) {
    // Placing the same hero index twice overwrites its row but adds a second slot entry. The slots
    // keep the order of the calls, which the slot_index_list check depends on.
    rows_[hero] = hero_row_view{type, home};
    party_.slots.push_back({slot, hero});
    // Full is simply declared, whatever the number of heroes, so a test can work with one or two.
    party_.is_party_full = true;
    party_.set_index = 0;
  }

  std::shared_ptr<const chemistry_data> calc(int team = 0) {
    // Forced, so that a change to the fixture between two calls takes effect despite the unchanged
    // key.
    return chemistry_mgr::instance().calc_chemistry(team, 2, -1, -1, true);
  }

  std::map<int, hero_row_view> rows_;
  party_view party_;
  float team_add_ = 0.0f;
  std::vector<int> cleared_parts_;
  std::vector<installed_buff> buffs_;
};

// With only two heroes on the ring, the clockwise and the counter-clockwise walk both end at the
// other hero. The NORMAL line therefore counts twice, 50 + 50 = 100, which just reaches SUPER for
// both, and the team gets 20 + 20 = 40. The line itself is stored once, so the total line score
// stays at 50.
TEST_F(chemistry_test, two_ring_heroes_count_their_one_line_in_both_walks) {
  place(ps::LAST_TOP, 10, ATTACK, EAST);
  place(ps::FIRST_BTM, 11, ATTACK, EAST);  // same home, same type: NORMAL
  const auto data = calc();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->line_items().size(), 1u);
  EXPECT_EQ(data->get_slot_buff_type(10), ce::slot_buff_type::SUPER);
  EXPECT_EQ(data->get_slot_buff_type(11), ce::slot_buff_type::SUPER);
  EXPECT_EQ(data->team_score(), 40);
  EXPECT_EQ(chemistry_mgr::get_total_line_score(data.get(), ps::LAST_TOP), 50);
}

TEST_F(chemistry_test, centre_reaches_every_ring_hero_and_ring_heroes_reach_three_at_most) {
  place(ps::MID_MID, 1, ATTACK, EAST);
  place(ps::LAST_TOP, 2, MAGIC, EAST);   // to the centre SUPER
  place(ps::MID_TOP, 3, ATTACK, WEST);   // to the centre BAD
  place(ps::FIRST_BTM, 4, MAGIC, WEST);  // to the centre NORMAL
  place(ps::LAST_MID, 5, ATTACK, EAST);  // to the centre NORMAL
  const auto data = calc();
  ASSERT_TRUE(data);
  // Centre: 100 - 100 + 50 + 50.
  EXPECT_EQ(data->get_slot_buff_type(1), ce::slot_buff_type::SUPER);
  // MID_TOP: centre -100, clockwise FIRST_BTM +100, counter-clockwise LAST_TOP +50;
  // LAST_MID beyond LAST_TOP is not reached.
  EXPECT_EQ(data->get_slot_buff_type(3), ce::slot_buff_type::NORMAL);
  EXPECT_EQ(data->get_slot_buff_type(2), ce::slot_buff_type::SUPER);  // 100 + 50 + 100
  EXPECT_EQ(data->slot_index_list(),
            (std::vector<int32_t>{ps::MID_MID, ps::LAST_TOP, ps::MID_TOP, ps::FIRST_BTM, ps::LAST_MID}));
  // Four lines to the centre and four between ring neighbours.
  EXPECT_EQ(data->line_items().size(), 8u);
  // The walk from MID_TOP stops at the first hero it meets, LAST_TOP, so no line forms with the
  // one behind it.
  EXPECT_FALSE(data->get_line_item(ps::MID_TOP, ps::LAST_MID));
  // Four SUPER slots and one NORMAL: 4 * 20 + 10 = 90. The two heroes not checked above reach 200
  // each: FIRST_BTM has 50 + 100 + 50 and LAST_MID has 50 + 50 + 100.
  EXPECT_EQ(data->team_score(), 90);
  EXPECT_EQ(chemistry_mgr::get_total_line_score(data.get(), ps::MID_MID), 100);
}

// An unknown home counts as a shared one: with different types it gives SUPER, with equal types
// NORMAL.
TEST_F(chemistry_test, line_types_follow_home_and_type_and_unknown_home_is_never_bad) {
  struct row {
    hero_row_view a, b;
    ce::line_type expect;
  };
  const row rows[] = {
      {{ATTACK, EAST}, {MAGIC, EAST}, ce::line_type::SUPER},
      {{ATTACK, EAST}, {ATTACK, WEST}, ce::line_type::BAD},
      {{ATTACK, EAST}, {MAGIC, WEST}, ce::line_type::NORMAL},
      {{ATTACK, EAST}, {ATTACK, EAST}, ce::line_type::NORMAL},
      {{ATTACK, hero_kind::UNKNOWN}, {MAGIC, WEST}, ce::line_type::SUPER},
      {{ATTACK, hero_kind::UNKNOWN}, {ATTACK, WEST}, ce::line_type::NORMAL},
      {{ATTACK, WEST}, {ATTACK, hero_kind::UNKNOWN}, ce::line_type::NORMAL},
  };
  for (const row& r : rows) {
    EXPECT_EQ(util_calc::calc_line_type(&r.a, &r.b), r.expect);
    // Swapping the two heroes must not change the type, since a line has no direction.
    EXPECT_EQ(util_calc::calc_line_type(&r.b, &r.a), r.expect);
  }
  // A missing row on one side gives NONE.
  EXPECT_EQ(util_calc::calc_line_type(&rows[0].a, nullptr), ce::line_type::NONE);
}

// The centre's walk covers all eight ring slots from LAST_TOP on. A ring slot's walk covers the
// other seven, without itself and without the centre, and the counter-clockwise list is the
// clockwise one reversed.
TEST_F(chemistry_test, ring_walks_go_around_nearest_first) {
  EXPECT_EQ(*util_calc::get_border_slot(ps::MID_MID, true),
            (std::vector<int32_t>{0, 1, 2, 5, 8, 7, 6, 3}));
  EXPECT_EQ(*util_calc::get_border_slot(ps::MID_TOP, true), (std::vector<int32_t>{2, 5, 8, 7, 6, 3, 0}));
  EXPECT_EQ(*util_calc::get_border_slot(ps::MID_TOP, false), (std::vector<int32_t>{0, 3, 6, 7, 8, 5, 2}));
  // NONE (-1) and END (9) lie just outside the grid and give no list.
  EXPECT_FALSE(util_calc::get_border_slot(ps::NONE, true));
  EXPECT_FALSE(util_calc::get_border_slot(ps::END, true));
}

// Each limit is tested on both sides, because a start value belongs to the better type: 99 is
// still NORMAL and 100 is SUPER, 19 is TYPE_1 and 20 is TYPE_2.
TEST_F(chemistry_test, score_thresholds_and_team_hp_ratios) {
  const std::pair<int, ce::slot_buff_type> slots[] = {{-1, ce::slot_buff_type::BAD},
                                                      {0, ce::slot_buff_type::NORMAL},
                                                      {99, ce::slot_buff_type::NORMAL},
                                                      {100, ce::slot_buff_type::SUPER}};
  for (const auto& [score, type] : slots) EXPECT_EQ(util_calc::get_slot_buff_type(score), type) << score;
  struct row {
    int score;
    ce::team_buff_type type;
    float ratio;
  };
  const row rows[] = {{19, ce::team_buff_type::TYPE_1, -0.2f}, {20, ce::team_buff_type::TYPE_2, -0.1f},
                      {39, ce::team_buff_type::TYPE_2, -0.1f}, {40, ce::team_buff_type::TYPE_3, 0.0f},
                      {79, ce::team_buff_type::TYPE_3, 0.0f},  {80, ce::team_buff_type::TYPE_4, 0.05f},
                      {119, ce::team_buff_type::TYPE_4, 0.05f}, {120, ce::team_buff_type::TYPE_5, 0.1f}};
  for (const row& r : rows) {
    EXPECT_EQ(chemistry_data::team_buff_type_of(r.score), r.type) << r.score;
    EXPECT_FLOAT_EQ(util_buff::team_hp_ratio(r.score), r.ratio) << r.score;
  }
}

// The two heroes earn 40 by themselves. An add of 7.9 raises that to 47, not 48, and an add of -3
// leaves it at 40.
TEST_F(chemistry_test, team_wide_chemistry_add_is_cut_toward_zero_and_never_subtracts) {
  place(ps::LAST_TOP, 10, ATTACK, EAST);
  place(ps::FIRST_BTM, 11, ATTACK, EAST);
  team_add_ = 7.9f;
  EXPECT_EQ(calc()->team_score(), 47);
  team_add_ = -3.0f;
  EXPECT_EQ(calc()->team_score(), 40);
}

TEST_F(chemistry_test, cache_hands_out_the_stored_result_and_other_teams_get_none) {
  place(ps::LAST_TOP, 10, ATTACK, EAST);
  chemistry_mgr& mgr = chemistry_mgr::instance();
  const auto forced = mgr.calc_chemistry(0, 2, -1, -1, true);
  // Comparing shared pointers compares addresses, so this proves that the same object comes back
  // and not an equal copy.
  EXPECT_EQ(mgr.calc_chemistry(0, 2, -1, -1, false), forced);
  EXPECT_EQ(mgr.calc_chemistry(0, 2, -1, 0, false), forced);  // -1 resolves to the current set 0
  // This miss also stores the scene 3 result as my team's current one, so the scene 2 checks have
  // to come before it.
  EXPECT_NE(mgr.calc_chemistry(0, 3, -1, -1, false), forced);  // another scene misses
  // Only my team has been calculated so far, and the enemy's result is kept apart.
  EXPECT_EQ(mgr.data_enemy(), nullptr);
  EXPECT_EQ(mgr.calc_chemistry(ns_team::team_enum::NONE, 2, -1, -1, true), nullptr);
}

TEST_F(chemistry_test, team_buff_installs_the_earned_hp_ratio_under_the_chemistry_part) {
  place(ps::LAST_TOP, 10, ATTACK, EAST);
  place(ps::MID_TOP, 11, MAGIC, EAST);  // SUPER both ways: 200 each, 40 in all
  team_add_ = 80.0f;                    // 120: TYPE_5
  EXPECT_TRUE(chemistry_mgr::instance().refresh_global_buff(2, 0, true));
  // Stops the test here when nothing was installed, since the lines below read the first element.
  ASSERT_EQ(buffs_.size(), 1u);
  EXPECT_EQ(buffs_[0].part, util_buff::PART_TYPE);
  EXPECT_EQ(buffs_[0].ability, 124);
  EXPECT_FLOAT_EQ(buffs_[0].ratio, 0.1f);
  // The part is cleared exactly once in a refresh, so a new buff takes the place of the old one
  // and does not add to it.
  EXPECT_EQ(cleared_parts_, std::vector<int>{util_buff::PART_TYPE});
  // A negative scene index is refused even when forced.
  EXPECT_FALSE(chemistry_mgr::instance().refresh_global_buff(-1, 0, true));
}

TEST_F(chemistry_test, party_one_short_gives_no_chemistry_and_clears_the_part) {
  place(ps::LAST_TOP, 10, ATTACK, EAST);
  chemistry_mgr& mgr = chemistry_mgr::instance();
  // Puts a valid result in the cache first, so the checks below show that it is really replaced.
  ASSERT_TRUE(mgr.calc_chemistry(0, 2, -1, -1, true));
  party_.is_party_full = false;
  // The refresh reports false but still clears the part, so a ratio installed for the earlier full
  // party does not stay in force.
  EXPECT_FALSE(mgr.refresh_global_buff(2, 0, true));
  EXPECT_EQ(mgr.data_my(), nullptr);
  EXPECT_EQ(cleared_parts_.size(), 1u);
  EXPECT_TRUE(buffs_.empty());
  EXPECT_EQ(mgr.get_data(0, 2, -1, -1), nullptr);
}

// Covers the rules for adding items: a real type, a real hero or slot index, one item for a slot
// and one line for a pair of slots.
TEST_F(chemistry_test, slot_and_line_items_refuse_bad_input) {
  chemistry_data data(0, 2, -1, 0);
  EXPECT_FALSE(data.add_slot_item(0, 5, ce::slot_buff_type::NONE));
  EXPECT_FALSE(data.add_slot_item(0, -1, ce::slot_buff_type::SUPER));
  EXPECT_TRUE(data.add_slot_item(0, 5, ce::slot_buff_type::SUPER));
  // Slot 0 already holds hero 5, so a second hero is refused there.
  EXPECT_FALSE(data.add_slot_item(0, 6, ce::slot_buff_type::SUPER));
  EXPECT_TRUE(data.add_line_item(4, 5, ce::line_type::BAD));
  EXPECT_FALSE(data.add_line_item(5, 4, ce::line_type::SUPER));
  EXPECT_FALSE(data.add_line_item(-1, 4, ce::line_type::SUPER));
  EXPECT_FALSE(data.add_line_item(1, 4, ce::line_type::NONE));
  ASSERT_TRUE(data.get_line_item(5, 4));
  // Found by the reversed pair, the line still reports its ends in the order they were added.
  EXPECT_EQ(data.get_line_item(5, 4)->slot_type1(), 4);
  // The lookup goes by hero index; an invalid hero and one that was not added both give NONE.
  EXPECT_EQ(data.get_slot_buff_type(-1), ce::slot_buff_type::NONE);
  EXPECT_EQ(data.get_slot_buff_type(99), ce::slot_buff_type::NONE);
}

}  // namespace

namespace {

using ce = ns_chemistry::chemistry_enum;

TEST(chemistry_help_test, help_fills_the_live_numbers_and_sets_parts_apart_only_in_korean) {
  // Must come first, because the help functions read their texts from the language manager.
  lang_mgr::instance().init(true);
  using ns_chemistry::chemistry_help;
  EXPECT_EQ(chemistry_help::str_help_line(ce::line_type::SUPER), "Same home, different type: +100");
  EXPECT_EQ(chemistry_help::str_help_line(ce::line_type::BAD), "Different home, same type: -100");
  EXPECT_EQ(chemistry_help::str_help_slot(ce::slot_buff_type::SUPER), "Score 100 or more: team +20, HP +20%");
  // A zero ratio is shown with a plus sign.
  EXPECT_EQ(chemistry_help::str_help_slot(ce::slot_buff_type::NORMAL), "Score 0 to 99: team +10, HP +0%");
  EXPECT_EQ(chemistry_help::str_help_slot(ce::slot_buff_type::BAD), "Score below 0: team +0, HP -40%");
  EXPECT_EQ(chemistry_help::str_help_team_buff(ce::team_buff_type::TYPE_4), "Team score 80 or more: team HP +5%");
  EXPECT_EQ(chemistry_help::str_help_team_buff(ce::team_buff_type::TYPE_1), "Team score 0 or more: team HP -20%");
  const std::string eng = chemistry_help::str_desc(lang_enum::ENG);
  // The argument only selects the separators. The texts come from the manager's loaded language,
  // so this string differs from the one above in its blank lines alone.
  const std::string kr = chemistry_help::str_desc(lang_enum::KR);
  // Sixteen pieces give fifteen breaks, provided that no text contains a line break itself; the
  // Korean count adds two for the blank lines before the slot and team parts.
  EXPECT_EQ(std::count(eng.begin(), eng.end(), '\n'), 15);
  EXPECT_EQ(eng.find("\n\n"), std::string::npos);
  EXPECT_EQ(std::count(kr.begin(), kr.end(), '\n'), 17);
  EXPECT_EQ(eng.substr(0, eng.find('\n')), "Heroes standing next to each other form lines.");
}

}  // namespace
