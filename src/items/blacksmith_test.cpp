// The blacksmith's rules over the small test catalogue: prices, chances and
// attempts, sale, disassembly, making with its level, and analysis.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "goods/counted_stores.h"
#include "goods/goods_mgr.h"
#include "goods/reward_take_links.h"
#include "goods/user_info_mgr.h"
#include "items/blacksmith_mgr.h"
#include "items/equipment_enum.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_links.h"
#include "items/equipment_make_connect_mgr.h"
#include "items/equipment_make_mgr.h"
#include "items/equipment_test_fixture.h"
#include "support/request_session.h"

namespace {

using namespace ns_blacksmith;
using grade = ns_equipment::equipment_enum::grade;
using r = ns_reward::reward_enum;
using item_ptr = std::shared_ptr<ns_equipment::equipment_info>;

// Catalogue rows by grade (see the fixture): 6 cane D, 9 necklace C, 4 sword B
// unique, 0 cane A, 1 ring SET. Hidden row 0 is of base 0 (records 0 A, 3, 6 D, 7 D).
constexpr int32_t ROW_D = 6, ROW_C = 9, ROW_A = 0, ROW_SET = 1;

// Gives the tests a rich player: 100000000 gold and 100000 of each ingredient 0 to 3, so that a
// refusal comes from the rule under test and not from an empty purse. Tests that need a shortage
// lower one amount themselves.
class blacksmith : public equipment_test::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    ns_goods::goods_mgr::instance().reset_goods();
    ns_user::user_info_mgr::instance().set_goods(0, 100000000);
    for (int32_t i = 0; i < 4; ++i) ns_goods::goods_mgr::instance().set_goods(r::EQUIPMENT_INGREDIENT, i, 100000);
  }
  // The goods live in a singleton that outlasts the test, so they are reset here before the base
  // fixture takes down the rest.
  void TearDown() override {
    ns_goods::goods_mgr::instance().reset_goods();
    fixture::TearDown();
  }
  static blacksmith_mgr& smith() { return blacksmith_mgr::instance(); }
  // Writes the item straight into the player's store and hands back the stored object, not a copy.
  // Tests can therefore watch its level and failure count change through this pointer, and
  // identity checks against the store hold.
  static item_ptr held(int32_t in_inventory, int32_t in_row, int32_t in_lv, int32_t in_fails = 0, bool in_lock = false) {
    my().load_from_server(in_inventory, in_row, in_lv, in_fails, in_lock, -1, false);
    return my().get_info_using_inventory_index(in_inventory);
  }
  // The amount of the first entry with this type and index. An absent entry also reads 0, so tests
  // that care about absence check the size of the list as well.
  static int64_t need(const reinforcement_data& in_price, int32_t in_type, int32_t in_index) {
    for (const auto& item : in_price.need_items_list())
      if (item->type() == in_type && item->index() == in_index) return item->value();
    return 0;
  }
  static int64_t gold() { return ns_user::user_info_mgr::instance().get_goods(0); }
  static int64_t ingredient(int32_t in_index) {
    return ns_goods::goods_mgr::instance().get_value(r::EQUIPMENT_INGREDIENT, in_index);
  }
};

// Costs follow base + add x (lv - 1): grade B starts at 5000 and adds 10000 a level, so level 3
// costs 5000 + 2 x 10000 = 25000. Gold is kept in cost(), apart from need_items_list(), which is
// why grade A counts 4 materials, and 5 once a boss index is given.
TEST_F(blacksmith, prices_follow_the_grade_table_and_add_the_boss_ingredient_only_when_named) {
  const auto b3 = smith().make_reinforcement_data(grade::B, 3, 20, false, -1);
  ASSERT_TRUE(b3);
  EXPECT_EQ(b3->cost(), 25000);
  EXPECT_EQ(need(*b3, r::EQUIPMENT_INGREDIENT, 0), 50);
  EXPECT_EQ(need(*b3, r::EQUIPMENT_INGREDIENT, 1), 25);
  EXPECT_EQ(need(*b3, r::EQUIPMENT_INGREDIENT, 2), 11);
  const auto a1 = smith().make_reinforcement_data(grade::A, 1, 20, false, 7);
  ASSERT_TRUE(a1);
  EXPECT_EQ(a1->cost(), 10000);
  EXPECT_EQ(a1->need_items_list().size(), 5u);
  EXPECT_EQ(need(*a1, r::EQUIPMENT_INGREDIENT, 3), 1);
  EXPECT_EQ(need(*a1, r::BOSS_INGREDIENT, 7), 1);
  EXPECT_EQ(smith().make_reinforcement_data(grade::A, 1, 20, false, -1)->need_items_list().size(), 4u);
  // Each call breaks one condition: a level above the maximum, level 0, no grade, a hidden item.
  for (const auto& none : {smith().make_reinforcement_data(grade::B, 21, 20, false, -1),
                           smith().make_reinforcement_data(grade::B, 0, 20, false, -1),
                           smith().make_reinforcement_data(grade::NONE, 1, 20, false, -1),
                           smith().make_reinforcement_data(grade::B, 1, 20, true, -1)})
    EXPECT_FALSE(none);
  // A list of only maxed items sums to a price of 0; an empty list has none.
  const std::vector<item_ptr> maxed{held(0, ROW_D, 20)};
  const auto sum = smith().make_reinforcement_data(&maxed);
  ASSERT_TRUE(sum);
  EXPECT_EQ(sum->cost(), 0);
  EXPECT_TRUE(sum->need_items_list().empty());
  const std::vector<item_ptr> empty;
  EXPECT_FALSE(smith().make_reinforcement_data(&empty));
}

