/*
 * Exercises the stores of tactics rules and team-wide kinds through their public calls: defaults,
 * refused arguments, packet reading, change events, tutorial choices, logout, battle reads and the
 * saved byte form. The tests share the singleton stores for the player and the enemy, which the
 * fixture clears on both sides of each test. Most of them write through one path and read back
 * through another, so they show which key, scene or battle type a value really landed under.
 */
#include "abilities/tactics_info_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "abilities/tactics_connect_mgr.h"
#include "abilities/tactics_enum.h"
#include "abilities/tactics_mgr.h"
#include "abilities/tactics_test_support.h"
#include "frame/scene_enum.h"
#include "network/logout_resets.h"
#include "network/platform_types.h"
#include "ui/tutorial_enum.h"

namespace {

using namespace ns_tactics;
using type = tactics_enum::type;
using scene = ns_scene::scene_enum;
using kind_attack = tactics_enum::all_attack_type;
using kind_move = tactics_enum::all_move_type;

class tactics_store : public ::testing::Test {
 protected:
  void SetUp() override {
    tactics_test::load_packaged_tables();
    tactics_test::reset_stores();
  }
  // Cleared again on the way out, so rules, kinds and the like do not leak into other suites that
  // use the same singletons.
  void TearDown() override { tactics_test::reset_stores(); }

