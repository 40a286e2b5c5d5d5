// The soldier replace popup over the packaged tables and the devserver on
// loopback: what it offers for an empty, a filled and the special slot, a
// placement, and a refused placement after a move.
#include <gtest/gtest.h>

#include "hero_screens/hero_manage/hero_manage_test_fixture.h"
#include "hero_screens/soldier/soldier_replace.h"
#include "heroes/soldier_equip_info.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"

namespace {

using namespace hero_manage_test;
namespace sr = ns_soldier_ui::soldier_replace;
using pos = ns_soldier_equip::soldier_equip_enum::pos_type;
// Owned from SetUp() on and the hero that open_replace() asks for, so the tests read its slots.
constexpr int32_t HERO = 3;  // the packaged hero whose position type the first soldier kinds share
// Owned as well; in the deploy test it holds soldiers, so that some of the stock is already
// placed.
constexpr int32_t OTHER = 4;

// Gives the tests two owned heroes and three soldiers of one kind, and opens the popup on a chosen
// slot of HERO.
class soldier_replace_popup : public fixture {
 protected:
  // The soldiers get inventory indexes 0, 1 and 2, and the tests below name them by these numbers.
  // All three share one kind, so rows differ by where a soldier stands and not by whether the slot
  // takes it.
  void SetUp() override {
    fixture::SetUp();
    own({HERO, OTHER});
    kind_ = soldier_for(HERO, 0);
    // A negative kind ends SetUp() here, before any soldier is made from it.
    ASSERT_GE(kind_, 0);
    for (int32_t i = 0; i < 3; ++i) own_soldier(i, kind_);
  }
  // The five objects go in the order set_info() takes them: scene, hero, slot, position, tab. A
  // position of -1 keeps the one the slot has.
  sr::soldier_replace* open_replace(int32_t in_slot, int32_t in_pos, int32_t in_tab) {
    return open<sr::soldier_replace>(idx::SOLDIER_REPLACE, {SCENE, HERO, in_slot, in_pos, in_tab});
  }
  static sr::replace::list* rows(const sr::soldier_replace* in_popup) {
    return part<sr::replace::list>(in_popup, "contents/replace/list");
  }
  static ns_soldier_equip::soldier_equip_info_mgr_my& slots() {
    return ns_soldier_equip::soldier_equip_info_mgr_my::instance();
  }
  int32_t kind_ = -1;
};

TEST_F(soldier_replace_popup, an_empty_slot_offers_the_free_soldiers_to_deploy_and_the_normal_shop) {
  // Soldier 0 stands with another hero in this scene, soldier 1 only in another scene.
  slots().load_from_server(SCENE, OTHER, 0, 0, pos::RIGHT_TOP);
  // Being placed counts per scene: this soldier is taken in PVP_BASIC but still free in SCENE, so
  // it must stay in the list.
  slots().load_from_server(S::PVP_BASIC, OTHER, 0, 1, pos::RIGHT_TOP);
  // Four objects are one too few for set_info(), and the next call has all five but a negative
  // slot; neither may give a popup.
  EXPECT_EQ(open<sr::soldier_replace>(idx::SOLDIER_REPLACE, {SCENE, HERO, 0, -1}), nullptr);
  EXPECT_EQ(open_replace(-1, -1, sr::soldier_replace::REPLACE), nullptr);
  sr::soldier_replace* popup = open_replace(0, -1, sr::soldier_replace::REPLACE);
  ASSERT_NE(popup, nullptr);
  // The tab caption follows the slot's state: deploy while it is empty, replace once a soldier
  // stands in it.
  EXPECT_EQ(popup->parts().str_tab(sr::soldier_replace::REPLACE), text_of("SOLDIER_DEPLOY"));
  EXPECT_TRUE(active(popup, "contents/tab/item_shop_normal"));
  EXPECT_FALSE(active(popup, "contents/tab/item_shop_special"));
  auto* list = rows(popup);
  // Three soldiers are owned and soldier 0 stands in this scene, which leaves 1 and 2. An empty
  // slot adds no row for taking a soldier off.
  ASSERT_EQ(list->data_count(), 2);
  EXPECT_EQ(list->GetDataType(0)->inventory_index(), 1);
  EXPECT_EQ(list->GetDataType(1)->inventory_index(), 2);
  auto* row = list->GetItemType(0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->str_btn_replace(), text_of("DEPLOY2"));
  EXPECT_FALSE(row->txt_equipped()->owner()->active_self());

  row->btn_replace()->click();
  step(30);
  // A placement that succeeds closes the popup; the refused one in the last test leaves it open.
  EXPECT_FALSE(is_shown(idx::SOLDIER_REPLACE));
  EXPECT_EQ(slots().get_inventory_index(SCENE, HERO, 0), 1);
  drain();
  // With position -1 there is no move to make, so the click must lead to exactly one set request.
  ASSERT_EQ(sent("soldier_equip_set_req").size(), 1u);
  EXPECT_EQ(value(sent("soldier_equip_set_req")[0], "slot"), "0");
}

TEST_F(soldier_replace_popup, a_shop_rows_info_button_opens_its_kinds_overview) {
  sr::soldier_replace* popup = open_replace(0, -1, sr::soldier_replace::SHOP_NORMAL);
  ASSERT_NE(popup, nullptr);
  auto* shop = part<sr::shop::list>(popup, "contents/shop_normal/list");
  ASSERT_NE(shop, nullptr);
  auto* row = shop->GetItemType(0);
  ASSERT_NE(row, nullptr);
  auto* info = row->owner()->find_child("btn_info");
  ASSERT_NE(info, nullptr);
  info->get_component<engine::button>()->click();
  step(5);
  // Either overview popup passes, so the test does not depend on which of the two the first kind
  // in the shop leads to.
  EXPECT_TRUE(is_shown(idx::SOLDIER_OVERVIEW_RANGE) || is_shown(idx::SOLDIER_OVERVIEW));
}

TEST_F(soldier_replace_popup, a_filled_slot_lists_its_soldier_first_to_take_off_and_slot_2_opens_the_special_shop) {
  // Soldier 2 comes last in store order, so finding it in row 0 shows that the slot's own soldier
  // is put ahead of that order.
  slots().load_from_server(SCENE, HERO, 0, 2, pos::RIGHT_TOP);
  sr::soldier_replace* popup = open_replace(0, -1, sr::soldier_replace::REPLACE);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->parts().str_tab(sr::soldier_replace::REPLACE), text_of("SOLDIER_REPLACE"));
  auto* first = rows(popup)->GetItemType(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->inventory_index(), 2);
  EXPECT_EQ(first->str_btn_replace(), text_of("UNEQUIP2"));
  EXPECT_TRUE(first->txt_equipped()->owner()->active_self());
  // The rows after the first are free soldiers; as the slot is filled, their button offers to
  // replace rather than to deploy.
  EXPECT_EQ(rows(popup)->GetItemType(1)->str_btn_replace(), text_of("REPLACE2"));
  // The first popup is hidden before the same popup is opened for another slot.
  popup->hide(false);
  step(2);