TEST_F(blacksmith, the_chance_falls_per_level_rises_per_failure_and_stays_within_its_bounds) {
  struct row {
    int32_t item_row, lv, fails;
    float chance;
  };
  for (const row& c : {row{ROW_C, 9, 2, 0.96f}, row{ROW_A, 10, 0, 0.65f}, row{ROW_D, 19, 0, 0.64f},
                       row{ROW_D, 19, 10, 1.0f}, row{ROW_A, 3, 5, 1.0f}, row{ROW_SET, 19, 0, 0.2f}}) {
    const item_ptr item = held(0, c.item_row, c.lv, c.fails);
    EXPECT_FLOAT_EQ(smith().get_reinforcement_prob(item.get()), c.chance) << c.item_row << " at " << c.lv;
    // Frees index 0, so that the next row starts from a newly loaded item.
    my().remove_item(0, false);
  }
  EXPECT_EQ(smith().get_reinforcement_prob(nullptr), 0.0f);
}

// Traced: grade A to level 2 costs 10000 + 60000 = 70000, and 60 % of it is 42000. Grade B at
// level 0 takes half of the first level, 2500, and sells for 1500, while at level 1 the whole 5000
// counts and gives 3000. The hidden item brings 500 without regard to its grade.
TEST_F(blacksmith, sale_prices_by_grade_level_and_hidden_flag) {
  util_reinforcement prices;
  // util_sell keeps a reference to prices, which must therefore be declared first and outlive it.
  util_sell sell(prices);
  EXPECT_EQ(sell.get_sell_cost(grade::D, 3, 20, false), 2700);
  EXPECT_EQ(sell.get_sell_cost(grade::A, 2, 20, false), 42000);
  EXPECT_EQ(sell.get_sell_cost(grade::B, 0, 20, false), 1500);
  EXPECT_EQ(sell.get_sell_cost(grade::B, 1, 20, false), 3000);
  EXPECT_EQ(sell.get_sell_cost(grade::C, 0, 20, true), 500);
  EXPECT_EQ(sell.get_sell_cost(grade::D, 0, 20, false), 150);
}

// A reinforced, visible item gives fixed amounts, with minimum equal to maximum. An unreinforced
// or hidden one gives a range from the default table, and the level 4 passed with the hidden item
// does not turn its yield into a refund.
TEST_F(blacksmith, expected_yields_refund_the_materials_or_follow_the_default_table) {
  util_reinforcement prices;
  util_disassemble parts(prices);
  // Reads an absent ingredient as (0, 0), so a missing entry fails the comparison instead of
  // crashing the test.
  const auto count = [](const disassemble_expect_data& in_expect, int32_t in_index) {
    for (const auto& item : in_expect.items())
      if (item->type() == r::EQUIPMENT_INGREDIENT && item->index() == in_index)
        return std::pair<int64_t, int64_t>(item->value_min(), item->value_max());
    return std::pair<int64_t, int64_t>(0, 0);
  };
  const auto b2 = parts.make_expect_data(grade::B, 2, 20, false, -1);
  EXPECT_EQ(count(*b2, 0), (std::pair<int64_t, int64_t>(24, 24)));
  EXPECT_EQ(count(*b2, 1), (std::pair<int64_t, int64_t>(12, 12)));
  EXPECT_EQ(count(*b2, 2), (std::pair<int64_t, int64_t>(5, 5)));
  const auto hidden = parts.make_expect_data(grade::A, 4, 20, true, -1);
  EXPECT_EQ(count(*hidden, 0), (std::pair<int64_t, int64_t>(1, 3)));
  EXPECT_EQ(count(*hidden, 1), (std::pair<int64_t, int64_t>(1, 1)));
  // The boss index 3 is passed on purpose: an unreinforced item must not yield a boss material, so
  // the range of ingredient 2 stays the only entry.
  const auto a0 = parts.make_expect_data(grade::A, 0, 20, false, 3);
  ASSERT_EQ(a0->items().size(), 1u);
  EXPECT_EQ(count(*a0, 2), (std::pair<int64_t, int64_t>(1, 3)));
}

