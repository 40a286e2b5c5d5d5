// The unsuitable-weapon and auto-equip popups in the popup system over the
// packaged tables and the devserver on loopback.
#include <gtest/gtest.h>

#include "hero_screens/hero_screen_texts.h"
#include "item_screens/equipment/equipment_equip_confirms.h"
#include "item_screens/equipment/equipment_screens_test_fixture.h"
#include "items/equipment_equip_info_mgr.h"
#include "ui/check_box.h"
#include "ui/popup_mgr.h"

namespace {

using namespace equipment_screens_test;
using ns_equipment::equipment_equip_auto_confirm;
using ns_equipment::equipment_equip_confirm;

class equipment_equip_popups : public equipment_manage_popup {
 protected:
  // The hero wearing the item in the GAME scene, or -1 when nobody does.
  static int32_t wearer(int32_t in_inventory_index) {
    return ns_equipment_equip::equipment_equip_info_mgr_my::instance().get_hero_index(S::GAME, in_inventory_index);
  }
  template <class P>
  P* shown(ns_popup::popup_enum::index in_index) {
    // Time passes first so that an opening or closing can finish. A closed popup may still be
    // found by its index, hence the test for an active owner.
    step(60);
    auto* popup = dynamic_cast<P*>(mgr().get_item(in_index));
    return popup && popup->owner()->active_self() ? popup : nullptr;
  }
};

TEST_F(equipment_equip_popups, an_unsuitable_weapon_asks_with_its_kind_and_both_penalties_then_goes_on) {
  item(50, SWORD);
  item(51, RING);
  item(52, CANE, 0);  // unidentified
  equipment_mgr::instance().equip_set_after_check(WEAPON, cane_hero_, 50, S::GAME);
  auto* popup = shown<equipment_equip_confirm>(index::EQUIPMENT_EQUIP_CONFIRM);
  ASSERT_NE(popup, nullptr);
  // Asking alone must not put the weapon on.
  EXPECT_EQ(wearer(50), -1);
  // The figures are the penalties 0.3 and 0.35 as percentages.
  EXPECT_EQ(text_at(popup, "txt_desc"), ns_hero_ui::str_fill(text_of("EQUIP_IMPROPER_TYPE_CONFIRM"),
                                                             {text_of("EQUIP_IMPROPER_TYPE_SWORD"), "30", "35"}));
  // In turn a ring, an unidentified cane and an index nobody holds. Refusal must also leave the
  // popup's stored values alone, or the click below would no longer equip item 50.
  for (int32_t refused : {51, 52, 99})
    EXPECT_FALSE(popup->set_info(std::make_shared<std::vector<std::any>>(
        std::vector<std::any>{RING_TYPE, cane_hero_, refused, static_cast<int32_t>(S::GAME)})))
        << refused;

  popup->onEquipClick();
  EXPECT_EQ(wearer(50), cane_hero_);
  EXPECT_EQ(shown<equipment_equip_confirm>(index::EQUIPMENT_EQUIP_CONFIRM), nullptr);
}

TEST_F(equipment_equip_popups, auto_equip_starts_with_empty_slots_only_and_reports_nothing_to_wear) {
  equipment_mgr::instance().show_equip_auto_confirm(S::GAME, cane_hero_);
  auto* popup = shown<equipment_equip_auto_confirm>(index::EQUIPMENT_EQUIP_AUTO_CONFIRM);
  ASSERT_NE(popup, nullptr);
  // A fresh popup leaves unsuitable kinds out and touches empty slots only.
  EXPECT_FALSE(part<check_box>(popup, "check_improper")->select());
  EXPECT_TRUE(part<check_box>(popup, "check_empty")->select());
  EXPECT_FALSE(popup->set_info(std::make_shared<std::vector<std::any>>(
      std::vector<std::any>{static_cast<int32_t>(S::GAME), cane_hero_ + 1})));  // a hero not owned

  popup->onEquipClick();  // nothing owned to put on
  step(3);
  EXPECT_EQ(toast(), text_of("EQUIP_FAIL_EMPTY"));
  // It closes even though nothing was put on.
  EXPECT_EQ(shown<equipment_equip_auto_confirm>(index::EQUIPMENT_EQUIP_AUTO_CONFIRM), nullptr);

  // A cane suits this hero, so the default boxes are enough to get it worn.
  item(53, CANE);
  equipment_mgr::instance().show_equip_auto_confirm(S::GAME, cane_hero_);
  // Fetched again because the earlier popup was closed.
  popup = shown<equipment_equip_auto_confirm>(index::EQUIPMENT_EQUIP_AUTO_CONFIRM);
  ASSERT_NE(popup, nullptr);
  popup->onEquipClick();
  EXPECT_EQ(wearer(53), cane_hero_);
}

}  // namespace
