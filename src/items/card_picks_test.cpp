/*
 * Exercises card draws, ability rolls, sorting and buff rebuilds through the same process-wide
 * managers that the game code uses. The fixture stubs the shop price, sets a balance and a free
 * draw count, and the tests then compare the store, the balance and the tickets after a pick.
 * Tests that need a known pool write small tables and reload them before drawing.
 * wait_action_gap() goes before each pick, so that a refusal seen here comes from the rule under
 * test and not from two actions close together.
 */
#include <set>

#include "frame/test_content_dir.h"
#include "goods/counted_stores.h"
#include "goods/user_info_mgr.h"
#include "items/card_test_support.h"

namespace {

using ns_card::card_enum;
using ns_card::util_pick;

constexpr int32_t STAR_STONE = 1;

// Ten normal rows over the packaged normal row 0; `pickable` marks which may be drawn.
std::string card_table(const std::vector<bool>& in_pickable) {
  // The row number is also the catalogue index that the tests compare, so flags {true, false,
  // true} give rows 0, 1 and 2 with "p_e" 1, 0 and 1. The rows share "s_i" 0, which makes the draw
  // flag their only difference besides the index.
  std::string text = "{\"infos\":[";
  for (size_t i = 0; i < in_pickable.size(); ++i) {
    if (i) text += ",";
    text += "{\"i\":" + std::to_string(i) + ",\"n\":\"CARD_NAME_0\",\"t\":1,\"s_i\":0,\"p_e\":" +
            (in_pickable[i] ? "1" : "0") + ",\"f_i\":0}";
  }
  return text + "]}";
}

class card_picks : public card_test::card_fixture {
 protected:
  // The base set-up runs first, so the price, balance and free count set here are the ones a test
  // starts with.
  void SetUp() override {
    card_fixture::SetUp();
    // The same price comes back for whatever shop row is asked: 100 of goods 1, against a balance
    // of 1000.
    ns_card::card_links::instance().shop_row = [](int32_t) {
      return std::optional(ns_card::shop_cost_view{STAR_STONE, 100});
    };
    ns_user::user_info_mgr::instance().set_goods(STAR_STONE, 1000);
    ns_card::card_free_info_mgr::instance().set_item(static_cast<int32_t>(card_enum::pick_type::NORMAL), 2);
  }
  // The free count lives in a singleton and would carry over to the next test if it were not put
  // back to 0.
  void TearDown() override {
    ns_card::card_free_info_mgr::instance().set_item(static_cast<int32_t>(card_enum::pick_type::NORMAL), 0);
    card_fixture::TearDown();
  }
  // Replaces the card table by one of the given pickable flags.
  void use_cards(const std::vector<bool>& in_pickable) {
    // The directory object stays in scope until the last load, so the three tables are read while
    // it exists. The normal row and its ability row are loaded before the cards that point at
    // them.
    test_content_dir content;
    content.write("data/card_normal", "{\"infos\":[{\"i\":0}]}");
    content.write("data/card_normal_ability", R"({"infos":[{"c_i":0,"a_i":1,"r_mi":0.1,"r_ma":0.2,"p_mi":1,"p_ma":1,
      "c_mi":10,"c_ma":10,"d_mi":3,"d_ma":3,"t_t":2,"l_t":0,"l_v":0.01}]})");
    content.write("data/card", card_table(in_pickable));
    ns_card::local_normal_data::instance().load_data();
    ns_card::local_normal_data_ability::instance().load_data();
    ns_card::local_data::instance().load_data();
  }
  static util_pick& pick() { return ns_card::card_mgr::instance().pick(); }
  // Follows the order of the store's index list. The repeat test treats neighbours in this list as
  // neighbouring draws, so it depends on that order matching the order of dealing.
  static std::vector<int32_t> drawn_card_indices() {
    std::vector<int32_t> out;
    for (int32_t key : store().index_list()) out.push_back(store().get_item(key)->card_index());
    return out;
  }
  // Uses inventory indices 0 to in_count - 1, so after fill(90) the last card sits at 89.
  static void fill(int32_t in_count) {
    for (int32_t i = 0; i < in_count; ++i) store().load_from_server(i, card_enum::TYPE0, 0, 0, false, false);
  }
};