  tactics_info_mgr_my& my() { return tactics_info_mgr_my::instance(); }
};

TEST_F(tactics_store, a_hero_never_seen_gets_five_defaults_for_each_of_the_seven_actions) {
  // Nothing was ever set for hero 42, yet asking for its rules gives a filled record and not null.
  const tactics_all_info* all = my().get_tactics_all_info(scene::GAME, 42);
  ASSERT_TRUE(all);
  std::vector<int> actions(all->items().index_list().begin(), all->items().index_list().end());
  EXPECT_EQ(actions, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  for (int action : actions) {
    const tactics_info* info = all->get_item(action);
    const int def = tactics_mgr::instance().get_default_type(action);
    ASSERT_EQ(info->count(), tactics_enum::ORDER_COUNT);
    for (int order = 0; order < info->count(); ++order) EXPECT_EQ(info->get_type(order), def);
    // A record counts as empty when its rules are NONE, not when it is untouched: an untouched
    // ATTACK record is empty, while an untouched HEAL one holds HP_CURRENT_LOW and is not.
    EXPECT_EQ(info->is_empty(), def == type::NONE) << action;
  }
  EXPECT_TRUE(all->get_item(tactics_enum::ATTACK)->is_empty());
  EXPECT_FALSE(all->get_item(tactics_enum::HEAL)->is_empty());
}

TEST_F(tactics_store, bad_arguments_change_nothing) {
  EXPECT_EQ(my().get_item(scene::MAP), nullptr);
  EXPECT_EQ(my().get_tactics_all_info(scene::LOBBY, 1), nullptr);
  EXPECT_EQ(my().set_type(scene::MAP, 1, tactics_enum::ATTACK, 0, type::ATTACK_HIGH, false, false), 0);
  // Orders run from 0 to 4, so 5 is the first one refused; END is likewise one past the last
  // action.
  EXPECT_EQ(my().set_type(scene::GAME, 1, tactics_enum::ATTACK, 5, type::ATTACK_HIGH, false, false), 0);
  EXPECT_EQ(my().set_type(scene::GAME, 1, tactics_enum::END, 0, type::ATTACK_HIGH, false, false), 0);
  // An order out of range reads as NONE, not as the action's default. HEAL is used because its
  // default is something else, so the two answers can be told apart.
  for (int order : {-1, 5}) EXPECT_EQ(my().get_type(scene::GAME, 1, tactics_enum::HEAL, order), type::NONE);
  EXPECT_EQ(my().get_type(scene::GAME, 1, tactics_enum::ATTACK, 0), type::NONE);
  EXPECT_EQ(my().set_type(scene::GAME, 1, tactics_enum::ATTACK, 4, type::DPS_LOW, false, false), 1);
  EXPECT_EQ(my().get_type(scene::GAME, 1, tactics_enum::ATTACK, 4), type::DPS_LOW);
  EXPECT_EQ(my().reset_item(scene::MAP), 0);
  EXPECT_EQ(my().reset_item(scene::GAME), 1);
  // Resetting a scene drops its heroes but keeps the scene's own entry: the item is still there,
  // with a count of 0.
  EXPECT_EQ(my().get_item(scene::GAME)->count(), 0);
}

TEST_F(tactics_store, the_section_reader_applies_good_rows_and_skips_the_rest) {
  // The field at the starting index is passed over, then come rows of five: scene, hero, action,
  // order, type. Five rows from index 2 end at 2 + 25 = 27, the field "end". A skipped row must
  // still use up its five fields, or the rows after it would be read out of step.
  const lib_network::packet fields{"0", "1",
                                   "2", "7", "0", "0", "3",    // applied
                                   "1", "7", "0", "0", "3",    // world map: no rules there
                                   "2", "7", "0", "5", "3",    // order 5
                                   "2", "-1", "0", "1", "3",   // no hero
                                   "8", "7", "0", "1", "x",    // unreadable type: -1 stored
                                   "end", "next"};
  int index = 1;
  // The answer tells whether a row was applied, not how many: two rows are stored here and the
  // result is 1.
  EXPECT_EQ(tactics_connect_mgr::instance().tactics_retrieve(&fields, index), 1);
  EXPECT_EQ(fields[static_cast<size_t>(index)], "end");
  EXPECT_EQ(my().get_type(scene::GAME, 7, tactics_enum::ATTACK, 0), type::DEFENSE_HIGH);
  EXPECT_EQ(my().get_type(scene::GAME, 7, tactics_enum::ATTACK, 1), type::NONE);
  EXPECT_EQ(my().get_type(scene::GUILD_BATTLE, 7, tactics_enum::ATTACK, 1), -1);
  EXPECT_EQ(my().get_item(scene::MAP), nullptr);

  // The single row names the world map, so nothing is applied and the answer is 0.
  const lib_network::packet none{"0", "1", "1", "7", "0", "0", "3", "end"};
  index = 1;
  EXPECT_EQ(tactics_connect_mgr::instance().tactics_retrieve(&none, index), 0);
}

TEST_F(tactics_store, team_wide_kinds_raise_their_event_only_on_a_change) {
  std::vector<std::pair<int, int>> seen;
  auto sub = tactics_mgr::instance().event_tactics_all_attack_select.connect(
      [&](int kind, int team) { seen.emplace_back(kind, team); });
  bool tutorial = true;
  my().set_tutorial_check([&](int) { return tutorial; });
  my().set_current_battle_type(map::map_enum::OFFENSE);
  my().set_tactics_all_attack_type(kind_attack::UNIT);  // already UNIT: nothing, nothing armed
  EXPECT_TRUE(seen.empty());
  my().reset_if_need();
  // The check captured this flag by reference, so changing it here changes the answer the store
  // gets from now on.
  tutorial = false;
  my().set_tactics_all_attack_type(kind_attack::ATTACK_BOSS);
  my().reset_if_need();
  EXPECT_EQ(my().tactics_all_attack_type(), kind_attack::ATTACK_BOSS);  // not armed outside the tutorial
  // One event for the whole test: choosing the kind already set and the two resets raised none.
  // The pair holds the new kind and team 0.
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{kind_attack::ATTACK_BOSS, 0}}));
}

TEST_F(tactics_store, a_kind_chosen_during_its_tutorial_lasts_one_battle) {
  // Reports only the move tutorial as playing, so a move choice is armed for reset and an attack
  // choice is not.
  my().set_tutorial_check([](int t) { return t == ns_tutorial::tutorial_enum::TACTICS_ALL_MOVE; });
  my().set_all_move_type(map::map_enum::OFFENSE, kind_move::SQUAD);
  // A chosen kind goes to the current battle type, so DEFENSE_LINE lands under DEFENSE. The type
  // is then switched to OFFENSE before the reset, which must therefore remember where the choice
  // was made: DEFENSE goes back to UNIT while the SQUAD set for OFFENSE stays.
  my().set_current_battle_type(map::map_enum::DEFENSE);
  my().set_tactics_all_move_type(kind_move::DEFENSE_LINE);
  my().set_current_battle_type(map::map_enum::OFFENSE);
  my().set_tactics_all_attack_type(kind_attack::ATTACK_TOWER);  // its tutorial is not the one playing
  EXPECT_EQ(my().reset_if_need(), 1);
  EXPECT_EQ(my().get_all_move_type(map::map_enum::DEFENSE), kind_move::UNIT);
  EXPECT_EQ(my().get_all_move_type(map::map_enum::OFFENSE), kind_move::SQUAD);
  EXPECT_EQ(my().get_all_attack_type(map::map_enum::OFFENSE), kind_attack::ATTACK_TOWER);
}

