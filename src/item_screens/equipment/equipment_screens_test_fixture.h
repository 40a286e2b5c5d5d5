/*
 * Prepares the equipment manage popup for tests: SetUp installs the equipment utils, registers the
 * templates and gives the player a hero who carries a cane. Tests then load items, open the popup
 * and read its detail texts through the helpers. TearDown empties what SetUp put into the shared
 * managers.
 */
#pragma once
// The equipment screens' test fixture: the packaged equipment tables, a
// cane hero owned, the devserver on loopback, and the equipment popups'
// templates registered.
#include <gtest/gtest.h>

#include <string>

#include "frame/game_mgr.h"
#include "item_screens/equipment/equipment_manage.h"
#include "item_screens/equipment/equipment_manage_templates.h"
#include "items/equipment_equip_mgr.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "parties/equipment_party_utils.h"
#include "parties/party_popups_test_support.h"

namespace equipment_screens_test {

using namespace party_popup_test;
using ns_equipment::equipment_mgr;
using ns_equipment::manage::equipment_manage;
constexpr int32_t WEAPON = 0;
constexpr int32_t RING_TYPE = 2;
// The packaged rows: 5 a plain sword, 0 a grade A cane, 1 a set ring.
constexpr int32_t SWORD = 5;
constexpr int32_t CANE = 0;
constexpr int32_t RING = 1;

class equipment_manage_popup : public fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    equipment_mgr::instance().set_utils(ns_equipment::make_party_equipment_utils());
    ns_equipment::manage::register_equipment_manage_templates();
    // Tries heroes 0 to 40 and stops at the first with weapon sub type 2; the -1 start value of
    // cane_hero_ means "not found yet".
    for (int32_t h = 0; h < 41 && cane_hero_ < 0; ++h)
      if (equipment_mgr::instance().get_weapon_sub_type(h) == 2) cane_hero_ = h;
    // A failed ASSERT leaves SetUp at once, so own is not called with -1.
    ASSERT_GE(cane_hero_, 0);
    own({cane_hero_});
  }
  void TearDown() override {
    // The managers are singletons that outlive a test, so they are emptied before the base fixture
    // goes down.
    game_mgr::instance().set_common_popup({});
    equipment_mgr::instance().set_utils({});
    fixture::TearDown();
  }
  static void item(int32_t in_inventory_index, int32_t in_row, int32_t in_hidden_base = -1, int32_t in_lv = 0) {
    // The level goes in before the hidden base here, the reverse of this helper's own parameter
    // order.
    ns_equipment::equipment_info_mgr_my::instance().load_from_server(in_inventory_index, in_row, in_lv, 0, false,
                                                                     in_hidden_base, false);
  }
  using fixture::open;
  // The using line above keeps the base's open overloads visible, which this one would hide. The
  // result is null when the popup is not up after the steps.
  equipment_manage* open(int32_t in_tab = equipment_manage::MANAGE) {
    equipment_mgr::instance().show_manage(in_tab);
    step(60);
    return dynamic_cast<equipment_manage*>(mgr().get_item(index::EQUIPMENT_MANAGE));
  }
  static void choose(int32_t in_hero, int32_t in_type, int32_t in_inventory_index) {
    ns_equipment_equip::equipment_equip_mgr::instance().dispatch_equip_item_refresh(S::GAME, in_hero, in_type,
                                                                                    in_inventory_index);
  }
  // Ends in a slash, so a child's name can be appended directly.
  static constexpr const char* DETAIL = "contents/manage/detail/contents/";
  std::string detail_text(const equipment_manage* in_popup, const std::string& in_child) const {
    return text_at(in_popup, DETAIL + in_child);
  }
  bool detail_shown(const equipment_manage* in_popup, const std::string& in_child) const {
    return active(in_popup, DETAIL + in_child);
  }

  int32_t cane_hero_ = -1;
};

}  // namespace equipment_screens_test