// Pins the boundary from both sides: 90 + 11 = 101 is refused without taking a card or a stone,
// while 89 + 11 = 100 goes through. The eleven cards cost one price, 1000 - 100 = 900.
TEST_F(card_picks, the_ten_pick_needs_eleven_free_slots_and_deals_eleven) {
  fill(90);
  wait_action_gap();
  EXPECT_FALSE(pick().pick_normal_10());
  EXPECT_EQ(store().count(), 90);
  EXPECT_EQ(ns_user::user_info_mgr::instance().get_goods(STAR_STONE), 1000);
  store().remove_item(89, false);
  wait_action_gap();
  pick().pick_normal_10();  // no transport: the request is not sent, the cards are dealt
  EXPECT_EQ(store().count(), 100);
  EXPECT_EQ(ns_user::user_info_mgr::instance().get_goods(STAR_STONE), 900);
}

// Only cards 0 and 2 can be drawn, so without repeats the eleven draws must alternate. Independent
// even draws would pass by luck about once in 1024 runs (ten pairs, one half each), so a single
// run is a strong check.
TEST_F(card_picks, consecutive_draws_never_repeat_the_previous_card) {
  use_cards({true, false, true});
  wait_action_gap();
  pick().pick_normal_10();
  const std::vector<int32_t> drawn = drawn_card_indices();
  // Stops here on a wrong count, because an empty list would let the loop below pass without
  // comparing anything.
  ASSERT_EQ(drawn.size(), 11u);
  for (size_t i = 1; i < drawn.size(); ++i) EXPECT_NE(drawn[i], drawn[i - 1]) << "draw " << i;
}

// The exception to the no-repeat rule: with a single candidate the previous card has to be dealt
// again, otherwise the second pick would have nothing to give.
TEST_F(card_picks, a_lone_pickable_card_is_dealt_every_time) {
  use_cards({false, true});
  wait_action_gap();
  pick().pick_normal();
  wait_action_gap();
  pick().pick_normal();
  EXPECT_EQ(drawn_card_indices(), (std::vector<int32_t>{1, 1}));
}

// Covers the paid and the free path. Both must find out that the pool is empty before they take
// anything, so the balance stays at 1000 and the free count at the 2 from SetUp.
TEST_F(card_picks, a_pick_with_nothing_to_draw_keeps_the_payment) {
  use_cards({false, false});
  wait_action_gap();
  EXPECT_FALSE(pick().pick_normal_10());
  wait_action_gap();
  EXPECT_FALSE(pick().pick_normal_free());
  EXPECT_EQ(ns_user::user_info_mgr::instance().get_goods(STAR_STONE), 1000);
  EXPECT_EQ(ns_card::card_free_info_mgr::instance().get_count(static_cast<int32_t>(card_enum::pick_type::NORMAL)), 2);
  EXPECT_EQ(store().count(), 0);
}

// add(2) makes the player own the card that is then chosen, so the pick must be refused before the
// ticket is used.
TEST_F(card_picks, a_chosen_not_owned_card_that_is_owned_takes_no_ticket) {
  ns_card::card_free_info_mgr::instance().set_item(static_cast<int32_t>(card_enum::pick_type::SELECT_NOT_HAVE), 1);
  add(2);
  wait_action_gap();
  EXPECT_FALSE(pick().pick_select_not_have_free(static_cast<card_enum::index>(2)));
  EXPECT_EQ(
      ns_card::card_free_info_mgr::instance().get_count(static_cast<int32_t>(card_enum::pick_type::SELECT_NOT_HAVE)), 1);
  // TearDown resets only the NORMAL count, so this one is put back here. The EXPECT lines above do
  // not end the test on failure, so the reset still runs.
  ns_card::card_free_info_mgr::instance().set_item(static_cast<int32_t>(card_enum::pick_type::SELECT_NOT_HAVE), 0);
}

