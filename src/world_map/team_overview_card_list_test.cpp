/*
 * Checks the overview's card row against the player's equipped decks: which card lands in which
 * slot, when a slot shows its back, and when the row rereads the deck. Each test equips cards
 * through the deck manager, calls refresh and reads the items back by position. The fixture builds
 * a fresh row for each test.
 */
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "items/card_equip_mgr.h"
#include "items/card_test_support.h"
#include "world_map/stage_select_templates.h"
#include "world_map/team_overview_card_list.h"

namespace map::stage_select::stage::mid {
namespace {

using S = ns_scene::scene_enum;

// A face widget that draws every card and counts what it drew.
class test_face : public card_face {
 public:
  bool show_front(const ns_card::card_info&) override {
    ++drawn;
    return true;
  }
  int drawn = 0;
};

class card_row : public card_test::card_fixture {
 protected:
  void SetUp() override {
    card_fixture::SetUp();
    register_stage_select_templates();
    auto* row = engine::create_object("card")->add_component<card_list>();
    row->set_prefab_item(std::string(card_list::PREFAB_ITEM));
    row_ = row;
  }
  void TearDown() override {
    // A test may have registered a lambda that holds its own local face by reference. That face is
    // gone once the test body ends, so the registration must not outlive it.
    register_card_face(nullptr);
    card_fixture::TearDown();
  }
  card_list* row() const { return row_.get(); }

  engine::ref<card_list> row_;
};

TEST_F(card_row, shows_backs_until_a_face_widget_is_registered) {
  const int32_t normal = add(0), monster = add(3);
  // Slots 0 and 4 are filled and 1 to 3 left empty, so a row that packed its cards together would
  // fail the position checks below.
  decks().equip_set(S::GAME, 0, 0, normal, false, false);
  decks().equip_set(S::GAME, 0, 4, monster, false, false);
  ASSERT_TRUE(row()->refresh(S::GAME, -1));
  ASSERT_EQ(row()->item_count(), 5u);
  for (int32_t i = 0; i < 5; ++i) EXPECT_TRUE(row()->get_item(i)->is_back_shown()) << i;
  EXPECT_EQ(row()->get_item(0)->card_info()->inventory_index(), normal);
  EXPECT_EQ(row()->get_item(1)->card_info(), nullptr);
  EXPECT_EQ(row()->get_item(4)->card_info()->inventory_index(), monster);

  test_face face;
  register_card_face([&face](engine::game_object&) { return &face; });
  ASSERT_TRUE(row()->refresh(S::GAME, -1));
  EXPECT_EQ(face.drawn, 2);
  EXPECT_FALSE(row()->get_item(0)->is_back_shown());
  EXPECT_TRUE(row()->get_item(1)->is_back_shown());  // an empty slot keeps its back
  EXPECT_FALSE(row()->get_item(4)->is_back_shown());
}

TEST_F(card_row, reads_the_current_set_and_follows_deck_changes) {
  const int32_t card = add(0);
  decks().set_current_set_index(S::GAME, 2, false);
  decks().equip_set(S::GAME, 2, 1, card, false, false);
  // Index -1 resolves to the scene's current set, here 2, where the card was put.
  ASSERT_TRUE(row()->refresh(S::GAME, -1));
  EXPECT_EQ(row()->get_item(1)->card_info()->inventory_index(), card);
  // Card -1 empties the slot in the deck, but the row keeps showing the old card until a remake
  // notice for its own scene arrives.
  decks().equip_set(S::GAME, 2, 1, -1, false, false);
  ns_card_equip::card_equip_mgr::instance().dispatch_my_team_remake(S::DUNGEON_BOSS);  // another scene
  EXPECT_NE(row()->get_item(1)->card_info(), nullptr);
  ns_card_equip::card_equip_mgr::instance().dispatch_my_team_remake(S::GAME);
  EXPECT_EQ(row()->get_item(1)->card_info(), nullptr);
}

TEST_F(card_row, the_arena_without_a_set_shows_set_zero) {
  const int32_t card = add(0);
  decks().equip_set(S::PVP_BASIC, 0, 0, card, false, false);
  ASSERT_TRUE(row()->refresh(S::PVP_BASIC, -1));
  EXPECT_EQ(row()->set_index(), 0);
  EXPECT_EQ(row()->get_item(0)->card_info()->inventory_index(), card);
  // A refused refresh also empties the row, so the arena's card does not stay behind.
  EXPECT_FALSE(row()->refresh(S::GAME, 7));  // no such set
  EXPECT_EQ(row()->item_count(), 0u);
}

}  // namespace
}  // namespace map::stage_select::stage::mid
