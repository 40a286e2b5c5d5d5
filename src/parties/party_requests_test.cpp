/*
 * Checks which party requests the client sends, with which fields, and what an answer does to the
 * stored parties and card decks. Apart from the test that hands packets straight to the handler,
 * each one prepares local state, makes its calls, runs drain() and then looks at the sent packets.
 * Answers come from the fixture unless a test scripts its own. In the packets GAME is scene 2,
 * DUNGEON_BOSS 6 and PVP_BASIC 7.
 */
#include "frame/timer.h"
#include "items/card_request_fixture.h"
#include "parties/party_connect_mgr.h"
#include "parties/party_mgr.h"
#include "parties/party_test_support.h"

namespace {

using namespace party_test;

class party_requests : public card_test::card_request_fixture {
 protected:
  void SetUp() override {
    card_request_fixture::SetUp();
    engine::create_object("timer")->add_component<ns_timer::timer>();
    set_up_parties();
  }
  void TearDown() override {
    tear_down_parties();
    card_request_fixture::TearDown();
  }
  static ns_party::party_info_mgr& store() { return party_test::store(); }
  static ns_party::party_connect_mgr& connect() { return ns_party::party_connect_mgr::instance(); }
};

TEST_F(party_requests, clearing_a_slot_sends_it_with_hero_minus_one) {
  fill_party(S::GAME, 0, {3, 5, 7, 10, 31});
  // fill_party put hero 31 in slot 4, and this takes it out again. Only the changed slot is sent,
  // written slot|hero as "4|-1", without the other four heroes.
  ASSERT_TRUE(store().party_set(S::GAME, 0, 4, -1, true, false, false, false));
  drain();
  const auto sets = sent("party_set3_req");
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(value(sets[0], "dungeon"), "2");
  EXPECT_EQ(value(sets[0], "set"), "0");
  EXPECT_EQ(value(sets[0], "is_guild"), "0");
  EXPECT_EQ(value(sets[0], "party_list"), "4|-1");
  EXPECT_EQ(value(sets[0], "joker_list"), "<none>");
}

TEST_F(party_requests, the_arena_choice_of_set_is_not_sent_yet_succeeds) {
  fill_party(S::PVP_BASIC, 1, {31});
  EXPECT_TRUE(store().set_current_set_index(S::PVP_BASIC, 1, true, false, true));
  EXPECT_TRUE(store().set_current_set_index(S::GAME, 2, true, false, false));
  drain();
  // A true result does not mean that a request went out: both calls succeed, yet the single packet
  // found carries dungeon 2, GAME's number.
  const auto sets = sent("party_set_set_req");
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(value(sets[0], "dungeon"), "2");
}

TEST_F(party_requests, a_failed_set_answer_fetches_every_party_again) {
  // "0|0" plays a refused change. The client has already put 31 in slot 1 by then, so it must
  // fetch the state again; scene -1 asks for all scenes.
  link_.server->script("party_set3_req", {.body = std::string("0|0")});
  fill_party(S::GAME, 0, {3});
  ASSERT_TRUE(store().party_set(S::GAME, 0, 1, 31, true, false, false, false));
  drain();
  const auto gets = sent("party_get3_req");
  ASSERT_EQ(gets.size(), 1u);
  EXPECT_EQ(value(gets[0], "scene"), "-1");
  // The fixture's answer rebuilds every scene: heroes 31 in slot 4 and 3 in
  // slot 1 of the stage scene's set 0, where the client had placed 31 in 1.
  EXPECT_EQ(store().get_party_hero_index(S::GAME, 0, 1), 3);
  EXPECT_EQ(store().get_party_hero_index(S::GAME, 0, 4), 31);
  EXPECT_EQ(store().get_party_hero_index(S::GAME, 1, 7), 7);
}

TEST_F(party_requests, a_load_carries_its_lists_and_the_answer_rebuilds_the_target) {
  own(31);
  own(3);
  fill_party(S::DUNGEON_BOSS, 0, {31});
  store().joker_set(S::DUNGEON_BOSS, 0, 0, 3, false, false, false);
  ASSERT_TRUE(ns_party::party_mgr::instance().party_load(S::DUNGEON_BOSS, 0, S::GAME, 1, true,
                                                         ns_party::party_enum::load_type::NONE,
                                                         ns_party::party_enum::load_type::NONE, -1));
  drain();
  const auto loads = sent("party_load3_req");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(value(loads[0], "scene"), "2");
  EXPECT_EQ(value(loads[0], "scene_from"), "6");
  // Both lists hold slot|hero pairs; hero_list then names the heroes of both, party first.
  EXPECT_EQ(value(loads[0], "party_list"), "0|31");
  EXPECT_EQ(value(loads[0], "joker_list"), "0|3");
  EXPECT_EQ(value(loads[0], "hero_list"), "31,3");
  EXPECT_EQ(value(loads[0], "is_card_load"), "0");
  // Hero 31 was sent in slot 0 but ends in slot 4, with slot 0 empty: the target follows the
  // answer, not the lists sent.
  EXPECT_EQ(store().get_party_hero_index(S::GAME, 1, 4), 31);  // from the fixture's answer
  EXPECT_EQ(store().get_party_hero_index(S::GAME, 1, 0), -1);
  // Onto itself, or from a set without party heroes: nothing goes out.
  EXPECT_FALSE(ns_party::party_mgr::instance().party_load(S::GAME, 1, S::GAME, 1, false,
                                                          ns_party::party_enum::load_type::NONE,
                                                          ns_party::party_enum::load_type::NONE, -1));
  EXPECT_FALSE(ns_party::party_mgr::instance().party_load(S::GAME, 3, S::GAME, 1, false,
                                                          ns_party::party_enum::load_type::NONE,
                                                          ns_party::party_enum::load_type::NONE, -1));
}

// The load answer holds the target set's whole deck: a slot it leaves out
// is empty afterwards, and another set's deck is not touched.
TEST_F(party_requests, a_load_answer_rebuilds_the_target_deck_whole) {
  own(31);
  fill_party(S::DUNGEON_BOSS, 0, {31});
  const int32_t kept = add(0), dropped = add(2), other = add(0);
  ns_card_equip::card_equip_info_mgr_my& decks = ns_card_equip::card_equip_info_mgr_my::instance();
  decks.equip_set(S::GAME, 1, 1, dropped, false, false);
  decks.equip_set(S::GAME, 2, 0, other, false, false);
  // Both cards must be in place first; otherwise the -1 expected for slot 1 below would hold even
  // if the answer cleared nothing.
  ASSERT_EQ(decks.get_inventory_index(S::GAME, 1, 1), dropped);
  ASSERT_EQ(decks.get_inventory_index(S::GAME, 2, 0), other);
  // A deck row is scene|set|slot|inventory index, here GAME set 1, slot 0. In the body it comes
  // after four closed lists, the first of which puts hero 31 in slot 4 of the same set.
  const std::string deck_rows = "2|1|0|" + std::to_string(kept);
  link_.server->script("party_load3_req", {.body = "0|1|2|1|2|1|4|31|end|end|end|end|" + deck_rows + "|end|end"});
  ASSERT_TRUE(ns_party::party_mgr::instance().party_load(S::DUNGEON_BOSS, 0, S::GAME, 1, false,
                                                         ns_party::party_enum::load_type::NONE,
                                                         ns_party::party_enum::load_type::NONE, 0));
  drain();
  EXPECT_EQ(decks.get_inventory_index(S::GAME, 1, 0), kept);
  EXPECT_EQ(decks.get_inventory_index(S::GAME, 1, 1), -1);
  EXPECT_EQ(decks.get_inventory_index(S::GAME, 2, 0), other);
}

TEST_F(party_requests, a_cut_load_answer_clears_nothing_and_fetches_again) {
  // The party row is complete, but only two "end" marks follow, where the whole load answers in
  // these tests have six. The answer must be dropped entirely, not applied up to the cut.
  link_.server->script("party_load3_req", {.body = std::string("0|1|2|1|2|1|4|31|end|end")});
  own(31);
  fill_party(S::DUNGEON_BOSS, 0, {31});
  fill_party(S::GAME, 1, {3});
  ASSERT_TRUE(ns_party::party_mgr::instance().party_load(S::DUNGEON_BOSS, 0, S::GAME, 1, false,
                                                         ns_party::party_enum::load_type::NONE,
                                                         ns_party::party_enum::load_type::NONE, -1));
  // The fetch gets a failing answer on purpose: the fixture's usual one rebuilds GAME's sets and
  // would hide whether hero 3 survived the cut load.
  link_.server->script("party_get3_req", {.body = std::string("0|0")});
  drain();
  EXPECT_EQ(sent("party_get3_req").size(), 1u);
  EXPECT_EQ(store().get_party_hero_index(S::GAME, 1, 0), 3);
}

TEST_F(party_requests, a_cut_get_answer_keeps_every_party_set) {
  fill_party(S::GAME, 1, {3});
  const lib_network::packet cuts[] = {
      {"0", "1"},                                            // no scene
      {"0", "1", "x", "end", "end", "end"},                  // a scene that is no number
      {"0", "1", "-1", "2", "0", "4", "31"},                 // party rows without "end"
      {"0", "1", "2", "2", "0", "4", "31", "end", "end"},    // no set rows
      {"0", "1", "-1", "2", "0", "4", "end", "end", "end"},  // a party row short
  };
  for (const lib_network::packet& cut : cuts) {
    connect().onPartyGetAns(&cut);
    EXPECT_EQ(store().get_party_hero_index(S::GAME, 1, 0), 3) << cut.size();
  }
  // The control case: three closed lists with one row for GAME set 1, slot 4. The set is rebuilt
  // from it, so slot 0, which no row names, becomes -1.
  const lib_network::packet whole = {"0", "1", "2", "2", "1", "4", "31", "end", "end", "end"};
  connect().onPartyGetAns(&whole);
  EXPECT_EQ(store().get_party_hero_index(S::GAME, 1, 0), -1);
  EXPECT_EQ(store().get_party_hero_index(S::GAME, 1, 4), 31);
}

TEST_F(party_requests, the_arena_defaults_load_the_defence_set_after_the_attack_set) {
  own(31);
  fill_party(S::GAME, 2, {31});
  link_.server->script("party_load3_req", {.body = std::string("0|1|7|0|7|0|0|31|end|end|end|end|end|end")});
  link_.server->script("party_load3_req", {.body = std::string("0|1|7|1|7|1|0|31|end|end|end|end|end|end")});
  EXPECT_TRUE(ns_party::party_mgr::instance().party_load_pvp_basic_default());
  // This drain handles the first load; the second goes out only during the frames that follow, so
  // it needs a drain of its own.
  drain();
  for (int frame = 0; frame < 3; ++frame) app_.step(0.05f);  // the second load waits a frame
  drain();
  const auto loads = sent("party_load3_req");
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(value(loads[0], "set"), "0");
  EXPECT_EQ(value(loads[1], "set"), "1");
  EXPECT_EQ(value(loads[1], "scene_from"), "2");
  EXPECT_EQ(store().get_party_hero_index(S::PVP_BASIC, 1, 0), 31);
}

TEST_F(party_requests, auto_set_and_unequip_go_out_with_their_fields) {
  // Entries are slot and hero. The -1 is kept because it empties slot 2, giving "0|31,2|-1"; a
  // null joker list is accepted beside a filled party list.
  ns_party::party_list party{{0, 31}, {2, -1}};
  EXPECT_TRUE(connect().auto_set(S::GAME, 0, &party, nullptr));
  // Here -1 names no hero and is left out of the request, so 31, -1, 3 goes out as "31,3".
  const std::vector<int32_t> heroes{31, -1, 3};
  EXPECT_TRUE(connect().party_unequip(&heroes, S::GAME, 0, true, false, true));
  // A null hero list is refused, and so is an auto set with both lists empty; the counts of one
  // below show that neither was sent.
  EXPECT_FALSE(connect().party_unequip(nullptr, S::GAME, 0, true, true, true));
  ns_party::party_list empty;
  EXPECT_FALSE(connect().auto_set(S::GAME, 0, &empty, &empty));
  drain();
  const auto autos = sent("party_set_auto_req");
  ASSERT_EQ(autos.size(), 1u);
  EXPECT_EQ(value(autos[0], "party_list"), "0|31,2|-1");
  const auto unequips = sent("party_unequip_req");
  ASSERT_EQ(unequips.size(), 1u);
  EXPECT_EQ(value(unequips[0], "hero_list"), "31,3");
  EXPECT_EQ(value(unequips[0], "unequip_equipment"), "0");
}

}  // namespace
