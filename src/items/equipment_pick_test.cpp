/*
 * Checks how equipment is drawn: the kind tables, the random rolls, the choice of a row from a
 * pool and the refusals made before a draw. The tests work on shared singletons and one random
 * stream, so they reset stores and reseed wherever a result must not depend on an earlier draw.
 * Public picks are throttled by time, and each one meant to get past the throttle is preceded by
 * later(); pick_internal is called directly without it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/random.h"
#include "frame/game_mgr.h"
#include "goods/counted_stores.h"
#include "goods/goods_mgr.h"
#include "items/equipment_enum.h"
#include "items/equipment_links.h"
#include "items/equipment_test_fixture.h"
#include "items/equipment_util_make_random_info.h"
#include "items/equipment_util_pick.h"
#include "network/session.h"

namespace {

using namespace ns_equipment;
using equipment_test::fixture;
using result = logic::enums::result;

class equipment_picks : public fixture {
 protected:
  // The singletons outlive a test, so tickets, session flags and the last action time are cleared
  // here; a time left by an earlier test could make the first pick look like a repeated click.
  void SetUp() override {
    fixture::SetUp();
    game_mgr::instance().reset_action_time();
    ns_network::session::instance().reset();
    ns_equipment::equipment_free_info_mgr::instance().reset();
  }
  // Price links set by a test are dropped as well, so the next one starts without a shop row.
  void TearDown() override {
    equipment_links::instance() = {};
    ns_equipment::equipment_free_info_mgr::instance().reset();
    ns_network::session::instance().reset();
    fixture::TearDown();
  }
  // Past the click throttle.
  void later() { app_.step(0.25f); }
  static util_pick& picks() { return *mgr().get_util_pick(); }
  static int32_t row_at(int32_t in_inventory_index) {
    return my().get_info_using_inventory_index(in_inventory_index)->equipment_index();
  }

  engine::app app_;
};

TEST_F(equipment_picks, pick_kinds_map_to_ticket_types_equipment_types_and_lowest_grades) {
  struct row {
    int32_t got;
    int32_t expect;
    const char* what;
  };
  // A typed kind is the "any" kind of its family plus 1 plus the equipment type: premium any is
  // 25, so a premium ring (type 2) is 25 + 1 + 2 = 28, and get_equipment_type(28) leads back to 2.
  // Kinds without a type or grade give -1.
  const row rows[] = {
      {equipment_mgr::get_pick_type_above_a(2), 13, "above A ring"},
      {equipment_mgr::get_pick_type_premium(-1), 25, "premium any"},
      {equipment_mgr::get_pick_type_normal(3), 4, "normal necklace"},
      {equipment_mgr::get_pick_type_low(0), -1, "low has no typed kind"},
      {equipment_mgr::get_pick_type_low(-1), 30, "low"},
      {equipment_mgr::get_pick_type_select_b(4), -1, "type 4"},
      {equipment_mgr::get_equipment_type(28), 2, "premium ring"},
      {equipment_mgr::get_equipment_type(25), -1, "premium any"},
      {equipment_mgr::get_equipment_type(0), -1, "normal any"},
      {equipment_mgr::get_equipment_type(30), -1, "low"},
      {equipment_mgr::get_grade(27), equipment_enum::C, "premium shield"},
      {equipment_mgr::get_grade(17), -1, "select B shield"},
      {equipment_mgr::get_grade(30), equipment_enum::D, "low"},
      {equipment_mgr::get_grade(12), equipment_enum::A, "above A shield"},
      {equipment_mgr::get_grade(31), -1, "past LOW"},
  };
  for (const row& r : rows) EXPECT_EQ(r.got, r.expect) << r.what;
}

TEST_F(equipment_picks, rolls_never_reach_an_integer_maximum_and_draw_additional_counts_from_their_range) {
  const util_make_random_info& maker = util_make_random_info::instance();
  // Attack rolls whole numbers with the maximum left out, so 10 to 20 gives 10 up to 19 and 5 to 6
  // can give nothing but 5. The critical probability with the same 5 to 6 range rolls fractions.
  const ns_unit::stat_minmax_data flat{ns_unit::stat_enum::ATTACK, 10.0f, 20.0f};
  const ns_unit::stat_minmax_data narrow{ns_unit::stat_enum::ATTACK, 5.0f, 6.0f};
  const ns_unit::stat_minmax_data percent{ns_unit::stat_enum::CRITICAL_PROB, 5.0f, 6.0f};
  std::set<float> flat_seen;
  bool percent_fraction = false;
  for (int i = 0; i < 2000; ++i) {
    flat_seen.insert(maker.calc_rand_value(&flat));
    EXPECT_FLOAT_EQ(maker.calc_rand_value(&narrow), 5.0f);
    const float p = maker.calc_rand_value(&percent);
    EXPECT_TRUE(p >= 5.0f && p <= 6.0f);
    percent_fraction |= p != std::floor(p);
  }
  // With 2000 rolls over ten values, missing one of them is practically impossible, so the exact
  // count is a stable check.
  EXPECT_EQ(flat_seen.size(), 10u);
  EXPECT_EQ(*flat_seen.begin(), 10.0f);
  EXPECT_EQ(*flat_seen.rbegin(), 19.0f);
  EXPECT_TRUE(percent_fraction);
  struct counts {
    int min, max;
    std::set<int> expect;
  };
  // Here the upper bound can be drawn, unlike in the stat rolls above. The count is held between 0
  // and the 3 candidates: 2 to 5 leaves 2 or 3, a minimum of -1 starts at 0, and 4 to 5 becomes 3.
  const counts cases[] = {{2, 5, {2, 3}}, {-1, 2, {0, 1, 2}}, {4, 5, {3}}};
  for (const counts& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(maker.get_add_count(3, c.min, c.max));
    EXPECT_EQ(seen, c.expect) << c.min << ".." << c.max;
  }
}

TEST_F(equipment_picks, the_normal_grade_roll_follows_its_table) {
  std::map<int, int> seen;
  constexpr int ROLLS = 100000;
  for (int i = 0; i < ROLLS; ++i) ++seen[util_pick::random_pick_grade_normal()];
  // Shares are in percent and add up to 100; 2.5 means about 2500 of the 100000 rolls.
  const std::pair<int, double> expect[] = {
      {equipment_enum::SET, 2.5}, {equipment_enum::A, 2.5}, {equipment_enum::B, 20.0},
      {equipment_enum::C, 30.0},  {equipment_enum::D, 45.0}};
  for (const auto& [grade, percent] : expect)
    EXPECT_NEAR(100.0 * seen[grade] / ROLLS, percent, 0.3) << grade;
}

TEST_F(equipment_picks, a_pool_left_empty_only_by_the_previous_row_draws_it_again_and_two_rows_alternate) {
  // Shields of grade D: row 8 alone. Canes of grade D: rows 6 and 7.
  EXPECT_GE(picks().pick_internal(1, equipment_enum::D), 0);
  // Row 8 is now the previous row, and leaving it out would empty the pool; the draw must fall
  // back to it instead of failing.
  EXPECT_GE(picks().pick_internal(1, equipment_enum::D), 0);
  EXPECT_EQ(row_at(0), 8);
  EXPECT_EQ(row_at(1), 8);
  EXPECT_FALSE(ns_network::session::instance().need_relogin());
  // No row has index -1, so the first comparison passes and the later ones check that neighbours
  // differ.
  int32_t previous = -1;
  for (int i = 0; i < 6; ++i) {
    const int32_t index = picks().pick_internal(0, equipment_enum::D);
    ASSERT_GE(index, 0);
    EXPECT_NE(row_at(index), previous);
    previous = row_at(index);
  }
  // A weapon SET draw is an A weapon; an owned unique row never returns.
  EXPECT_EQ(row_at(picks().pick_internal(0, equipment_enum::SET)), 0);
  const int32_t sword = picks().pick_internal(0, equipment_enum::B);
  ASSERT_GE(sword, 0);
  EXPECT_EQ(row_at(sword), 4);  // the unique sword
  EXPECT_EQ(picks().pick_internal(0, equipment_enum::B), -1);
  EXPECT_EQ(picks().pick_internal(2, equipment_enum::A), -1);  // no A ring at all
}

TEST_F(equipment_picks, a_seed_replays_a_pick_with_its_rolls) {
  const auto draw = [&] {
    // Owned unique rows leave the pool, so the store has to be emptied as well as the stream
    // reseeded, or the second run would choose from other rows.
    equipment_test::reset_stores();
    engine::logic_random().seed(42);
    std::vector<float> out;
    for (int i = 0; i < 5; ++i) {
      const auto item = my().get_info_using_inventory_index(picks().pick_internal(-1, util_pick::random_pick_grade_normal()));
      // A grade without a fitting row yields no item; it is skipped in both runs alike, so the
      // lists stay comparable.
      if (!item) continue;
      out.push_back(static_cast<float>(item->equipment_index()));
      for (int k = 0; k < item->stat_count(); ++k) out.push_back(item->get_stat(k)->value_);
    }
    return out;
  };
  const std::vector<float> first = draw();
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(draw(), first);
}

// Weapons offer no grade C row and one unique B row, so a ten-pick for
// weapons usually runs out part-way: it then makes nothing at all.
TEST_F(equipment_picks, a_paid_ten_pick_that_cannot_draw_every_item_makes_none) {
  equipment_links::instance().shop_row = [](int32_t) { return std::optional(shop_price{1, 300}); };
  int part_way = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    equipment_test::reset_stores();
    // Clears the relogin flag a failed earlier seed has set; otherwise the check below could pass
    // on that old flag.
    ns_network::session::instance().reset();
    ns_goods::goods_mgr::instance().set_goods(0, 1, 1000);
    engine::logic_random().seed(seed);
    const equipment_enum::grade first = util_pick::random_pick_grade_normal();
    // The roll above used up part of the stream. Seeding again rewinds it, so the ten-pick starts
    // with the same grade that was just noted in first.
    engine::logic_random().seed(seed);
    later();
    if (mgr().pick_normal_10(0) != result::FAIL_NOT_EXIST) {
      EXPECT_EQ(my().total_size(), 10) << seed;
      continue;
    }
    if (first != equipment_enum::C) ++part_way;  // the first draw found a row
    EXPECT_EQ(my().total_size(), 0) << seed;
    EXPECT_TRUE(ns_network::session::instance().need_relogin()) << seed;
  }
  // Guards the test itself: at least one seed must have failed after a successful first draw, or
  // the empty store would say nothing about items being discarded.
  EXPECT_GT(part_way, 0);
}

TEST_F(equipment_picks, picks_refuse_before_drawing_without_price_ticket_or_a_fitting_row) {
  later();
  EXPECT_EQ(mgr().pick_normal(-1), result::FAIL_GOODS_SHORTAGE);  // no shop row until the shop fills it
  later();
  EXPECT_EQ(mgr().pick_normal_free(-1), result::FAIL_FREE_SHORTAGE);
  // No later() in between on purpose: the throttle answers before the ticket check, hence the
  // different result.
  EXPECT_EQ(mgr().pick_normal_free(-1), result::FAIL_ALREADY_BUY);  // within 0.2 s
  later();
  EXPECT_EQ(mgr().pick_low_free(0), result::FAIL_NOT_EXIST);  // low tickets have no typed kind
  ns_equipment::equipment_free_info_mgr::instance().add_item(20, 1, false, false, "");
  later();
  EXPECT_EQ(mgr().pick_select_b_free(0, 20), result::FAIL_NOT_EXIST);  // an A row
  later();
  EXPECT_EQ(mgr().pick_select_a_free(2, 20), result::FAIL_NOT_EXIST);  // not pickable
  EXPECT_EQ(my().total_size(), 0);
  // Leaves five free places, too few for ten items. No price is set in this test either, so the
  // expected result also shows that room is checked before the price.
  for (int32_t i = 0; i < equipment_enum::DEFAULT_INVENTORY_COUNT - 5; ++i)
    my().load_from_server(i, 6, 0, 0, false, -1, false);
  later();
  EXPECT_EQ(mgr().pick_normal_10(-1), result::FAIL_INVENTORY_FULL);
}

}  // namespace
