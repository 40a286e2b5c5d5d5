/*
 * Checks the player's card store through its public calls: which inventory index a card gets, what
 * a server row may change, and how levels and table ranges act on held values. The fixture reloads
 * the tables and empties the stores around each test. Cards come in by two paths: load_from_server
 * puts one at a stated index, while add makes one with rolled values at an index the store picks.
 */
#include "items/card_test_support.h"

namespace {

using ns_card::card_enum;

class card_store : public card_test::card_fixture {};

// The store fills gaps before it grows: with 0, 1 and 3 held the next card goes to 2, and with 4
// and 1 held it goes to 0, whatever the load order.
TEST_F(card_store, a_new_card_takes_the_lowest_free_inventory_index) {
  struct row {
    std::vector<int32_t> held;
    int32_t next;
  };
  for (const row& r : {row{{0, 1, 3}, 2}, row{{0, 1, 2}, 3}, row{{}, 0}, row{{4, 1}, 0}}) {
    store().init();
    for (int32_t index : r.held) ASSERT_TRUE(store().load_from_server(index, card_enum::TYPE0, 0, 0, false, false));
    EXPECT_EQ(add(0), r.next);
  }
}

TEST_F(card_store, a_full_store_takes_a_card_only_when_forced) {
  for (int32_t i = 0; i < 100; ++i) store().load_from_server(i, card_enum::TYPE0, 0, 0, false, false);
  // Removing 40 and loading 100 leaves 100 cards with a gap at 40, so the refusal comes from the
  // count and not from a lack of free indices.
  store().remove_item(40, false);
  store().load_from_server(100, card_enum::TYPE0, 0, 0, false, false);
  EXPECT_EQ(store().add_item(card_enum::TYPE0, false, false, false), -1);
  EXPECT_EQ(store().add_item(card_enum::TYPE0, false, true, false), 40);
  // The capacity is held within 100 to 300: 350 becomes 300 and 20 becomes 100.
  store().inventory_count_set(350, false);
  EXPECT_EQ(store().inventory_count(), 300);
  store().inventory_count_set(20, false);
  EXPECT_EQ(store().inventory_count(), 100);
}

TEST_F(card_store, server_rows_that_name_nothing_or_a_taken_index_are_refused) {
  ASSERT_TRUE(store().load_from_server(0, card_enum::TYPE0, 4, 0, true, false));
  EXPECT_FALSE(store().load_from_server(0, static_cast<card_enum::index>(2), 9, 1, false, true));
  EXPECT_EQ(store().get_item(0)->level(), 4);
  EXPECT_FALSE(store().load_from_server(1, card_enum::NONE, 0, 0, false, false));
  EXPECT_FALSE(store().load_from_server(-1, card_enum::TYPE0, 0, 0, false, false));
  struct ability_row {
    int32_t ability, list_index;
  };
  // Card 0 lists two abilities, at positions 0 and 1, so position 2 is past the end; the other
  // rows give a negative ability and a negative position.
  for (const ability_row& r : {ability_row{914, 2}, ability_row{-1, 0}, ability_row{914, -1}})
    EXPECT_FALSE(store().load_ability_from_server(0, r.ability, r.list_index, 0.1f, 1, 3, 10));
  EXPECT_FALSE(store().get_item(0)->ability());
  EXPECT_TRUE(store().load_ability_from_server(0, 914, 0, 0.15f, 1, 3, 10));
  EXPECT_EQ(store().get_item(0)->ability()->index(), 914);
}

TEST_F(card_store, after_load_pulls_held_values_back_into_the_table_ranges) {
  ASSERT_TRUE(store().load_from_server(0, card_enum::TYPE0, 0, 0, false, false));
  ASSERT_TRUE(store().load_ability_from_server(0, 914, 0, 0.9f, 1, 3, 10));  // ratio above 0.2
  ASSERT_TRUE(store().load_from_server(1, static_cast<card_enum::index>(3), 0, 0, false, false));
  ASSERT_TRUE(store().load_stat_summoner_from_server(1, 0.3f, 0.4f, 0.3f, 0.4f, 0.6f));  // within range
  // The result tells whether a value was changed: the first call cuts 0.9 to 0.2, so the second
  // finds nothing left to do.
  EXPECT_TRUE(store().set_after_load());
  EXPECT_FLOAT_EQ(store().get_item(0)->ability()->ratio(), 0.2f);
  EXPECT_FALSE(store().set_after_load());
}

TEST_F(card_store, levels_raise_the_values_only_when_read) {
  const int32_t index = add(0);
  auto card = store().get_item(index);
  ASSERT_TRUE(card->ability());
  EXPECT_EQ(card->level(), 0);
  EXPECT_EQ(card->ability_using_level().get(), card->ability().get());  // level 0: the held ability itself
  // The raise is worked out from the held ratio at reading time, so level 3 gives the held ratio
  // plus three steps of the table entry.
  card->set_level(3);
  auto raised = card->ability_using_level();
  auto entry = card->card_data_row()->get_ability_using_index(card->ability_list_index());
  EXPECT_FLOAT_EQ(raised->ratio(), card->ability()->ratio() + 3 * entry->level_up_value());
  EXPECT_FALSE(card->is_max_lv());
  card->set_level(10);
  EXPECT_TRUE(card->is_max_lv());

  auto monster = store().get_item(add(3));
  monster->set_level(2);
  EXPECT_FLOAT_EQ(monster->stat_summoner_using_level()->hp_ratio(), monster->stat_summoner()->hp_ratio() + 2 * 0.05f);
}

TEST_F(card_store, first_copy_by_catalogue_index_and_the_player_store_for_other_teams) {
  const int32_t first = add(2);
  add(2);
  EXPECT_EQ(store().get_item_using_card_index(static_cast<card_enum::index>(2))->inventory_index(), first);
  // Compares addresses: a team without a store of its own gets the player's store itself, not an
  // equal copy.
  EXPECT_EQ(&ns_card::card_info_mgr::get_info_mgr(ns_team::team_enum::NONE), &store());
}

TEST_F(card_store, names_levels_and_kinds_as_texts) {
  auto card = store().get_item(add(0));
  // Level 0 adds no suffix to the name, although str_level(0) alone gives "+0"; level -1 gives an
  // empty text.
  EXPECT_EQ(ns_card::card_mgr::str_name_with_lv(card.get()), "Battle Cry");
  card->set_level(3);
  EXPECT_EQ(ns_card::card_mgr::str_name_with_lv(card.get()), "Battle Cry +3");
  EXPECT_EQ(ns_card::card_mgr::str_level(0), "+0");
  EXPECT_EQ(ns_card::card_mgr::str_level(-1), "");
  EXPECT_EQ(ns_card::card_mgr::str_type(card_enum::type::MONSTER), "Monster");
  EXPECT_FALSE(ns_card::card_mgr::get_type_sprite(card_enum::type::NONE));
  EXPECT_EQ(ns_card::card_mgr::get_type_icon_path(card_enum::type::END), "");
}

TEST_F(card_store, clearing_the_new_flag_raises_once) {
  const int32_t index = add(0);
  int raised = 0;
  auto hook = ns_card::card_mgr::instance().event_item_refresh.connect([&raised](int32_t) { ++raised; });
  EXPECT_TRUE(ns_card::card_mgr::instance().set_new_false(index));
  EXPECT_FALSE(ns_card::card_mgr::instance().set_new_false(index));
  EXPECT_EQ(raised, 1);
}

}  // namespace
