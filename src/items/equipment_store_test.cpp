/*
 * Drives the player's and enemy stores, single item objects and the login readers against the
 * small catalogue of the shared fixture. Each test starts from empty stores, because the fixture
 * resets them before and after it. Items are addressed by inventory index, and a refusal shows as
 * -1 from an add and 0 from a load or an analysis. Signals are counted through lambdas, so a test
 * can also prove that a step raised nothing.
 */
#include <gtest/gtest.h>

#include "items/equipment_connect_mgr.h"
#include "items/equipment_enum.h"
#include "items/equipment_test_fixture.h"

namespace {

using namespace ns_equipment;
using equipment_test::fixture;

class equipment_store : public fixture {
 protected:
  // Items of row 6 (a cane D) at the given inventory indices.
  static void hold(std::initializer_list<int32_t> in_indices) {
    // The result is dropped, so a wrong or occupied index shows up only in the expectations that
    // follow.
    for (int32_t index : in_indices) my().load_from_server(index, 6, 0, 0, false, -1, false);
  }
};

TEST_F(equipment_store, a_new_item_takes_the_lowest_free_inventory_index) {
  struct row {
    std::vector<int32_t> held;
    int32_t expect;
  };
  // With 0, 1 and 3 held the gap at 2 is filled first; an unbroken 0 to 2 gives 3. The row {4, 2}
  // checks that neither the order of arrival nor the highest index matters: 0 is still free.
  const row rows[] = {{{0, 1, 3}, 2}, {{0, 1, 2}, 3}, {{}, 0}, {{4, 2}, 0}};
  for (const row& r : rows) {
    // Clears the items of the previous row, which would otherwise fill the gaps under test.
    my().init_items();
    for (int32_t index : r.held) hold({index});
    EXPECT_EQ(my().new_inventory_index(), r.expect) << r.held.size();
  }
}

TEST_F(equipment_store, adding_rolls_a_copy_refuses_a_full_inventory_unless_forced_and_keeps_unique_rows_single) {
  // Fills indices 0 to 99, so a plain add has no slot left and a forced one lands at 100, one past
  // the last slot.
  for (int32_t i = 0; i < equipment_enum::DEFAULT_INVENTORY_COUNT; ++i) hold({i});
  EXPECT_EQ(my().add_item(0, false, false), -1);
  EXPECT_EQ(my().add_item(0, false, true), 100);
  EXPECT_TRUE(my().is_inventory_max(0));
  EXPECT_TRUE(my().is_inventory_max(1));
  EXPECT_EQ(my().remove_item(100, false), 1);
  // The forced item was the latest addition; once it is removed, the store answers -1 instead of
  // an index that holds nothing.
  EXPECT_EQ(my().last_item_inventory_index(), -1);
  EXPECT_EQ(my().remove_item(99, false), 1);
  // Two removals leave 99 items, so one more fits into the 100 slots.
  EXPECT_FALSE(my().is_inventory_max(1));

  my().init_items();
  // Declared before the connection: locals are destroyed in reverse order, so the counter outlives
  // the lambda that refers to it.
  int events = 0;
  auto counting = mgr().event_item_refresh.connect([&](int32_t) { ++events; });
  const int32_t sword = my().add_item(4, false, false);
  ASSERT_EQ(sword, 0);
  EXPECT_EQ(my().add_item(4, false, false), -1);  // unique: one copy only
  // The first add raised the one event; the refused second copy raised none.
  EXPECT_EQ(events, 1);
  const auto item = my().get_info_using_inventory_index(sword);
  ASSERT_GE(item->stat_count(), 2);  // main stat and 1..2 more
  EXPECT_FLOAT_EQ(item->get_stat_using_index(ns_unit::stat_enum::ATTACK)->value_, 20.0f);  // row 2: 20..21
  EXPECT_TRUE(item->is_new());
  // A hidden item of a base is still accepted, without stats or grade.
  const int32_t hidden = my().add_item_hidden(0, false, false);
  // The sword holds index 0, so the hidden item takes the next free one.
  ASSERT_EQ(hidden, 1);
  const auto unknown = my().get_info_using_inventory_index(hidden);
  // Type and name come from the base row, which is known before analysis; grade and stats depend
  // on a catalogue row that is not chosen yet.
  EXPECT_EQ(unknown->type(), equipment_enum::type::WEAPON);
  EXPECT_EQ(unknown->grade(), equipment_enum::NONE);
  EXPECT_EQ(unknown->total_stat_size(), 0);
  EXPECT_FALSE(unknown->is_unique());
  EXPECT_EQ(unknown->name(), "Oak cane");
  // The argument is a row of the hidden table, not a base: hidden row 1 names base 9, while the
  // fixture has bases 0 to 4.
  EXPECT_EQ(my().add_item_hidden(1, false, false), -1);  // its base row is missing
  EXPECT_EQ(events, 1);                                    // a hidden add raises nothing
}

TEST_F(equipment_store, server_rows_keep_the_first_item_at_an_index_and_refuse_unknown_items) {
  EXPECT_EQ(my().load_from_server(3, 0, 5, 1, true, -1, false), 1);
  // Index 3 is taken, so row 6 is refused and the checks below still find row 0 with its level 5
  // and lock.
  EXPECT_EQ(my().load_from_server(3, 6, 0, 0, false, -1, false), 0);
  EXPECT_EQ(my().load_from_server(4, 77, 0, 0, false, -1, false), 0);  // no such row
  // With equipment index -1 the sixth argument names the base of a hidden item.
  EXPECT_EQ(my().load_from_server(5, -1, 0, 0, false, 9, false), 0);   // no such base
  EXPECT_EQ(my().load_from_server(-1, 0, 0, 0, false, -1, false), 0);
  const auto item = my().get_info_using_inventory_index(3);
  EXPECT_EQ(item->equipment_index(), 0);
  EXPECT_EQ(item->reinforcement_lv(), 5);
  EXPECT_TRUE(item->is_lock());
  const ns_unit::stat_data none(ns_unit::stat_enum::NONE, 1.0f);
  EXPECT_EQ(my().load_stat_from_server(3, &none), 0);
  EXPECT_EQ(my().load_ability_from_server(3, 0, 0.1f, 0.2f, 3.0f, 6.0f), 1);
  EXPECT_FLOAT_EQ(item->get_ability(0)->range(), -1.0f);  // fixed fields from the row's template
  // The four refused loads left nothing behind.
  EXPECT_EQ(my().total_size(), 1);
}

TEST_F(equipment_store, slots_are_clamped_and_the_store_is_chosen_by_team) {
  int events = 0;
  auto counting = mgr().event_inventory_refresh.connect([&] { ++events; });
  my().inventory_count_set(350, false);
  // The count is held between 100 and 300: 350 becomes 300 and 40 becomes 100. Both calls raise an
  // event although the value was moved to a limit.
  EXPECT_EQ(my().inventory_count(), 300);
  my().inventory_count_set(40, false);
  EXPECT_EQ(my().inventory_count(), 100);
  EXPECT_EQ(events, 2);
  // Compares addresses, since two empty stores could not be told apart by their contents.
  EXPECT_EQ(&equipment_info_mgr::get_info_mgr(-1), &equipment_info_mgr_my::instance());
  EXPECT_EQ(&equipment_info_mgr::get_info_mgr(1), &equipment_info_mgr_enemy::instance());
}

TEST_F(equipment_store, analysis_and_clone_change_only_what_they_should) {
  // An item at index 0 with no catalogue row (-1), known only by its base 0.
  equipment_info hidden(0, -1, 0);
  EXPECT_EQ(hidden.set_analyze(1), 0);  // a ring row is of another base
  EXPECT_TRUE(hidden.is_hidden());
  ASSERT_EQ(hidden.set_analyze(6), 1);
  EXPECT_FALSE(hidden.is_hidden());
  EXPECT_EQ(hidden.grade(), equipment_enum::D);
  EXPECT_GE(hidden.stat_count(), 1);
  // Row 7 has the same base as row 6, so the base cannot be the reason for this refusal.
  EXPECT_EQ(hidden.set_analyze(7), 0);  // no longer hidden

  equipment_info source(5, 0);
  source.make_all_stat();
  // Gives the source a level, a fail count and a lock, so that the values the clone carries over
  // differ from those it resets.
  source.set_reinforcement_lv(4);
  source.set_reinforcement_fail_count(3);
  source.toggle_lock();
  equipment_info copy(9, 0);
  ASSERT_EQ(copy.clone(&source), 1);
  EXPECT_EQ(copy.reinforcement_lv(), 4);
  EXPECT_EQ(copy.reinforcement_fail_count(), 0);
  EXPECT_FALSE(copy.is_lock());
  EXPECT_TRUE(copy.is_new());
  ASSERT_EQ(copy.stat_count(), source.stat_count());
  // An equal value shows that stats are copied.
  EXPECT_FLOAT_EQ(copy.get_stat(0)->value_, source.get_stat(0)->value_);
  EXPECT_EQ(copy.ability_count(), 1);
  // The copy keeps the index it was built with, not the source's 5.
  EXPECT_EQ(copy.inventory_index(), 9);
}

TEST_F(equipment_store, the_login_lists_fill_the_store_in_order_and_raise_nothing) {
  int events = 0;
  auto items = mgr().event_item_refresh.connect([&](int32_t) { ++events; });
  auto slots = mgr().event_inventory_refresh.connect([&] { ++events; });
  auto refresh = mgr().event_refresh.connect([&] { ++events; });
  // Four lists, each closed by "end": slots, items, stats, abilities. The two stat rows are (0, 6,
  // 0.15) and (0, 0, 95), sent with stat 6 first so that the sorting can be seen.
  const lib_network::packet fields = {"x", "140", "90", "end", "0", "0", "2", "0", "0", "-1", "1", "end",
                                      "0", "6", "0.15", "0", "0", "95", "end", "0", "0", "0.1", "0.2", "3", "6", "end"};
  equipment_connect_mgr& connect = equipment_connect_mgr::instance();
  int at = 0;
  my().reset_items();
  // The readers share one cursor, so they must run in the order of the lists. It starts on "x" at
  // 0 and rests on each closing "end": 3, 11, 18 and 25, the last of 26 fields. Stats and
  // abilities name their item by inventory index, so the items come before them.
  EXPECT_TRUE(connect.inventory_retrieve(&fields, at));
  EXPECT_TRUE(connect.equipment_retrieve(&fields, at));
  EXPECT_TRUE(connect.equipment_stat_retrieve(&fields, at));
  EXPECT_TRUE(connect.equipment_ability_retrieve(&fields, at));
  my().set_after_load();
  EXPECT_EQ(at, static_cast<int>(fields.size()) - 1);  // on the last "end"
  EXPECT_EQ(my().inventory_count(), 140);               // the first slot row only
  const auto item = my().get_info_using_inventory_index(0);
  ASSERT_TRUE(item);
  ASSERT_EQ(item->stat_count(), 2);
  EXPECT_EQ(item->get_stat(0)->index_, ns_unit::stat_enum::ATTACK);  // sorted by stat
  EXPECT_EQ(item->ability_count(), 1);
  EXPECT_EQ(events, 0);
}

}  // namespace
