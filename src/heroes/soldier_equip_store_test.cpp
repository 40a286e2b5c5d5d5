// The soldier slots: cells and swaps, the slot rule and the player's
// placement rule with its notices, events, removal everywhere, the login
// clean-up and the placement texts.
#include <gtest/gtest.h>

#include <vector>

#include "heroes/soldier_equip_connect_mgr.h"
#include "heroes/soldier_equip_mgr.h"
#include "heroes/soldier_equip_test_fixture.h"
#include "heroes/soldier_mgr.h"

namespace {

using ns_soldier_equip::soldier_equip_info;
using ns_soldier_equip::soldier_equip_inven_data;
using soldier_equip_test::pos;
using soldier_equip_test::scene;

class soldier_slots : public soldier_equip_test::fixture {};

// Cells in the record's slot order, so one comparison shows both a move and its effect on the
// other slots.
std::vector<int32_t> cells(const soldier_equip_info& in_record) {
  std::vector<int32_t> out;
  for (int32_t slot : in_record.index_list()) out.push_back(in_record.get_pos_type(slot));
  return out;
}

// Follows one record through a swap, a move to a free cell and refused moves, then checks that
// server rows swap in the same way.
TEST_F(soldier_slots, new_records_take_default_cells_and_moves_swap) {
  soldier_equip_info* record = slots().get_equip_info(scene::GAME, 1, true);
  ASSERT_TRUE(record);
  EXPECT_EQ(cells(*record), (std::vector<int32_t>{pos::RIGHT_TOP, pos::RIGHT_MID, pos::RIGHT_BTM}));
  EXPECT_EQ(record->get_inventory_index(0), -1);
  // Slot 1 holds RIGHT_MID, so it takes over slot 0's RIGHT_TOP and no two slots share a cell.
  EXPECT_TRUE(slots().pos_set(scene::GAME, 1, 0, pos::RIGHT_MID, false));
  EXPECT_EQ(cells(*record), (std::vector<int32_t>{pos::RIGHT_MID, pos::RIGHT_TOP, pos::RIGHT_BTM}));
  // LEFT_MID is free, so only slot 0 moves and nothing is swapped.
  EXPECT_TRUE(record->pos_type_set(0, pos::LEFT_MID, false));
  EXPECT_EQ(cells(*record), (std::vector<int32_t>{pos::LEFT_MID, pos::RIGHT_TOP, pos::RIGHT_BTM}));
  EXPECT_FALSE(record->pos_type_set(0, pos::LEFT_MID, false));  // its own cell
  // A record has slots 0 to 2, so slot 3 is refused even though the cell is free.
  EXPECT_FALSE(record->pos_type_set(3, pos::LEFT_TOP, false));

  // A server row for slot 1 on slot 0's cell moves slot 0 to slot 1's cell.
  soldier_equip_info* other = slots().get_equip_info(scene::GAME, 2, true);
  ASSERT_TRUE(slots().load_from_server(scene::GAME, 2, 1, 7, pos::RIGHT_TOP));
  EXPECT_EQ(cells(*other), (std::vector<int32_t>{pos::RIGHT_MID, pos::RIGHT_TOP, pos::RIGHT_BTM}));
  EXPECT_EQ(slots().get_inventory_index(scene::GAME, 2, 1), 7);
  // Both values lie just outside the range of cells, one below it and one above it.
  for (int32_t bad_cell : {-1, 8}) EXPECT_FALSE(slots().load_from_server(scene::GAME, 2, 1, 7, bad_cell));
  // init() adds battle scenes only, so the lobby has no record to write to.
  EXPECT_FALSE(slots().load_from_server(scene::LOBBY, 2, 1, 7, pos::LEFT_TOP));  // not a battle scene
}

// Calls the rule directly with table rows, so ownership, locked slots and notices play no part.
// Hero 3 and soldier kind 8 share the sky position; kind 7 is the special one.
TEST_F(soldier_slots, the_slot_rule_looks_at_position_then_slot_type) {
  const auto hero = ns_unit::hero::local_data::instance().get_data_using_index(0);
  const auto sky_hero = ns_unit::hero::local_data::instance().get_data_using_index(3);
  const auto normal = table().get_data_using_index(0);
  const auto special = table().get_data_using_index(7);
  const auto sky = table().get_data_using_index(8);
  using M = ns_soldier_equip::soldier_equip_mgr;
  struct row {
    const ns_unit::hero::hero_data* hero;
    const ns_unit::soldier::soldier_data* soldier;
    int32_t slot;
    pos::equip_result expected;
  };
  // The sky soldier fails with FAIL_POS in slot 2 as well as in slot 0, which shows that position
  // is judged before the slot type.
  const row rows[] = {
      {hero.get(), normal.get(), 0, pos::SUCC},           {hero.get(), normal.get(), 2, pos::FAIL_SLOT_SPECIAL},
      {hero.get(), special.get(), 2, pos::SUCC},          {hero.get(), special.get(), 1, pos::FAIL_SLOT_NORMAL},
      {hero.get(), sky.get(), 0, pos::FAIL_POS},          {hero.get(), sky.get(), 2, pos::FAIL_POS},
      {sky_hero.get(), sky.get(), 1, pos::SUCC},          {nullptr, normal.get(), 0, pos::FAIL_NOT_EXIST},
      {hero.get(), normal.get(), -1, pos::FAIL_NOT_EXIST},
  };
  for (const row& r : rows) EXPECT_EQ(M::is_enable_equip(r.hero, r.soldier, r.slot), r.expected) << r.slot;
}

// Goes through the refusals of the player's rule one by one, then shows that the opponent's store
// accepts a hero and a soldier nobody owns.
TEST_F(soldier_slots, placing_follows_the_players_rule_with_its_notices) {
  own_hero(0);
  // Star 1 opens only the first slot, which the locked-slot row below relies on.
  own_hero(1, 1);
  own_soldier(0, 0);
  own_soldier(1, 7);
  own_soldier(2, 8);
  struct row {
    int32_t scene, hero, slot, soldier;
    bool placed;
    const char* toast;
  };
  // The rows build on each other and must keep their order: soldier 0 placed with hero 0 in GAME
  // causes both "Already placed." refusals, while the same soldier is still accepted in
  // DUNGEON_BOSS. A null toast means the text is not compared.
  const row rows[] = {
      {scene::GAME, 2, 0, 0, false, "No such hero."},
      {scene::GAME, 1, 1, 0, false, "<none>"},  // slot 1 still locked at star 1
      {scene::GAME, 0, 0, 9, false, "No such soldier."},
      {scene::GAME, 0, 0, 2, false, "Wrong ground."},
      {scene::GAME, 0, 0, 1, false, "Normal slot."},
      {scene::GAME, 0, 2, 0, false, "Special slot."},
      {scene::GAME, 0, 0, 0, true, "Infantry placed."},
      {scene::GAME, 0, 1, 0, false, "Already placed."},  // same hero, same scene
      {scene::GAME, 1, 0, 0, false, "Already placed."},
      {scene::DUNGEON_BOSS, 1, 0, 0, true, "Infantry placed."},
      {scene::GAME, 0, 2, 1, true, nullptr},
  };
  for (const row& r : rows) {
    // Without this, a row that should show nothing could read the toast of the row before.
    clear_toast();
    EXPECT_EQ(slots().equip_set(r.scene, r.hero, r.slot, r.soldier, false, false, true), r.placed)
        << r.hero << " " << r.slot << " " << r.soldier;
    step(2);
    if (r.toast) {
      EXPECT_EQ(toast(), r.toast) << r.hero << " " << r.slot << " " << r.soldier;
    }
  }
  // Soldier 0 now stands in two scenes, and the lookup without a scene returns GAME, the earlier
  // one in the store's list.
  EXPECT_EQ(slots().get_equipped_scene_index(0), scene::GAME);
  EXPECT_EQ(slots().get_hero_index(scene::DUNGEON_BOSS, 0), 1);
  // The opponent's store takes anything.
  EXPECT_TRUE(ns_soldier_equip::soldier_equip_info_mgr_enemy::instance().equip_set(scene::GAME, 2, 0, 5, false, false,
                                                                                 false));
}

// Fills a slot, empties it and empties it again, to show that events follow each successful call
// but a notice needs a soldier to name.
TEST_F(soldier_slots, emptying_reports_the_removed_soldier_and_raises_events) {
  own_hero(0);
  own_soldier(4, 0);
  std::vector<int32_t> selected;
  std::vector<int32_t> refreshed;
  // The handlers write to local vectors by reference, so the connections must not outlive this
  // test.
  auto s1 = ns_unit::soldier::soldier_mgr::instance().event_select.connect(
      [&](int32_t in_index) { selected.push_back(in_index); });
  auto s2 = ns_soldier_equip::soldier_equip_mgr::instance().event_equip_refresh.connect(
      [&](int32_t in_scene, int32_t) { refreshed.push_back(in_scene); });
  ASSERT_TRUE(slots().equip_set(scene::GAME, 0, 0, 4, false, false, true));
  clear_toast();
  ASSERT_TRUE(slots().equip_set(scene::GAME, 0, 0, -1, false, false, true));
  step(2);
  EXPECT_EQ(toast(), "Infantry removed.");
  clear_toast();
  // Emptying an empty slot still succeeds, with index -1 selected and no toast.
  ASSERT_TRUE(slots().equip_set(scene::GAME, 0, 0, -1, false, false, true));
  step(2);
  EXPECT_EQ(toast(), "<none>");
  // First the placed soldier, then the removed one, then -1 because nothing stood in the slot.
  EXPECT_EQ(selected, (std::vector<int32_t>{4, 4, -1}));
  EXPECT_EQ(refreshed, (std::vector<int32_t>{scene::GAME, scene::GAME, scene::GAME}));
}

// Soldier 0 is placed in two scenes to prove that one call clears both. The second half removes a
// soldier and a hero behind the store's back and lets check_exception() catch up.
TEST_F(soldier_slots, removal_everywhere_and_the_login_clean_up) {
  own_hero(0);
  own_hero(1);
  own_soldier(0, 0);
  own_soldier(1, 1);
  ASSERT_TRUE(slots().equip_set(scene::GAME, 0, 0, 0, false, false, false));
  ASSERT_TRUE(slots().equip_set(scene::DUNGEON_BOSS, 1, 1, 0, false, false, false));
  ASSERT_TRUE(slots().equip_set(scene::GAME, 1, 0, 1, false, false, false));
  EXPECT_TRUE(slots().unequip_all(0, false));
  EXPECT_FALSE(slots().is_equipped(0));
  EXPECT_TRUE(slots().unequip_all(5, false));  // true even when placed nowhere
  // The remaining placement belongs to an owned hero and an owned soldier, so nothing changes.
  EXPECT_FALSE(slots().check_exception());

  ASSERT_TRUE(slots().equip_set(scene::GAME, 0, 0, 0, false, false, false));
  // Soldier 1 is still placed with hero 1 in GAME at this point; its slot is emptied only by the
  // clean-up.
  soldiers().remove_item(1, false);
  // Clearing the roster and adding hero 1 again leaves hero 0 as the only placed hero no longer
  // owned.
  heroes().reset();
  own_hero(1);
  EXPECT_TRUE(slots().check_exception());
  EXPECT_FALSE(slots().get_equip_info(scene::GAME, 0, false));         // hero 0 left the roster
  EXPECT_EQ(slots().get_inventory_index(scene::GAME, 1, 0), -1);      // soldier 1 was sold
  EXPECT_TRUE(slots().get_equip_info(scene::DUNGEON_BOSS, 1, false));  // the record stays
}

// The list version filters on the entry itself, the scene version on what the player's store
// holds.
TEST_F(soldier_slots, placement_texts_keep_only_valid_entries) {
  using ns_soldier_equip::soldier_equip_connect_mgr;
  const std::vector<soldier_equip_inven_data> list{{4, 2, 17, pos::RIGHT_BTM}, {5, 1, 3, pos::NONE}};
  EXPECT_EQ(soldier_equip_connect_mgr::instance().make_str_list(&list), "4|2|17|7");
  EXPECT_EQ(soldier_equip_connect_mgr::instance().make_str_list(nullptr), "");
  own_hero(0);
  own_soldier(0, 0);
  own_soldier(1, 7);
  ASSERT_TRUE(slots().equip_set(scene::GAME, 0, 0, 0, false, false, false));
  ASSERT_TRUE(slots().equip_set(scene::GAME, 0, 2, 1, false, false, false));
  // Neither -1 nor 6 is placed, so two entries remain, in list order: soldier 1 before soldier 0.
  const std::vector<int32_t> placed{1, -1, 6, 0};
  // Slot 2 starts on RIGHT_BTM, written as 7, and slot 0 on RIGHT_TOP, written as 2; no cell was
  // set by hand.
  EXPECT_EQ(soldier_equip_connect_mgr::instance().make_str_auto(scene::GAME, &placed), "0|2|1|7,0|0|0|2");
  EXPECT_EQ(soldier_equip_connect_mgr::instance().make_str_auto(scene::DUNGEON_BOSS, &placed), "");
}

}  // namespace