// Sales and disassemblies over a devserver, to read what they report.
class blacksmith_lists : public blacksmith {
 protected:
  // Wearers are recorded per scene, so a scene manager set to GAME must exist before a test puts
  // an item on someone. The link opens last; if that fails, the fatal assertion keeps the test
  // body from running.
  void SetUp() override {
    blacksmith::SetUp();
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::GAME);
    ns_equipment_equip::equipment_equip_info_mgr_my::instance().init();
    ASSERT_TRUE(link_.open(app_));
  }
  // The link closes first, while the stores that an answer could touch are still in place. The
  // wearers and the opponent's items are singletons too and would otherwise reach the next test.
  void TearDown() override {
    link_.close();
    ns_equipment_equip::equipment_equip_info_mgr_my::instance().init();
    ns_equipment::equipment_info_mgr_enemy::instance().reset_items();
    blacksmith::TearDown();
  }
  // Reports are only queued by the calls under test, so the application is run briefly before they
  // are read. The result holds all the reports of that name since the link opened, not just the
  // new ones.
  std::vector<test_support::sent_form> sent(const char* in_name) {
    link_.drain(app_, 0.05f);
    return link_.sent(in_name);
  }
  static std::string value(const test_support::sent_form& in_form, const char* in_key) {
    return test_support::request_session::value(in_form, in_key);
  }

  // Declared before link_, which is opened on it, and so destroyed after it.
  engine::app app_;
  test_support::request_session link_;
};

// An attempt pays and changes the item only once its report is queued: the
// report carries the outcome and the full price, and an attempt whose report
// the transport refuses (the previous one still waits) changes nothing.
TEST_F(blacksmith_lists, an_attempt_reports_its_outcome_then_pays_and_raises_the_level_or_counts_a_failure) {
  util_reinforcement rules;
  // An item at its maximum is refused before anything is paid. The two overloads name the reason
  // differently: the one taking the item answers FAIL_UNKNOWN, while the one taking levels, handed
  // the valid price of level 20, answers FAIL_MAX_LV.
  const item_ptr maxed = held(0, ROW_D, 20);
  const int64_t before = gold();
  EXPECT_FALSE(smith().reinforcement(maxed.get()));
  EXPECT_EQ(gold(), before);
  EXPECT_EQ(rules.is_enable_reinforcement(maxed.get(), false), reinforcement_enum::FAIL_UNKNOWN);
  const auto price = rules.make_data(grade::D, 20, 20, false, -1);
  EXPECT_EQ(rules.is_enable_reinforcement(20, 20, price.get(), false), reinforcement_enum::FAIL_MAX_LV);

  // A grade D item at 19 succeeds 64 times in 100: both outcomes show up.
  // Level 20 of grade D costs 500 + 19 x 1000 gold and 1 + 19 x 5 D.
  bool saw_success = false, saw_failure = false;
  // Stops as soon as both outcomes were seen. Up to 39 attempts make a one-sided run very
  // unlikely: 39 successes in a row have a chance of 0.64 to the power 39, about 3 in 100 million.
  // Starting at 1 lets i serve both as the inventory index and as the number of reports expected
  // so far.
  for (int32_t i = 1; i < 40 && !(saw_success && saw_failure); ++i) {
    // Each attempt starts from the same purse.
    ns_user::user_info_mgr::instance().set_goods(0, 100000000);
    ns_goods::goods_mgr::instance().set_goods(r::EQUIPMENT_INGREDIENT, 0, 100000);
    const item_ptr item = held(i, ROW_D, 19, 0);
    const int64_t paid = gold(), d_held = ingredient(0);
    const bool is_succ = smith().reinforcement(item.get());
    // The full price goes whatever the roll says; only the level and the failure count depend on
    // it. A success clears the count, a failure keeps the level.
    EXPECT_EQ(paid - gold(), 19500);
    EXPECT_EQ(d_held - ingredient(0), 96);
    EXPECT_EQ(item->reinforcement_lv(), is_succ ? 20 : 19);
    EXPECT_EQ(item->reinforcement_fail_count(), is_succ ? 0 : 1);
    (is_succ ? saw_success : saw_failure) = true;

    // The next attempt while this report waits is refused and changes nothing.
    const item_ptr next = held(i + 100, ROW_D, 19, 3);
    const int64_t gold_then = gold(), d_then = ingredient(0);
    EXPECT_FALSE(smith().reinforcement(next.get()));
    EXPECT_EQ(gold(), gold_then);
    EXPECT_EQ(ingredient(0), d_then);
    EXPECT_EQ(std::make_pair(next->reinforcement_lv(), next->reinforcement_fail_count()), std::make_pair(19, 3));

    const auto reports = sent("equipment_reinforcement_req");
    // Exactly i reports after i rounds: the refused attempt of each round has sent nothing.
    ASSERT_EQ(reports.size(), static_cast<size_t>(i));
    EXPECT_EQ(value(reports.back(), "inven"), std::to_string(i));
    EXPECT_EQ(value(reports.back(), "succ"), is_succ ? "1" : "0");
    // Entries read type|index|amount, the materials first and the gold last.
    EXPECT_EQ(value(reports.back(), "goods_list"), "14|0|96,0|0|19500");
    // The test server knows none of these items: its answer is not waited for.
    link_.net->reset(false);
  }
  EXPECT_TRUE(saw_success && saw_failure);
}