// Rolls both kinds of row from the same bounds, 1.9 to 3.7. A count must come out whole, as 1, 2
// or 3, which means the bounds act as 1 and 3 with both ends included. A percentage must stay
// inside the real bounds. With 200 rolls, a missing count value is practically ruled out if the
// three are about equally likely.
TEST_F(card_picks, integer_ratios_for_counts_and_real_ratios_for_percentages) {
  using ns_ability::ability_enum;
  const auto& maker = ns_card::util_stat_make::instance();
  std::set<float> counts;
  bool any_fraction = false;
  for (int i = 0; i < 200; ++i) {
    const ns_ability::ability_stat_minmax_data count_row(ability_enum::GHOST_COUNT_ADD, 1.9f, 3.7f, 1, 1, 10, 10, 3, 3,
                                                         -1, -1, 2, -1);
    counts.insert(maker.ability_stat_data_make(count_row).ratio());
    const ns_ability::ability_stat_minmax_data percent_row(static_cast<ability_enum::index>(1), 1.9f, 3.7f, 1, 1, 10,
                                                           10, 3, 3, -1, -1, 2, -1);
    const float ratio = maker.ability_stat_data_make(percent_row).ratio();
    EXPECT_GE(ratio, 1.9f);
    EXPECT_LE(ratio, 3.7f);
    // Gathered over the loop because a real roll may happen to be whole; one roll with a fraction
    // is enough.
    any_fraction |= ratio != static_cast<float>(static_cast<int>(ratio));
  }
  EXPECT_EQ(counts, (std::set<float>{1, 2, 3}));
  EXPECT_TRUE(any_fraction);
}

// The scene is set before the card is added, so the card is made under the intro's rule. Having no
// third ability, it must end with a null ability and index -1 and not fall back to one of its two.
TEST_F(card_picks, the_intro_battle_deals_the_third_ability_or_none) {
  ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::STORY_CINEMA_INTRO);
  auto card = store().get_item(add(0));  // two abilities only
  EXPECT_FALSE(card->ability());
  EXPECT_EQ(card->ability_list_index(), -1);
}

TEST_F(card_picks, the_type_sort_orders_by_kind_then_level_then_catalogue_index_stably) {
  struct row {
    int32_t card, level;
  };
  // The rows are added in this order and get inventory indices 0 to 4, which the expected list
  // uses. Higher levels come first within a kind: card 0 at level 9 (2 and 4) precedes card 0 at
  // level 2 (1).
  for (const row& r : {row{2, 9}, row{0, 2}, row{0, 9}, row{3, 1}, row{0, 9}}) {
    auto card = store().get_item(add(r.card));
    card->set_level(r.level);
  }
  const auto list = ns_card::card_mgr::instance().make_list_using_info(ns_card::util_sort::SORT_TYPE,
                                                                       ns_team::team_enum::MY_TEAM);
  std::vector<int32_t> order;
  for (const auto& card : *list) order.push_back(card->inventory_index());
  // BUFF (0) before DEBUFF (2) before MONSTER (3); equal cards 2 and 4 keep store order.
  EXPECT_EQ(order, (std::vector<int32_t>{2, 4, 1, 0, 3}));
}

// The three calls build, skip and build again, so there are two resets. Each build adds one buff,
// for the normal card in position 0, which makes two adds.
TEST_F(card_picks, card_buffs_rebuild_once_per_scene_unless_forced) {
  int resets = 0, adds = 0;
  ns_card::card_links::instance().reset_card_part = [&resets](int32_t, int32_t) { ++resets; };
  ns_card::card_links::instance().add_card_buff = [&adds](int32_t, int32_t, const ns_ability::ability_stat_data&) {
    ++adds;
  };
  const int32_t normal = add(0), monster = add(3);
  decks().equip_set(ns_scene::scene_enum::DUNGEON_BOSS, 0, 0, normal, false, false);
  decks().equip_set(ns_scene::scene_enum::DUNGEON_BOSS, 0, 4, monster, false, false);
  auto& cards = ns_card::card_mgr::instance();
  EXPECT_TRUE(cards.refresh_global_buff(ns_scene::scene_enum::DUNGEON_BOSS, ns_team::team_enum::MY_TEAM, false));
  EXPECT_FALSE(cards.refresh_global_buff(ns_scene::scene_enum::DUNGEON_BOSS, ns_team::team_enum::MY_TEAM, false));
  EXPECT_TRUE(cards.refresh_global_buff(ns_scene::scene_enum::DUNGEON_BOSS, ns_team::team_enum::MY_TEAM, true));
  EXPECT_EQ(resets, 2);
  EXPECT_EQ(adds, 2);  // the monster card adds nothing
}

}  // namespace
