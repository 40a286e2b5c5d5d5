// The soldier facade's rules that need no server: stat ranges, the stat
// pipeline with and without additions, and the party screen's warning.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "heroes/soldier_equip_test_fixture.h"
#include "heroes/soldier_mgr.h"
#include "heroes/soldier_mgr_links.h"
#include "heroes/soldier_stat.h"
#include "heroes/soldier_sort.h"
#include "heroes/soldier_stat_range.h"
#include "heroes/soldier_warning.h"
#include "heroes/unit_level_mgr.h"
#include "ui/sort_enum.h"

namespace {

using ns_unit::stat_enum;
using ns_unit::soldier::soldier_mgr_links;
using ns_unit::soldier::util_stat_range;
using ns_unit::soldier::util_warning;
using soldier_equip_test::scene;

class soldier_rules : public soldier_equip_test::fixture {
 protected:
  // The links live in a singleton that outlasts the test, while the lambdas put there capture the
  // test's locals by reference. Emptying them here keeps a later test from calling into variables
  // that are gone.
  void TearDown() override {
    soldier_mgr_links::instance() = {};
    fixture::TearDown();
  }
};

TEST_F(soldier_rules, stat_ranges_count_the_additions_up_to_their_limits) {
  // Kind 0: attack 10 + 2 a level, hp 100 + 10 a level.
  struct row {
    int32_t lv;
    stat_enum::index stat;
    int32_t min, max, inc_min, inc_max;
  };
  // Level 10 means nine steps above level 1. Attack runs from 10 + 9 * 2 = 28 to 14 + 9 * 7 = 77,
  // so additions give at most 4 on the base and 5 on each step. Hp runs from 100 + 9 * 10 = 190 to
  // 250 + 9 * 110 = 1240.
  const row rows[] = {
      {10, stat_enum::ATTACK, 28, 77, 2, 7},       {1, stat_enum::ATTACK, 10, 14, 2, 7},
      {10, stat_enum::HP, 190, 1240, 10, 110},
      // Far beyond any level: held at the largest value, no overflow.
      {std::numeric_limits<int32_t>::max(), stat_enum::ATTACK, std::numeric_limits<int32_t>::max(),
       std::numeric_limits<int32_t>::max(), 2, 7},
  };
  for (const row& r : rows) {
    const auto range = util_stat_range::calc_stat_range(0, r.lv);
    ASSERT_TRUE(range);
    const auto& got = range->of(r.stat);
    EXPECT_EQ((std::vector<int32_t>{got.min, got.max, got.inc_min, got.inc_max}),
              (std::vector<int32_t>{r.min, r.max, r.inc_min, r.inc_max}))
        << r.lv << " " << r.stat;
  }
  // No range for an unknown kind (-1 and 20) or for a level below 1.
  for (auto [kind, lv] : {std::pair{-1, 10}, {0, 0}, {20, 10}})
    EXPECT_FALSE(util_stat_range::calc_stat_range(kind, lv)) << kind << " " << lv;
}

TEST_F(soldier_rules, the_stat_pipeline_grows_the_row_with_the_additions) {
  // Connects the record to the real pipeline; with this link empty, refresh_stat would compute
  // nothing.
  ns_unit::soldier::soldier_record_links::instance().refresh_stat = [](const auto& in_request) {
    return ns_unit::soldier::util_stat::refresh_stat(in_request);
  };
  int abilities = 0;
  soldier_mgr_links::instance().refresh_ability = [&](const auto&) { ++abilities; };
  const int32_t exp_lv10 = ns_unit::unit_level_mgr::instance().get_exp(ns_unit::unit_enum::SOLDIER, 10);
  // The two soldiers differ only in the first two additions: 3 on the attack base and 4 on the
  // attack gained per level.
  soldiers().load_from_server(0, kind(0), exp_lv10, 0, false, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  soldiers().load_from_server(1, kind(0), exp_lv10, 0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  const auto with = soldiers().get_item(0);
  const auto without = soldiers().get_item(1);
  ASSERT_TRUE(with->refresh_stat(true, scene::GAME));
  ASSERT_TRUE(without->refresh_stat(true, scene::GAME));
  EXPECT_EQ(without->stat()->get_stat_origin_value(stat_enum::ATTACK), 10 + 9 * 2);
  // 13 + 9 * 6 = 67, against 28 without additions: the per-level addition counts once for each of
  // the nine steps, the base addition just once.
  EXPECT_EQ(with->stat()->get_stat_origin_value(stat_enum::ATTACK), 10 + 3 + 9 * (2 + 4));
  // One call per refresh, so the soldier without additions gets its abilities too.
  EXPECT_EQ(abilities, 2);
  ns_unit::soldier::soldier_record_links::instance() = {};
}

TEST_F(soldier_rules, the_warning_needs_a_free_open_slot_an_unplaced_soldier_fits) {
  std::vector<int32_t> party{0};
  std::vector<int32_t> joker;
  // Answers the same party for every scene and team. It reads party and joker by reference, so
  // changing either vector later in the test is enough to change the answer.
  soldier_mgr_links::instance().current_party = [&](int32_t, int32_t, ns_unit::soldier::soldier_party_heroes& out) {
    out.party = party;
    out.joker = joker;
    return true;
  };
  ns_unit::soldier::soldier_mgr& mgr = ns_unit::soldier::soldier_mgr::instance();
  own_hero(0);
  own_hero(1, 1);
  own_soldier(0, 0);
  own_soldier(1, 0);
  // The arguments after the scene are hero, slot and inventory index. Soldiers 0 and 1 fill slots
  // 0 and 1 of hero 0, which leaves only slot 2 open.
  ASSERT_TRUE(slots().equip_set(scene::GAME, 0, 0, 0, false, false, false));
  ASSERT_TRUE(slots().equip_set(scene::GAME, 0, 1, 1, false, false, false));
  EXPECT_EQ(mgr.check_warning(scene::GAME, -1), util_warning::OK);  // slot 2 free, but no SPECIAL soldier
  // Kind 7 is SPECIAL and not placed yet, so it fits the free slot 2 and the warning comes on.
  own_soldier(2, 7);
  EXPECT_EQ(mgr.check_warning(scene::GAME, -1), util_warning::SOLDIER_ENABLE);
  ASSERT_TRUE(slots().equip_set(scene::GAME, 0, 2, 2, false, false, false));
  EXPECT_EQ(mgr.check_warning(scene::GAME, -1), util_warning::OK);
  // A joker with its one open slot free, and an unplaced soldier for it.
  own_soldier(3, 0);
  // Hero 0 is full by now, so this warning can come only from the joker: jokers are checked as
  // well as the party.
  joker = {1};
  EXPECT_EQ(mgr.check_warning(scene::GAME, -1), util_warning::SOLDIER_ENABLE);
  EXPECT_FALSE(mgr.check_warning_hero(scene::GAME, 2));  // not owned
  // Without the link there is no party to judge, which gives UNKNOWN rather than OK.
  soldier_mgr_links::instance().current_party = nullptr;
  EXPECT_EQ(mgr.check_warning(scene::GAME, -1), util_warning::UNKNOWN);
}

TEST_F(soldier_rules, sorts_put_placed_or_special_soldiers_first_then_level_then_kind) {
  const auto exp_at = [](int32_t in_lv) {
    return ns_unit::unit_level_mgr::instance().get_exp(ns_unit::unit_enum::SOLDIER, in_lv);
  };
  // inventory index, kind, level
  for (auto [index, kind_index, lv] : {std::tuple{0, 1, 3}, {1, 0, 5}, {2, 7, 2}, {3, 0, 3}, {4, 2, 5}})
    soldiers().load_from_server(index, kind(kind_index), exp_at(lv), 0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  own_hero(0);
  // Placing soldier 3, which is only third by level, lets the PARTY order differ from the LV
  // order.
  ASSERT_TRUE(slots().equip_set(scene::GAME, 0, 0, 3, false, false, false));
  ns_unit::soldier::util_sort sorts;
  const auto order = [&](int32_t in_type) {
    std::vector<int32_t> out;
    const auto list = sorts.make_list_using_info(in_type, 0);
    for (const auto& soldier : *list) out.push_back(soldier->inventory_index());
    return out;
  };
  // Levels run 5, 5, 3, 3, 2. Ties go to the lower kind: soldier 1 (kind 0) before 4 (kind 2), and
  // 3 (kind 0) before 0 (kind 1).
  EXPECT_EQ(order(ns_sort::sort_enum::LV), (std::vector<int32_t>{1, 4, 3, 0, 2}));
  // The placed soldier 3 moves to the front; the others keep their LV order.
  EXPECT_EQ(order(ns_sort::sort_enum::PARTY), (std::vector<int32_t>{3, 1, 4, 0, 2}));
  // Soldier 2 has the lowest level but is the only SPECIAL one, so it leads.
  EXPECT_EQ(order(ns_sort::sort_enum::TYPE), (std::vector<int32_t>{2, 1, 4, 3, 0}));
  EXPECT_EQ(order(ns_sort::sort_enum::DPS), (std::vector<int32_t>{0, 1, 2, 3, 4}));  // insertion order
  // An empty store gives a null list, not an empty one.
  soldiers().reset();
  EXPECT_FALSE(sorts.make_list_using_info(ns_sort::sort_enum::LV, 0));
}

}  // namespace