// A sale or disassembly whose report the transport refuses keeps the items,
// their wearers and the player's goods as they were.
TEST_F(blacksmith_lists, a_sale_or_disassembly_the_transport_refuses_changes_nothing) {
  // Index 0 is sold to leave a sale report waiting; index 1 is worn and is the item that the
  // refused calls then try to take.
  const item_ptr first = held(0, ROW_D, 3);
  const item_ptr worn = held(1, ROW_D, 1);
  auto& wear = ns_equipment_equip::equipment_equip_info_mgr_my::instance();
  const auto type = static_cast<int32_t>(worn->type());
  ASSERT_TRUE(wear.load_from_server(ns_scene::scene_enum::GAME, 11, type, 1));
  const std::vector<item_ptr> one{first};
  ASSERT_TRUE(smith().sell_using_list(&one));
  // The pointer still keeps the sold item alive, but the store no longer holds it, so it yields
  // nothing a second time.
  ASSERT_TRUE(smith().disassemble_using_list(&one) == nullptr);  // sold already
  const item_ptr spare = held(2, ROW_C, 0);
  const std::vector<item_ptr> parts{spare};
  // A waiting sale does not block a disassembly: the two reports are of different kinds.
  ASSERT_TRUE(smith().disassemble_using_list(&parts));
  // Both reports still wait: a second of each kind is refused.
  const int64_t gold_then = gold(), d_then = ingredient(0);
  // The single-item sale also takes the item off its wearers, so this call shows that the
  // unequipping comes after the report and not before it.
  EXPECT_FALSE(smith().sell(1));
  const std::vector<item_ptr> again{worn};
  EXPECT_FALSE(smith().disassemble_using_list(&again));
  EXPECT_EQ(gold(), gold_then);
  EXPECT_EQ(ingredient(0), d_then);
  EXPECT_TRUE(my().get_info_using_inventory_index(1));
  EXPECT_EQ(wear.get_inventory_index(ns_scene::scene_enum::GAME, 11, type), 1);
  EXPECT_EQ(sent("equipment_sell_req").size(), 1u);
  EXPECT_EQ(sent("equipment_disassemble2_req").size(), 1u);
}

// The locked necklace is passed over without spoiling the sale of the cane beside it. With only
// the locked item left, nothing is accepted and the call returns null instead of an empty result.
TEST_F(blacksmith_lists, a_sale_skips_locked_items_and_a_sale_of_nothing_does_nothing) {
  const std::vector<item_ptr> list{held(0, ROW_D, 3), held(1, ROW_C, 0, 0, true)};
  const int64_t before = gold();
  const auto sold = smith().sell_using_list(&list);
  ASSERT_TRUE(sold);
  EXPECT_EQ(sold->gold, 2700);
  EXPECT_EQ(gold(), before + 2700);
  EXPECT_FALSE(my().get_info_using_inventory_index(0));
  EXPECT_TRUE(my().get_info_using_inventory_index(1));

  const std::vector<item_ptr> locked{my().get_info_using_inventory_index(1)};
  EXPECT_FALSE(smith().sell_using_list(&locked));
  EXPECT_EQ(gold(), before + 2700);
  EXPECT_TRUE(my().get_info_using_inventory_index(1));
}

TEST_F(blacksmith_lists, disassembly_credits_its_yield_counts_missions_and_skips_locked_items) {
  std::vector<std::pair<int32_t, int32_t>> missions;
  // The link stores a callback that captures the local vector by reference, so it has to be
  // cleared before the test returns.
  ns_equipment::equipment_links::instance().mission_set_value = [&](int32_t m, int32_t v) {
    missions.emplace_back(m, v);
    return true;
  };
  const std::vector<item_ptr> list{held(0, ROW_A, 0), held(1, ROW_D, 1), held(2, ROW_C, 0, 0, true)};
  const int64_t b_before = ns_goods::goods_mgr::instance().get_value(r::EQUIPMENT_INGREDIENT, 2);
  const auto got = smith().disassemble_using_list(&list);
  ASSERT_TRUE(got);
  const int64_t b_gain = ns_goods::goods_mgr::instance().get_value(r::EQUIPMENT_INGREDIENT, 2) - b_before;
  // Only bounds can be checked, because the unreinforced grade A cane rolls 1 to 3 of ingredient
  // 2.
  EXPECT_GE(b_gain, 1);
  EXPECT_LE(b_gain, 3);
  EXPECT_FALSE(my().get_info_using_inventory_index(0));
  EXPECT_FALSE(my().get_info_using_inventory_index(1));
  EXPECT_TRUE(my().get_info_using_inventory_index(2));
  // One call per mission with the count for the whole list: 2 items taken, 1 of them grade A. The
  // locked necklace counts for neither.
  EXPECT_EQ(missions, (std::vector<std::pair<int32_t, int32_t>>{{util_disassemble::MISSION_EQUIPMENT_DISASSMBLE, 2},
                                                                {util_disassemble::MISSION_EQUIPMENT_GRADE_A_DISASSEMBLE, 1}}));
  const std::vector<item_ptr> locked{my().get_info_using_inventory_index(2)};
  EXPECT_FALSE(smith().disassemble_using_list(&locked));
  ns_equipment::equipment_links::instance() = {};
}

