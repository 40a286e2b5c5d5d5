/*
 * Checks what card and deck requests put on the wire, and how the client takes the answers,
 * against a server on loopback. A test acts through the managers, calls drain() so that the queued
 * requests and their answers run, and then reads the forms with sent(). Many answers start
 * refetches, which pass through the same queue and are checked by their number. Where a damaged
 * answer is needed, the test builds the packet itself and calls the answer handler directly.
 */
#include <clocale>
#include <locale>
#include <memory>

#include "devserver/devserver.h"
#include "frame/loading_obj_mgr.h"
#include "goods/user_info_mgr.h"
#include "items/card_connect_mgr.h"
#include "items/card_equip_connect_mgr.h"
#include "items/card_request_fixture.h"
#include "items/card_test_support.h"
#include "network/http_connect.h"
#include "network/ip_info_mgr.h"
#include "network/session.h"
#include "network/session_links.h"
#include "support/loopback_devserver.h"

namespace {

using ns_card::card_enum;
using card_test::UID;

// A numeric facet that writes a decimal comma, as some platforms do.
struct comma_numpunct : std::numpunct<char> {
  // Streams that use a locale with this facet write 0.25 as "0,25".
  char do_decimal_point() const override { return ','; }
};

using card_requests = card_test::card_request_fixture;
using card_test::fields;

// Ten commas in "card_list" mean eleven entries, so the whole deal travels in a single form. The
// goods fields carry the stubbed price, 300 of goods 1.
TEST_F(card_requests, an_eleven_card_pick_goes_out_in_one_request) {
  ns_card::card_links::instance().shop_row = [](int32_t) { return std::optional(ns_card::shop_cost_view{1, 300}); };
  ns_user::user_info_mgr::instance().set_goods(1, 1000);
  wait_action_gap();
  ASSERT_TRUE(ns_card::card_mgr::instance().pick_normal_10());
  drain();
  const auto picks = sent("card_pick3_req");
  // Ends the test on a wrong count, because picks[0] is read below.
  ASSERT_EQ(picks.size(), 1u);
  const std::string list = value(picks[0], "card_list");
  EXPECT_EQ(std::count(list.begin(), list.end(), ','), 10);
  EXPECT_EQ(value(picks[0], "goods_type"), "0");
  EXPECT_EQ(value(picks[0], "goods_index"), "1");
  EXPECT_EQ(value(picks[0], "goods_value"), "300");
  EXPECT_EQ(sent("goods_each_get2_req").size(), 1u);  // the answer refetches what was paid
}

TEST_F(card_requests, reals_are_written_with_a_point_under_a_decimal_comma_locale) {
  ASSERT_TRUE(store().load_from_server(0, card_enum::TYPE0, 0, 0, false, false));
  ASSERT_TRUE(store().load_ability_from_server(0, 914, 0, 0.25f, 1, 3, 10));
  // The new locale owns the facet and frees it, so there is no delete here. Having a custom facet
  // leaves it without a name, so the C library's locale has to be switched separately on the next
  // line.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new comma_numpunct));
  // Returns null when the system lacks this locale. The test then covers only the C++ side, and
  // there is nothing to put back.
  const char* c_previous = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  const bool sent_add = ns_card::card_connect_mgr::instance().card_add(store().get_item(0).get(), false);
  // Both locales are restored before the ASSERT below. If the send failed and the test ended
  // first, later tests would run with a decimal comma.
  std::locale::global(previous);
  if (c_previous) std::setlocale(LC_NUMERIC, "C");
  ASSERT_TRUE(sent_add);
  drain();
  const auto adds = sent("card_add2_req");
  ASSERT_EQ(adds.size(), 1u);
  EXPECT_EQ(value(adds[0], "ability_list"), "0|0|0|914|0.25|1|3|10");
  EXPECT_EQ(value(adds[0], "stat_summoner"), "<none>");
  EXPECT_EQ(sent("card_get4_req").size(), 1u);  // the add's answer refetches the store
  EXPECT_EQ(store().count(), 2);                // ...which now holds the fixture's cards
}

// The -1 must vanish together with its separator: {3, -1, 7} becomes "3,7".
TEST_F(card_requests, a_disassembly_sends_only_real_indices) {
  const std::vector<int32_t> list = {3, -1, 7};
  ASSERT_TRUE(ns_card::card_connect_mgr::instance().disassemble(&list, "0|0|500"));
  drain();
  const auto parts = sent("card_disassemble3_req");
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(value(parts[0], "inven_list"), "3,7");
  // Success refetches cards, decks and goods.
  EXPECT_EQ(sent("card_get4_req").size(), 1u);
  EXPECT_EQ(sent("card_equip_get3_req").size(), 1u);
  EXPECT_EQ(sent("goods_get2_req").size(), 1u);
}

// Feeds answers that break off at different places. A card row is six fields wide and starts after
// the first two: the first packet has the full row but no "end", the third has only five fields
// before its "end". Applying one of them would replace the three held cards with at most one, so a
// count of 3 shows that the answer was rejected as a whole.
TEST_F(card_requests, a_cut_refetch_keeps_the_cards_and_a_refused_one_gives_its_count_back) {
  for (int32_t i = 0; i < 3; ++i) ASSERT_GE(add(i == 0 ? 1 : 2), 0);
  ASSERT_EQ(store().count(), 3);
  const lib_network::packet cuts[] = {
      {"0", "1", "0", "1", "0", "0", "0", "0"},                                 // a card row, no "end"
      {"0", "1", "0", "1", "0", "0", "0", "0", "end", "end"},                 // no summoner rows
      {"0", "1", "0", "1", "0", "0", "0", "end", "end", "end"},               // a card row short
  };
  const int counted = session().send_basic_info_count();
  for (const lib_network::packet& cut : cuts) {
    // The handler is called without a request, so the test raises the counter itself. The handler
    // must lower it even for a broken answer, which brings it back to the starting value.
    session().send_basic_info();
    ns_card::card_connect_mgr::instance().onCardGetAns(&cut);
    EXPECT_EQ(store().count(), 3) << cut.size();
    EXPECT_EQ(session().send_basic_info_count(), counted);  // the download still counts the answer
  }
  // A second refetch while one is queued is refused and leaves the count as one request raised it.
  ASSERT_TRUE(ns_card::card_connect_mgr::instance().card_get());
  // The refused call must give back its own raise, leaving one above the start and not two.
  EXPECT_FALSE(ns_card::card_connect_mgr::instance().card_get());
  EXPECT_EQ(session().send_basic_info_count(), counted + 1);
  drain();
}

TEST_F(card_requests, the_unequip_all_indicator_shows_only_for_a_queued_request) {
  loading_obj_mgr::make_object();
  const loading_indicator* indicator = loading_obj_mgr::instance()->indicator();
  ASSERT_NE(indicator, nullptr);
  // Inside this test the name hides the fixture's decks() accessor.
  ns_card_equip::card_equip_connect_mgr& decks = ns_card_equip::card_equip_connect_mgr::instance();
  // No transport takes it: nothing would ever hide an indicator shown for it.
  lib_network::http_connect* transport = session().transport();
  // The pointer is kept and put back before the next ASSERT, so an early end cannot leave the
  // session without its transport.
  session().set_transport(nullptr);
  EXPECT_FALSE(decks.unequip_all(3));
  session().set_transport(transport);
  EXPECT_FALSE(indicator->is_visible());
  ASSERT_TRUE(decks.unequip_all(3));
  EXPECT_TRUE(indicator->is_visible());
  drain();
  EXPECT_FALSE(indicator->is_visible());  // the answer hides it
  EXPECT_EQ(sent("card_equip_unequip_all_req").size(), 1u);
}

// The first answer stops after the inventory index; the second has "x" and an empty string where
// numbers belong. Taking a default for them would overwrite level 4 and 2 fails, so the handler
// must leave the card alone.
TEST_F(card_requests, a_short_reinforcement_answer_keeps_the_local_level) {
  const int32_t index = add(1);
  ASSERT_GE(index, 0);
  auto card = store().get_item(index);
  card->set_level(4);
  card->set_reinforcement_fail_count(2);
  for (const lib_network::packet& answer :
       {lib_network::packet{"0", "1", std::to_string(index)}, lib_network::packet{"0", "1", std::to_string(index), "x", ""}}) {
    ns_card::card_connect_mgr::instance().onReinforcementAns(&answer);
    EXPECT_EQ(card->level(), 4);
    EXPECT_EQ(card->reinforcement_fail_count(), 2);
  }
  drain();
}

// Both cards are loaded with a ratio of 0.9, and set_after_load() brings it to 0.2 while the other
// ability fields stay as loaded. The two repairs share one "ability_list", joined by a comma and
// told apart by the leading inventory index, 0 and 1.
TEST_F(card_requests, repaired_cards_are_reported_in_one_update) {
  for (int32_t i = 0; i < 2; ++i) {
    ASSERT_TRUE(store().load_from_server(i, card_enum::TYPE0, 0, 0, false, false));
    ASSERT_TRUE(store().load_ability_from_server(i, 914, 0, 0.9f, 1, 3, 10));
  }
  EXPECT_TRUE(store().set_after_load());
  drain();
  const auto updates = sent("card_update_req");
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(value(updates[0], "ability_list"), "0|0|0|914|0.2|1|3|10,1|0|0|914|0.2|1|3|10");
}

// Makes three changes before draining, and each must arrive as its own request. The equip entry
// joins position and inventory index, so position 2 is sent as "2|" and the card's index, and the
// guild scene shows up as "is_guild" 1.
TEST_F(card_requests, deck_changes_and_set_choices_reach_the_server) {
  const int32_t a = add(0);
  ASSERT_TRUE(decks().equip_set(ns_scene::scene_enum::GUILD_BATTLE, 0, 2, a, true, false));
  ASSERT_TRUE(decks().set_current_set_index(ns_scene::scene_enum::GAME, 3, true));
  ASSERT_TRUE(ns_card_equip::card_equip_connect_mgr::instance().unequip_all(a));
  drain();
  const auto sets = sent("card_equip_set2_req");
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(value(sets[0], "is_guild"), "1");
  EXPECT_EQ(value(sets[0], "equip_list"), "2|" + std::to_string(a));
  ASSERT_EQ(sent("card_equip_set_set_req").size(), 1u);
  EXPECT_EQ(value(sent("card_equip_set_set_req")[0], "set"), "3");
  // The take-out answer refetches every deck: the fixture's rows land in GAME.
  EXPECT_EQ(sent("card_equip_get3_req").size(), 1u);
  // Nothing was put into this deck locally, so the value can only come from the refetch.
  EXPECT_EQ(decks().get_inventory_index(ns_scene::scene_enum::GAME, 0, 1), 1);
}

}  // namespace