  popup = open_replace(2, -1, sr::soldier_replace::SHOP_SPECIAL);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->current_type(), sr::soldier_replace::SHOP_SPECIAL);
  EXPECT_FALSE(active(popup, "contents/tab/item_shop_normal"));
  EXPECT_TRUE(active(popup, "contents/tab/item_shop_special"));
  // Slot 2 takes no normal soldier and its shop only special kinds the player lacks.
  EXPECT_EQ(rows(popup)->data_count(), 0);
  auto* shop = part<sr::shop::list>(popup, "contents/shop_special/list");
  for (int i = 0; i < shop->data_count(); ++i)
    EXPECT_EQ(ns_unit::soldier::soldier_mgr::instance().get_data(shop->GetDataType(i)->soldier_index())->type(),
              ns_unit::soldier::soldier_enum::SPECIAL);
}

TEST_F(soldier_replace_popup, a_refused_placement_after_a_move_keeps_the_move_and_the_popup) {
  // A one-star hero's slot 1 is locked: the store refuses the soldier after the move.
  sr::soldier_replace* popup = open_replace(1, pos::LEFT_TOP, sr::soldier_replace::REPLACE);
  ASSERT_NE(popup, nullptr);
  auto* row = rows(popup)->GetItemType(0);
  ASSERT_NE(row, nullptr);
  // One click asks for two things here, since the popup was opened with a position: first the move
  // to LEFT_TOP, then the placement in slot 1.
  row->btn_replace()->click();
  step(30);
  EXPECT_TRUE(is_shown(idx::SOLDIER_REPLACE));
  // The move is not rolled back when the placement after it is refused.
  EXPECT_EQ(slots().get_equip_info(SCENE, HERO, false)->get_pos_type(1), pos::LEFT_TOP);
  // An index of -1 means that no soldier stands in the slot.
  EXPECT_EQ(slots().get_inventory_index(SCENE, HERO, 1), -1);
}

}  // namespace