// Being held means being the very object in the player's store, not just sharing an index with it.
// The list tries a repeated pointer, an opponent's item and a lookalike, and only the first entry
// may bring gold.
TEST_F(blacksmith_lists, a_sale_pays_only_for_items_the_player_still_holds_once) {
  const item_ptr mine = held(0, ROW_D, 3);
  ns_equipment::equipment_info_mgr_enemy::instance().load_from_server(1, ROW_D, 3, 0, false, -1, false);
  const item_ptr theirs = ns_equipment::equipment_info_mgr_enemy::instance().get_info_using_inventory_index(1);
  const item_ptr copy = std::make_shared<ns_equipment::equipment_info>(0, -1, 0);  // a lookalike at index 0
  // The player's own item at index 1 is the bait: matching the opponent's item by index alone
  // would remove this one.
  held(1, ROW_C, 0);
  const int64_t before = gold();
  const std::vector<item_ptr> list{mine, mine, theirs, copy};
  const auto sold = smith().sell_using_list(&list);
  ASSERT_TRUE(sold);
  EXPECT_EQ(sold->gold, 2700);
  EXPECT_EQ(gold(), before + 2700);
  EXPECT_TRUE(my().get_info_using_inventory_index(1));  // the opponent's index 1 took nothing of the player's
  const auto sales = sent("equipment_sell_req");
  ASSERT_EQ(sales.size(), 1u);
  EXPECT_EQ(value(sales[0], "inven_list"), "0");
  EXPECT_EQ(value(sales[0], "goods_value"), "2700");

  // Index 0 is empty by now, and the lookalike alone neither sells nor sends a report.
  const std::vector<item_ptr> unheld{copy};
  EXPECT_FALSE(smith().sell_using_list(&unheld));
  EXPECT_EQ(gold(), before + 2700);
  EXPECT_EQ(sent("equipment_sell_req").size(), 1u);
}

// The same identity rule as for sales, here with a worn item. A list disassembly must also clear
// the wearer, whose slot would otherwise go on naming index 0 after the item has gone.
TEST_F(blacksmith_lists, a_disassembly_takes_each_held_item_once_and_off_its_wearer) {
  const item_ptr worn = held(0, ROW_D, 1);
  held(1, ROW_C, 0);
  ns_equipment::equipment_info_mgr_enemy::instance().load_from_server(1, ROW_D, 0, 0, false, -1, false);
  const item_ptr theirs = ns_equipment::equipment_info_mgr_enemy::instance().get_info_using_inventory_index(1);
  auto& wear = ns_equipment_equip::equipment_equip_info_mgr_my::instance();
  const auto type = static_cast<int32_t>(worn->type());
  ASSERT_TRUE(wear.load_from_server(ns_scene::scene_enum::GAME, 11, type, 0));
  const std::vector<item_ptr> list{worn, worn, theirs};
  ASSERT_TRUE(smith().disassemble_using_list(&list));
  EXPECT_FALSE(my().get_info_using_inventory_index(0));
  EXPECT_TRUE(my().get_info_using_inventory_index(1));
  // -1 is the reading of an empty slot.
  EXPECT_EQ(wear.get_inventory_index(ns_scene::scene_enum::GAME, 11, type), -1);
  const auto parts = sent("equipment_disassemble2_req");
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(value(parts[0], "inven_list"), "0");
}

// A threshold belongs to the level it opens: 9 is still level 1 and 10 is level 2. The values
// checked fit a start of 10 x (lv - 1) x lv x (lv + 1) / 6 for each level, so level 10 starts at
// 10 x 9 x 10 x 11 / 6 = 1650 and the next one at 2200. Negative experience has level 0.
TEST_F(blacksmith, making_levels_grow_by_the_threshold_rule) {
  const auto& make = ns_equipment_make::equipment_make_mgr::instance();
  struct row {
    int64_t exp;
    int32_t lv;
  };
  for (const row& c : {row{0, 1}, row{9, 1}, row{10, 2}, row{99, 3}, row{100, 4}, row{1650, 10}, row{-1, 0}})
    EXPECT_EQ(make.calc_lv(c.exp), c.lv) << c.exp;
  const auto ten = make.make_level_data(10);
  EXPECT_EQ(ten->prev_exp(), 10);
  EXPECT_EQ(ten->next_exp(), 40);
  const auto top = make.make_level_data(1650);
  EXPECT_EQ(top->prev_exp(), 1650);
  EXPECT_EQ(top->next_exp(), 2200);
  EXPECT_EQ(make.get_exp(grade::SET), 20);
  EXPECT_EQ(make.get_exp(grade::D), 2);
  EXPECT_EQ(make.get_exp(5), 0);
}

