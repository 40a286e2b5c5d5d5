/*
 * Checks how the answer describing one opponent fills the enemy-side stores of parties, heroes,
 * equipment, soldiers, cards and tactics, and how a battle or a failure follows from it.
 * sections() gives a good answer as separate lists, with() swaps one of them, and deliver() hands
 * the joined text to the loader's handler. Requests go through pvp_connect_mgr, and a test that
 * sends one normally delivers its answer next. A refused answer must leave the stores empty, and a
 * second answer after a processed one must change nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/tactics_info_mgr.h"
#include "arena/pvp/pvp_test_fixture.h"
#include "frame/game_event_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_info_mgr.h"
#include "items/equipment_info_mgr.h"
#include "parties/party_info_mgr.h"

namespace pvp_test {
namespace {

// The seventeen lists of one opponent: defence set 1 with heroes 3 and 5,
// joker 6, their rows, one worn item with a stat and an ability, one
// soldier, card set 0 with card 300, a trophy and a tactics rule.
std::vector<std::string> sections() {
  // The position of a list is its meaning: with() and the tests pick lists by index, 1 being the
  // party, 3 the heroes, 10 the card sets. Rows follow each other without a mark between them, and
  // only the list is closed by "end", so the field count splits them. The hero list is three rows
  // of seven fields, for heroes 3, 5 and 6. The party list is pairs of slot and hero: slot 0 holds
  // 3 and slot 4 holds 5.
  return {"1|end",
          "0|3|4|5|end",
          "0|6|end",
          "3|120|1|0|0|0|0|5|40|2|0|0|0|0|6|0|1|0|0|0|0|end",
          "3|0|100|end",
          "100|0|2|0|0|-1|end",
          "100|0|12.5|end",
          "100|0|0.1|1|3|10|end",
          "3|0|200|0|end",
          "200|0|10|0|0|1|0|1|0|1|0|1|0|10|1|0|end",
          "0|end",
          "0|300|end",
          "300|0|1|0|0|end",
          "300|0|0|0.1|1|3|10|end",
          "300|1|1|1|1|1|end",
          "0|1|end",
          "3|0|0|1|end"};
}

// Puts the header "0|1" before the lists; the failing case further down sends "0|0" instead.
std::string body(const std::vector<std::string>& in_sections) {
  std::string out = "0|1";
  for (const std::string& each : in_sections) out += "|" + each;
  return out;
}

// Works on a fresh copy, so no change carries over to another test. in_section has to be 0 to 16,
// as the index is not checked.
std::string with(int in_section, const std::string& in_list) {
  auto all = sections();
  all[static_cast<size_t>(in_section)] = in_list;
  return body(all);
}

class opponent_loader : public fixture {
 protected:
  static const ns_unit::hero::hero_info_mgr& heroes() { return ns_unit::hero::hero_info_mgr_enemy::instance(); }
  static ns_party::party_info_mgr& parties() { return ns_party::party_info_mgr_enemy::instance(); }
  // Calls the handler directly, past the transport, so a request the test has sent stays queued
  // until the next drain().
  void deliver(const std::string& in_body) {
    answer([](const lib_network::packet* f) { loader().onEnemyGetAns(f); }, in_body);
  }
};

TEST_F(opponent_loader, the_form_names_the_opponent_and_the_mode) {
  ASSERT_TRUE(ns_pvp::pvp_connect_mgr::instance().enemy_get("2000000000000002", 9, S::PVP_BASIC));
  drain();
  ASSERT_TRUE(ns_pvp::pvp_connect_mgr::instance().guild_enemy_get("2000000000000003", 4, 1, 12));
  drain();
  // The two calls fill the same form differently: the arena sends set 1 and -1 for grade and
  // stage, while the guild battle sends its grade and stage and -1 for the set.
  const std::vector<test_support::sent_form> expected = {
      {{"uid", "2000000000000002"}, {"scene", "7"}, {"set_index", "1"}, {"grade", "-1"}, {"stage", "-1"},
       {"db_idx", "9"}},
      {{"uid", "2000000000000003"}, {"scene", "8"}, {"set_index", "-1"}, {"grade", "1"}, {"stage", "12"},
       {"db_idx", "4"}}};
  EXPECT_EQ(sent("enemy_get2_req"), expected);
}

// The stores are filled first, so that a refused call which cleared them would show up as a
// changed count.
TEST_F(opponent_loader, bad_arguments_send_nothing_and_keep_the_stores) {
  ASSERT_TRUE(heroes().count() == 0);
  deliver(body(sections()));  // an answer without a send: the loader is idle, so it reads
  const int32_t held = heroes().count();
  ASSERT_GT(held, 0);
  auto& pvp = ns_pvp::pvp_connect_mgr::instance();
  EXPECT_FALSE(pvp.enemy_get("", 9, S::PVP_BASIC));
  EXPECT_FALSE(pvp.enemy_get("2000000000000002", -1, S::PVP_BASIC));
  EXPECT_FALSE(pvp.enemy_get("2000000000000002", 9, -1));
  EXPECT_FALSE(pvp.guild_enemy_get("2000000000000002", 9, -1, 12));
  EXPECT_FALSE(pvp.guild_enemy_get("2000000000000002", 9, 1, -1));
  drain();
  EXPECT_TRUE(sent("enemy_get2_req").empty());
  EXPECT_EQ(heroes().count(), held);
}

TEST_F(opponent_loader, a_whole_answer_fills_every_opponent_store_and_opens_the_battle) {
  ASSERT_TRUE(ns_pvp::pvp_connect_mgr::instance().enemy_get("2000000000000002", 9, S::PVP_BASIC));
  deliver(body(sections()));
  EXPECT_TRUE(loader().did_process());
  // The set number comes from the first list, and the slots below are then looked up in that set
  // 1.
  EXPECT_EQ(parties().get_current_set_index(S::PVP_BASIC), 1);
  EXPECT_EQ(parties().get_party_hero_index(S::PVP_BASIC, 1, 0), 3);
  EXPECT_EQ(parties().get_party_hero_index(S::PVP_BASIC, 1, 4), 5);
  EXPECT_EQ(parties().get_joker_hero_index(S::PVP_BASIC, 1, 0), 6);
  // The joker is a hero row like the others, so 3, 5 and 6 make three.
  EXPECT_EQ(heroes().index_list().size(), 3u);
  EXPECT_EQ(heroes().get_level(static_cast<ns_unit::hero::hero_enum::index>(3)) > 0, true);
  EXPECT_NE(ns_equipment::equipment_info_mgr_enemy::instance().get_info_using_inventory_index(100), nullptr);
  EXPECT_NE(ns_unit::soldier::soldier_info_mgr_enemy::instance().get_item(200), nullptr);
  EXPECT_NE(ns_card::card_info_mgr_enemy::instance().get_item(300), nullptr);
  EXPECT_EQ(ns_tactics::tactics_info_mgr_enemy::instance().get_type(S::PVP_BASIC, 3, 0, 0), 1);
  EXPECT_EQ(trophies, (std::vector<std::pair<int32_t, int32_t>>{{0, 1}}));
  // The scene load is not expected at once, so the test lets 120 steps pass before it looks for
  // it.
  step(120);
  EXPECT_NE(std::find(loads.begin(), loads.end(), "pvp_basic"), loads.end());
}

TEST_F(opponent_loader, an_answer_missing_its_line_up_or_cut_fills_nothing_and_shows_both_failures) {
  // The cut falls after "200|0|10|0", which is ten characters long, so the soldier row ends at its
  // fourth field and its "end" never comes. The short row has six fields where the good one has
  // seven.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"no party-set row", with(0, "end")},
      {"no party row", with(1, "end")},
      {"no hero row", with(3, "end")},
      {"result 0", "0|0"},
      {"cut inside the soldiers", body(sections()).substr(0, body(sections()).find("200|0|10|0") + 10)},
      {"a row one field short", with(13, "300|0|0|0.1|1|3|end")},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    drain();  // the last case's request leaves the queue (its answer comes too late to count)
    game_info_mgr::instance().set_is_guild_mode(true);
    // Cleared for each case, because the check below demands exactly one failure and not a growing
    // list.
    guild_failures.clear();
    mgr().reset();
    ASSERT_TRUE(ns_pvp::pvp_connect_mgr::instance().guild_enemy_get("2000000000000003", 4, 1, 12));
    deliver(text);
    // A refused answer counts as processed too, so the loader is not left waiting for it.
    EXPECT_TRUE(loader().did_process());
    EXPECT_EQ(guild_failures, std::vector<int32_t>{ns_pvp::pvp_enum::ENEMY_INFO});
    EXPECT_TRUE(common_popup_shown()) << "the arena's failure";
    EXPECT_EQ(heroes().count(), 0);
    EXPECT_EQ(parties().get_party_hero_index(S::GUILD_BATTLE, 0, 0), -1) << "no half-loaded line-up";
  }
  EXPECT_EQ(ns_pvp::pvp_mgr::str_error(ns_pvp::pvp_enum::ENEMY_INFO).find('3') != std::string::npos, true);
}

TEST_F(opponent_loader, without_the_guild_war_its_failure_is_the_pvp_one_and_guild_mode_is_left) {
  // The link to the guild war is optional. With none set, the emptied party list has to end in the
  // common failure popup and switch guild mode off.
  ns_pvp::pvp_links::instance().guild_set_fail_outgame = nullptr;
  game_info_mgr::instance().set_is_guild_mode(true);
  ASSERT_TRUE(ns_pvp::pvp_connect_mgr::instance().guild_enemy_get("2000000000000003", 4, 1, 12));
  deliver(with(1, "end"));
  EXPECT_FALSE(game_info_mgr::instance().is_guild_mode());
  EXPECT_TRUE(common_popup_shown());
}

TEST_F(opponent_loader, an_empty_card_set_loads_without_a_card_and_a_late_answer_changes_nothing) {
  ASSERT_TRUE(ns_pvp::pvp_connect_mgr::instance().enemy_get("2000000000000002", 9, S::PVP_BASIC));
  // Unlike the party or hero lists, the card set list may be empty: the opponent loads and both
  // sets report -1, meaning no card.
  deliver(with(10, "end"));
  EXPECT_TRUE(loader().did_process());
  EXPECT_GT(heroes().count(), 0);
  const auto& decks = ns_card_equip::card_equip_info_mgr_enemy::instance();
  for (int32_t set = 0; set < 2; ++set) EXPECT_EQ(decks.get_inventory_index(S::PVP_BASIC, set, 0), -1);
  const int32_t held = heroes().count();
  // This text is well formed and names hero 7, which the first did not, so it is refused only
  // because the load is already processed.
  deliver(with(3, "3|120|1|0|0|0|0|7|40|2|0|0|0|0|end"));  // a second answer
  EXPECT_EQ(heroes().count(), held);
  EXPECT_EQ(trophies.size(), 1u);
}

TEST_F(opponent_loader, a_load_inside_the_open_arena_scene_restarts_its_battle) {
  int resets = 0;
  subscription on_reset = game_event_mgr::instance().event_game_reset.connect([&resets] { ++resets; });
  // With the arena scene already open the loader fires the reset event once and loads no scene;
  // the 120 steps give a load the same time to appear as in the whole-answer test.
  scenes()->reset_scene(S::PVP_BASIC);
  ASSERT_TRUE(ns_pvp::pvp_connect_mgr::instance().enemy_get("2000000000000002", 9, S::PVP_BASIC));
  deliver(body(sections()));
  EXPECT_EQ(resets, 1);
  step(120);
  EXPECT_TRUE(loads.empty());
}

// The answer is delivered without a request, which an idle loader accepts. Heroes, cards and the
// party then have to be gone together, with null and -1 as the empty results.
TEST_F(opponent_loader, clearing_the_opponent_empties_the_stores) {
  deliver(body(sections()));
  ASSERT_GT(heroes().count(), 0);
  EXPECT_TRUE(ns_pvp::pvp_mgr::instance().reset_enemy_info());
  EXPECT_EQ(heroes().count(), 0);
  EXPECT_EQ(ns_card::card_info_mgr_enemy::instance().get_item(300), nullptr);
  EXPECT_EQ(parties().get_party_hero_index(S::PVP_BASIC, 1, 0), -1);
}

}  // namespace
}  // namespace pvp_test