TEST_F(tactics_store, logout_clears_the_team_wide_kinds_but_keeps_the_rules) {
  // Registers the same callback as install_tactics, so the test does not depend on start-up having
  // run.
  ns_platform::logout_resets::instance().set_reset(ns_platform::logout_resets::TACTICS,
                                                   [] { tactics_info_mgr_my::instance().reset_tactics_all(); });
  my().set_all_attack_type(map::map_enum::VS, kind_attack::ATTACK_SKY);
  my().set_type(scene::GAME, 3, tactics_enum::BUFF, 0, type::MYSELF, false, false);
  ns_platform::type_steam platform;
  EXPECT_EQ(platform.logout(), 1);
  EXPECT_EQ(my().get_all_attack_type(map::map_enum::VS), kind_attack::UNIT);
  EXPECT_EQ(my().get_type(scene::GAME, 3, tactics_enum::BUFF, 0), type::MYSELF);
  // The registry outlives the test, so an empty function takes the callback's place again.
  ns_platform::logout_resets::instance().set_reset(ns_platform::logout_resets::TACTICS, {});
}

TEST_F(tactics_store, battle_reads_use_the_party_scene_and_give_enemies_rules_only_in_pvp) {
  my().set_type(scene::GUILD_BATTLE, 5, tactics_enum::ATTACK, 0, type::HP_LOW, false, false);
  tactics_info_mgr_enemy::instance().set_type(scene::GAME, 5, tactics_enum::ATTACK, 0, type::HP_LOW, false, false);
  // The rule was stored under GUILD_BATTLE but is found when fighting in GUILD_BATTLE_MONSTER,
  // since a battle read first turns its scene into the party's scene.
  const tactics_info* monster = tactics_info_mgr::get_battle_tactics_info(0, scene::GUILD_BATTLE_MONSTER, 5, 0);
  ASSERT_TRUE(monster);
  EXPECT_EQ(monster->get_type(0), type::HP_LOW);
  // The enemy store does hold a GAME rule for hero 5, so null here comes from the scene not being
  // PvP and not from missing data.
  EXPECT_EQ(tactics_info_mgr::get_battle_tactics_info(1, scene::GAME, 5, 0), nullptr);
  EXPECT_EQ(tactics_info_mgr::get_battle_tactics_info(1, scene::DUNGEON_BOSS, 5, 0), nullptr);
  EXPECT_TRUE(tactics_info_mgr::get_battle_tactics_info(1, scene::PVP_BASIC, 5, 0));
  EXPECT_EQ(&tactics_info_mgr::get_info_mgr(1), &tactics_info_mgr_enemy::instance());
  // A team of -1 falls to the player's store.
  EXPECT_EQ(&tactics_info_mgr::get_info_mgr(-1), &tactics_info_mgr_my::instance());
}

TEST_F(tactics_store, the_record_form_reads_back_what_it_wrote) {
  my().set_type(scene::PVP_BASIC, 9, tactics_enum::DEBUFF, 2, type::POS_SKY, false, false);
  const std::vector<uint8_t> bytes = my().save_to_data();
  ASSERT_FALSE(bytes.empty());
  // Comes between writing and loading so that the last check rests on the bytes and not on the
  // rule set above.
  my().init();
  EXPECT_FALSE(my().load_from_data({1, 2, 3}));
  ASSERT_TRUE(my().load_from_data(bytes));
  EXPECT_EQ(my().get_type(scene::PVP_BASIC, 9, tactics_enum::DEBUFF, 2), type::POS_SKY);
}

}  // namespace