// The first recipe becomes 3 of ingredient 1, then 1 of boss ingredient 7, then the currency,
// written as 0, the currency's own type and the amount. The second has no ingredients and gives an
// empty text although it costs 100.
TEST_F(blacksmith, the_goods_list_names_the_ingredients_then_the_currency) {
  content_.write("data/equipment_deck",
                 R"({"infos":[{"i":0,"e_i":6,"m_c_t":1,"m_c_v":5000,"m_l":1,"i1_i":1,"i1_c":3,"b_m1_i":7,"b_m1_c":1},)"
                 R"({"i":1,"e_i":6,"m_c_t":0,"m_c_v":100,"m_l":1}]})");
  // The recipes are read at load time, so the file just written takes effect only after this call.
  ns_equipment::local_deck_data::instance().load_data();
  const ns_equipment_make::util_packet_str str;
  EXPECT_EQ(str.make_str_make_goods(mgr().get_deck_data(0).get()), "14|1|3,13|7|1,0|1|5000");
  EXPECT_EQ(str.make_str_make_goods(mgr().get_deck_data(1).get()), "");
  EXPECT_EQ(str.make_str_make_goods(nullptr), "");
}

class blacksmith_making : public blacksmith {
 protected:
  void SetUp() override {
    blacksmith::SetUp();
    // 0: a grade D cane for 100 gold and 3 C; 1: no ingredients; 2: needs making level 3;
    // 3: as 0, and 2 of boss ingredient 1; 4: C named twice, 3 each.
    content_.write("data/equipment_deck",
                   R"({"infos":[{"i":0,"e_i":6,"m_c_t":0,"m_c_v":100,"m_l":1,"i1_i":1,"i1_c":3},)"
                   R"({"i":1,"e_i":6,"m_c_t":0,"m_c_v":100,"m_l":1},)"
                   R"({"i":2,"e_i":0,"m_c_t":0,"m_c_v":100,"m_l":3,"i1_i":1,"i1_c":3},)"
                   R"({"i":3,"e_i":6,"m_c_t":0,"m_c_v":100,"m_l":1,"i1_i":1,"i1_c":3,"b_m1_i":1,"b_m1_c":2},)"
                   R"({"i":4,"e_i":6,"m_c_t":0,"m_c_v":100,"m_l":1,"i1_i":1,"i1_c":3,"i2_i":1,"i2_c":3}]})");
    // Loads the recipes written above, then clears the making experience so that each test begins
    // at making level 1.
    ns_equipment::local_deck_data::instance().load_data();
    ns_equipment_make::equipment_make_info_mgr::instance().reset();
    // The making hands out its item through this link. It looks up the catalogue row, adds it to
    // the player's store and returns the new inventory index; a negative result means that no item
    // was given.
    ns_reward::reward_take_links::instance().equipment_make_add = [](int32_t in_index, bool in_need_save,
                                                                      bool in_is_force, bool in_is_send_server) {
      return my().add_item(mgr().get_data(in_index).get(), in_need_save, in_is_force, in_is_send_server);
    };
    ASSERT_TRUE(link_.open(app_));
  }
  void TearDown() override {
    link_.close();
    // The link is shared by the whole program, so it must not stay set for later tests.
    ns_reward::reward_take_links::instance().equipment_make_add = nullptr;
    ns_equipment_make::equipment_make_info_mgr::instance().reset();
    blacksmith::TearDown();
  }
  static int64_t c_count() { return ns_goods::goods_mgr::instance().get_value(r::EQUIPMENT_INGREDIENT, 1); }

  engine::app app_;
  test_support::request_session link_;
};

// Recipe 0 takes 100 gold and 3 of ingredient 1, and its grade D result is worth 2 experience. The
// report carries the item's index, that experience and the costs.
TEST_F(blacksmith_making, a_making_pays_adds_the_item_and_its_experience_and_reports_them) {
  const int64_t gold_before = gold(), c_before = c_count();
  ASSERT_TRUE(smith().make(0));
  EXPECT_EQ(gold_before - gold(), 100);
  EXPECT_EQ(c_before - c_count(), 3);
  const int32_t made = my().last_item_inventory_index();
  const auto item = my().get_info_using_inventory_index(made);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->equipment_index(), ROW_D);
  EXPECT_EQ(ns_equipment_make::equipment_make_info_mgr::instance().exp(), 2);
  link_.drain(app_, 0.05f);
  const auto sent = link_.sent("equipment_make2_req");
  ASSERT_EQ(sent.size(), 1u);
  std::vector<std::string> keys;
  for (const auto& [k, v] : sent[0]) keys.push_back(k);
  // The order of the first six keys is part of the check, since the values below are read by
  // position. Keys after them are left open.
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 6),
            (std::vector<std::string>{"uid", "inven", "exp", "goods_list", "equipment_list", "db_idx"}));
  EXPECT_EQ(sent[0][1].second, std::to_string(made));
  EXPECT_EQ(sent[0][2].second, "2");
  EXPECT_EQ(sent[0][3].second, "14|1|3,0|0|100");
}

