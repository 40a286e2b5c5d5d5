/*
 * Checks the rules of the wear stores without a server: who may wear what, which changes rebuild
 * the buffs, and what loading or removing leaves behind. Tests put owned items in one side's
 * inventory, change the store, then read it back by scene, hero and slot. The fixture's rebuild
 * list shows which scenes asked for a buff rebuild. Most changes pass false as the last argument,
 * where the request tests pass true to send them.
 */
#include <gtest/gtest.h>

#include "items/equipment_equip_mgr.h"
#include "items/equipment_equip_test_fixture.h"
#include "items/equipment_info.h"

namespace {

using ns_equipment_equip::equipment_equip_info;
using scene = ns_scene::scene_enum;
constexpr int32_t WEAPON = 0, RING = 2;

class wear_store : public wear_test::fixture {};

TEST_F(wear_store, a_new_record_has_four_empty_slots_and_a_copy_keeps_them_apart) {
  equipment_equip_info record;
  EXPECT_EQ(record.index_list(), (std::vector<int32_t>{0, 1, 2, 3}));
  for (int32_t type : record.index_list()) EXPECT_EQ(record.get_inventory_index(type), -1);
  // All four slots hold -1 here, yet asking for -1 finds none of them: the empty value never
  // counts as an item.
  EXPECT_EQ(record.get_type(-1), -1);
  // Types run from 0 to 3, so 4 is refused.
  EXPECT_FALSE(record.equip_set(4, 1));
  ASSERT_TRUE(record.equip_set(RING, 9));
  equipment_equip_info copy(record);
  copy.equip_set(RING, 5);
  // The copy now holds 5 in this slot; the source must still find 9 there.
  EXPECT_EQ(record.get_type(9), RING);
  EXPECT_EQ(copy.get_inventory_index(RING), 5);
  EXPECT_FALSE(record.is_equipped(RING, -1));
}

TEST_F(wear_store, one_wearer_per_scene_for_the_player_and_any_for_the_opponent) {
  own(0, 2);
  own(0, 2, true);
  ASSERT_TRUE(wear().equip_set(scene::GAME, 1, WEAPON, 0, false));
  EXPECT_FALSE(wear().equip_set(scene::GAME, 3, WEAPON, 0, false));
  // The player's rule does not exempt the current wearer, so repeating the same change is refused
  // too.
  EXPECT_FALSE(wear().equip_set(scene::GAME, 1, WEAPON, 0, false));  // the wearer itself asks again
  ASSERT_TRUE(enemy().equip_set(scene::GAME, 1, WEAPON, 0, false));
  // The opponent's store takes a second wearer of the same item in the same scene.
  EXPECT_TRUE(enemy().equip_set(scene::GAME, 3, WEAPON, 0, false));
  // The same item in another scene, by another hero; scene -1 asks the first battle scene.
  ASSERT_TRUE(wear().equip_set(scene::PVP_BASIC, 3, WEAPON, 0, false));
  // Scene -1 falls back to the stage, where hero 1 wears the item; hero 3 wears it in the arena,
  // so the last check below is false.
  EXPECT_EQ(wear().get_hero_index(-1, 0), 1);
  EXPECT_EQ(wear().get_hero_index(scene::PVP_BASIC, 0), 3);
  EXPECT_EQ(wear().get_equipped_scene_index(0), scene::GAME);
  EXPECT_TRUE(wear().is_equipped(scene::PVP_BASIC, 3, WEAPON, 0));
  EXPECT_FALSE(wear().is_equipped(-1, 3, WEAPON, 0));
}

TEST_F(wear_store, the_base_rule_needs_an_owned_item_a_hero_row_and_an_allowed_hero_kind) {
  own(0, 10, true);  // not for heroes of type 1
  struct row {
    int32_t hero, index;
    bool allowed;
  };
  // In order: hero 4 is of the barred type 1, hero 1 is allowed, item 7 is not owned, hero 9 has
  // no row, and index -1 passes even for hero 4 because emptying a slot needs no item.
  for (const row& r : {row{4, 0, false}, row{1, 0, true}, row{1, 7, false}, row{9, 0, false}, row{4, -1, true}})
    EXPECT_EQ(enemy().is_enable_equip(scene::GAME, r.hero, WEAPON, r.index), r.allowed) << r.hero << " " << r.index;
  EXPECT_FALSE(wear().equip_set(-1, 1, WEAPON, 0, false));
  EXPECT_FALSE(wear().equip_set(scene::GAME, 1, -1, 0, false));
}

TEST_F(wear_store, buffs_are_rebuilt_only_for_the_current_party_scene_and_never_in_pvp) {
  own(0, 2);
  ASSERT_TRUE(wear().equip_set(scene::DUNGEON_BOSS, 1, WEAPON, 0, false));
  ASSERT_TRUE(wear().equip_set(scene::PVP_BASIC, 1, WEAPON, 0, false));
  // The fixture's current scene is the stage, so changes to the boss dungeon and the arena are
  // stored without a rebuild.
  EXPECT_TRUE(rebuilds.empty());
  EXPECT_EQ(wear().get_inventory_index(scene::DUNGEON_BOSS, 1, WEAPON), 0);
  ASSERT_TRUE(wear().equip_set(scene::GAME, 1, WEAPON, 0, false));
  EXPECT_EQ(rebuilds, (std::vector<int32_t>{scene::GAME}));
  ASSERT_TRUE(enemy().equip_set(scene::GAME, 1, WEAPON, -1, false));
  // The opponent's change in the current scene adds no rebuild.
  EXPECT_EQ(rebuilds.size(), 1u);
}

TEST_F(wear_store, unequip_all_empties_every_scene_and_refreshes_only_when_something_changed) {
  own(0, 2);
  wear().equip_set(scene::GAME, 1, WEAPON, 0, false);
  wear().equip_set(scene::DUNGEON_BOSS, 2, WEAPON, 0, false);
  // The stage change above already asked for a rebuild; clearing it lets the checks below see only
  // what unequip_all does.
  rebuilds.clear();
  EXPECT_FALSE(wear().unequip_all(WEAPON, 5, true));
  EXPECT_FALSE(wear().unequip_all(RING, 0, true));  // worn, but not as a ring
  EXPECT_TRUE(rebuilds.empty());
  EXPECT_TRUE(wear().unequip_all(WEAPON, 0, true));
  EXPECT_FALSE(wear().is_equipped(0));
  // One rebuild with scene -1 covers the whole removal, although two scenes changed.
  EXPECT_EQ(rebuilds, (std::vector<int32_t>{-1}));
  EXPECT_FALSE(wear().unequip_all(-1, 0, true));
}

TEST_F(wear_store, server_rows_need_whole_keys_and_the_equipped_text_names_hero_and_scene) {
  // Index -1 empties a slot in equip_set, but a server row must name an item.
  EXPECT_FALSE(wear().load_from_server(scene::GAME, 3, RING, -1));
  EXPECT_FALSE(wear().load_from_server(scene::GAME, -1, RING, 9));
  EXPECT_FALSE(wear().load_from_server(scene::LOBBY, 3, RING, 9));  // not a battle scene
  // Accepted before the item is owned (own comes further down), so rows can load ahead of the
  // inventory. Loading does not rebuild buffs either.
  ASSERT_TRUE(wear().load_from_server(scene::GAME, 3, RING, 9));
  EXPECT_TRUE(rebuilds.empty());
  const std::string text = wear().str_equipped_info(9, "#FF0000");
  EXPECT_NE(text.find("Matilda("), std::string::npos) << text;
  EXPECT_NE(text.find("FF0000"), std::string::npos) << text;
  EXPECT_EQ(wear().str_equipped_info(8, "#FF0000"), "");
  own(9, 5);
  const auto* record = wear().get_equip_info(scene::GAME, 3, false);
  // Side 0 is the player's inventory, where own put catalogue item 5 at index 9.
  const auto item = ns_equipment_equip::equipment_equip_mgr::get_equipment_info(record, RING, 0);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->equipment_index(), 5);
  EXPECT_FALSE(ns_equipment_equip::equipment_equip_mgr::get_equipment_info(record, WEAPON, 0));
  EXPECT_FALSE(ns_equipment_equip::equipment_equip_mgr::get_equipment_info(nullptr, RING, 0));
}

}  // namespace