// Three refusals: no ingredients, a needed level of 3 against level 1, and an index without a
// recipe. Gold, ingredients and the item count show that none of them took a part of the price
// first.
TEST_F(blacksmith_making, a_recipe_without_ingredients_or_above_the_level_takes_nothing) {
  const int64_t gold_before = gold(), c_before = c_count();
  const int before = my().total_size();
  EXPECT_FALSE(smith().make(1));
  EXPECT_FALSE(smith().make(2));
  EXPECT_FALSE(smith().make(-1));
  EXPECT_EQ(gold(), gold_before);
  EXPECT_EQ(c_count(), c_before);
  EXPECT_EQ(my().total_size(), before);
  // The level at the recipe's need passes.
  ns_equipment_make::equipment_make_info_mgr::instance().set_exp(40);
  EXPECT_TRUE(util_make().has_enough_make_lv(3, false));
}

TEST_F(blacksmith_making, the_boss_ingredients_of_a_recipe_are_checked_and_taken) {
  ns_goods::goods_mgr& goods = ns_goods::goods_mgr::instance();
  // One of the two needed boss ingredients. Everything else is affordable, so a check that ran
  // after the first payment would show in the gold or in ingredient 1.
  goods.set_goods(r::BOSS_INGREDIENT, 1, 1);
  const int64_t gold_before = gold(), c_before = c_count();
  EXPECT_FALSE(smith().make(3));  // one short
  EXPECT_EQ(gold(), gold_before);
  EXPECT_EQ(c_count(), c_before);
  EXPECT_EQ(goods.get_value(r::BOSS_INGREDIENT, 1), 1);
  link_.drain(app_, 0.05f);
  EXPECT_TRUE(link_.sent("equipment_make2_req").empty());
  // Exactly the needed amount is enough and leaves 0.
  goods.set_goods(r::BOSS_INGREDIENT, 1, 2);
  ASSERT_TRUE(smith().make(3));
  EXPECT_EQ(goods.get_value(r::BOSS_INGREDIENT, 1), 0);
  EXPECT_EQ(c_before - c_count(), 3);
  link_.drain(app_, 0.05f);
  EXPECT_EQ(link_.sent("equipment_make2_req").size(), 1u);
}

TEST_F(blacksmith_making, a_making_whose_item_cannot_be_given_gives_the_costs_back) {
  // Replaces the fixture's link with one that fails to give an item. The player must end with the
  // former gold and ingredients, no experience gained and no report sent, since the server would
  // otherwise charge for an item that does not exist here.
  ns_reward::reward_take_links::instance().equipment_make_add = [](int32_t, bool, bool, bool) { return -1; };
  const int64_t gold_before = gold(), c_before = c_count();
  EXPECT_FALSE(smith().make(0));
  EXPECT_EQ(gold(), gold_before);
  EXPECT_EQ(c_count(), c_before);
  EXPECT_EQ(ns_equipment_make::equipment_make_info_mgr::instance().exp(), 0);
  link_.drain(app_, 0.05f);
  EXPECT_TRUE(link_.sent("equipment_make2_req").empty());
}

// A recipe that names one ingredient twice needs the sum: 4 C do not make
// it, and nothing is taken; 6 C do, and all 6 go.
TEST_F(blacksmith_making, a_recipe_naming_an_ingredient_twice_needs_and_takes_the_sum) {
  // With 4 held, either entry of 3 would pass if it were checked alone; only the sum of 6 reveals
  // the shortage.
  ns_goods::goods_mgr::instance().set_goods(r::EQUIPMENT_INGREDIENT, 1, 4);
  const int64_t gold_before = gold();
  EXPECT_FALSE(smith().make(4));
  EXPECT_EQ(gold(), gold_before);
  EXPECT_EQ(c_count(), 4);
  ns_goods::goods_mgr::instance().set_goods(r::EQUIPMENT_INGREDIENT, 1, 6);
  ASSERT_TRUE(smith().make(4));
  EXPECT_EQ(gold_before - gold(), 100);
  EXPECT_EQ(c_count(), 0);
  link_.drain(app_, 0.05f);
  const auto sent = link_.sent("equipment_make2_req");
  ASSERT_EQ(sent.size(), 1u);
  // The report keeps the two entries apart as the recipe names them; it does not merge them into
  // one of 6.
  EXPECT_EQ(sent[0][3].second, "14|1|3,14|1|3,0|0|100");
}

// A making whose report the transport refuses (here: in its error state)
// leaves no item, no cost paid and no experience.
TEST_F(blacksmith_making, a_making_the_transport_refuses_takes_its_item_away_and_gives_the_costs_back) {
  const int64_t gold_before = gold(), c_before = c_count();
  const int before = my().total_size();
  // The error state is set after the link has opened, so the refusal comes at the report, when the
  // item is already in the store. The item count proves that it was taken out again.
  link_.net->reset(true);
  EXPECT_FALSE(smith().make(0));
  EXPECT_EQ(gold(), gold_before);
  EXPECT_EQ(c_count(), c_before);
  EXPECT_EQ(my().total_size(), before);
  EXPECT_EQ(ns_equipment_make::equipment_make_info_mgr::instance().exp(), 0);
  // Leaves the error state so that a report left in the queue would go out and be seen; none does.
  link_.net->reset(false);
  link_.drain(app_, 0.05f);
  EXPECT_TRUE(link_.sent("equipment_make2_req").empty());
}

// The server took the costs even when its answer names no item: the goods are fetched again.
TEST_F(blacksmith_making, an_answer_without_a_readable_item_still_fetches_the_goods) {
  const lib_network::packet answer{"", "1", "x"};
  ns_equipment_make::equipment_make_connect_mgr::instance().onEquipmentMakeAns(&answer);
  link_.drain(app_, 0.05f);
  EXPECT_EQ(link_.sent("goods_get2_req").size(), 1u);
}

// A total of 0 from the server must not wipe the 30 gained locally, yet the fetch still counts as
// done. A real total does replace the local one: the test server's answer to the second fetch
// makes it 120.
TEST_F(blacksmith_making, the_experience_fetch_keeps_a_local_total_when_the_server_has_none) {
  auto& store = ns_equipment_make::equipment_make_info_mgr::instance();
  store.set_exp(30);
  // The temporary packet lives until the end of this statement, which covers the whole call.
  ns_equipment_make::equipment_make_connect_mgr::instance().onExpGetAns(
      std::make_unique<lib_network::packet>(lib_network::packet{"0", "1", "0"}).get());
  EXPECT_EQ(store.exp(), 30);
  EXPECT_TRUE(store.did_exp_get_from_server());
  ASSERT_TRUE(ns_equipment_make::equipment_make_connect_mgr::instance().exp_get());
  link_.drain(app_, 0.05f);
  EXPECT_EQ(store.exp(), 120);
  EXPECT_EQ(link_.sent("equipment_make_exp_get_req").size(), 1u);
}

TEST_F(blacksmith, analysis_picks_the_rolled_grade_or_the_nearest_and_needs_a_ticket_per_item) {
  util_analyze analysis;
  const auto rows = ns_equipment::local_data::instance().get_data_list_using_base_index(0);
  ASSERT_TRUE(rows);
  // Base 0 has A and D records: a rolled B or C falls to D, a rolled SET rises to nothing higher and falls to A.
  EXPECT_EQ(util_analyze::get_equipment_data(*rows, grade::D)->index(), ROW_D);
  const item_ptr hidden = my().get_info_using_inventory_index(my().add_item_hidden(0, false, true));
  ASSERT_TRUE(hidden);
  // The hidden item is changed in place: with B rolled it becomes the grade D row below, not the A
  // above.
  EXPECT_EQ(analysis.set_equipment_lower_grade(0, hidden.get(), *rows, grade::B), logic::enums::result::SUCC);
  EXPECT_EQ(hidden->equipment_index(), ROW_D);
  EXPECT_EQ(analysis.set_equipment_lower_grade(0, nullptr, *rows, grade::D), logic::enums::result::FAIL_NOT_EXIST);

  // Two tickets stand against a list of three entries, the last of them null. The call is refused
  // as a whole: no ticket is spent and the first item stays hidden, although the tickets would
  // have covered it.
  ns_equipment_analyze::equipment_analyze_info_mgr::instance().set_item(0, 2);
  const std::vector<item_ptr> three{my().get_info_using_inventory_index(my().add_item_hidden(0, false, true)),
                                    my().get_info_using_inventory_index(my().add_item_hidden(0, false, true)),
                                    nullptr};
  reports.clear();
  EXPECT_FALSE(analysis.analyze(&three));
  EXPECT_EQ(ns_equipment_analyze::equipment_analyze_info_mgr::instance().get_count(0), 2);
  EXPECT_TRUE(three[0]->is_hidden());
}

TEST_F(blacksmith, a_hidden_base_lists_each_stat_its_records_may_carry_once) {
  const auto stats = util_analyze().make_hidden_stat_list(0);
  ASSERT_TRUE(stats);
  std::vector<int32_t> indices;
  for (const auto& s : *stats) indices.push_back(s.index_);
  // Compares order as well as content: each stat index once, ascending. A base that does not
  // exist, negative or too high, gives null and not an empty list.
  EXPECT_EQ(indices, (std::vector<int32_t>{0, 6, 7, 8, 9}));
  EXPECT_FALSE(util_analyze().make_hidden_stat_list(-1));
  EXPECT_FALSE(util_analyze().make_hidden_stat_list(99));
}

}  // namespace
