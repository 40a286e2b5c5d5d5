// The hero chooser of one owned item over the packaged tables, with the hero
// stat pipeline reading the wear store as the composed client does.
#include <gtest/gtest.h>

#include <cmath>

#include "abilities/stat_item.h"
#include "hero_screens/hero_screen_texts.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_links.h"
#include "heroes/hero_mgr.h"
#include "heroes/hero_stat_links.h"
#include "heroes/hero_stat_util.h"
#include "item_screens/equipment/equip_stat_preview.h"
#include "item_screens/equipment/equipment_equip.h"
#include "item_screens/equipment/equipment_screens_test_fixture.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info_mgr.h"
#include "ui/check_box.h"

namespace {

using namespace equipment_screens_test;
using ns_equipment::equipment_equip::equipment_equip;
using row_item = ns_equipment::equipment_equip::item;
using ns_equipment::equipment_equip::stat_list;
using team_type = ns_team::team_enum::team_type;

// The writable wear store: the tests put items on heroes here directly, without going through the
// chooser.
ns_equipment_equip::equipment_equip_info_mgr_my& wear() {
  return ns_equipment_equip::equipment_equip_info_mgr_my::instance();
}

// Adds two owned heroes beside cane_hero_ and connects the stat links, so that the chooser has
// both wearers and candidates and can work out stat changes.
class equipment_equip_popup : public equipment_manage_popup {
 protected:
  void SetUp() override {
    equipment_manage_popup::SetUp();
    ns_unit::hero::hero_links::instance().refresh_stat = [](const ns_unit::hero::hero_stat_request& in_request) {
      // The stat rules answer with a number while the link wants a bool; only 1 counts as success.
      return ns_unit::hero::hero_stat_rules().refresh_stat(in_request) == 1;
    };
    // Joins the stats of all worn items of one hero in one scene into a flat list. A hero without
    // a wear record gives no value at all, while a record whose items yield no stats gives an
    // empty list, and the caller can tell the two apart.
    ns_unit::hero::hero_stat_links::instance().worn_stats = [](team_type in_team, int32_t in_scene, int32_t in_hero) {
      const auto* record = wear().get_equip_info(in_scene, in_hero, false);
      std::optional<std::vector<ns_unit::stat_data>> stats;
      if (!record) return stats;
      stats.emplace();
      for (const int32_t type : record->index_list())
        if (const auto each = equipment_mgr::instance().stat_include_reinforcement_list(
                in_team, record->get_inventory_index(type), in_hero))
          stats->insert(stats->end(), each->begin(), each->end());
      return stats;
    };
    // Picks the two lowest indices that are not the cane hero: 0 and 1 as a rule, but 0 and 2 if
    // the cane hero is 1.
    for (int32_t h = 0; h < 41 && others_.size() < 2; ++h)
      if (h != cane_hero_) others_.push_back(h);
    own({others_[0], others_[1]});
  }
  void TearDown() override {
    // The links live in singletons that outlast the test, so they are put back here; otherwise the
    // next test would run with these lambdas.
    ns_unit::hero::hero_stat_links::instance().reset_to_defaults();
    ns_unit::hero::hero_links::instance().refresh_stat = {};
    equipment_manage_popup::TearDown();
  }
  // Opens the chooser for the GAME scene through the manager and steps on before looking. Null
  // means that the popup is of another class, absent or not shown, so each test asserts on the
  // result first.
  equipment_equip* chooser(int32_t in_inventory_index) {
    equipment_mgr::instance().show_equip(S::GAME, in_inventory_index);
    step(60);
    auto* popup = dynamic_cast<equipment_equip*>(mgr().get_item(index::EQUIPMENT_EQUIP));
    return popup && is_shown(index::EQUIPMENT_EQUIP) ? popup : nullptr;
  }
  // Reads the heroes in list order from the data and not from the row objects.
  static std::vector<int32_t> heroes(const equipment_equip& in_popup) {
    std::vector<int32_t> out;
    for (int i = 0; i < in_popup.get_list()->data_count(); ++i)
      out.push_back(in_popup.get_list()->GetDataType(i)->hero_index());
    return out;
  }
  // Finds the hero's position in the data and returns the row object at that position. Null means
  // the hero is not offered, or has no row object there.
  static row_item* row(const equipment_equip& in_popup, int32_t in_hero) {
    for (int i = 0; i < in_popup.get_list()->data_count(); ++i)
      if (in_popup.get_list()->GetDataType(i)->hero_index() == in_hero) return in_popup.get_list()->GetItemType(i);
    return nullptr;
  }
  static std::string row_text(row_item* in_row, const char* in_child) {
    const auto* txt = in_row->owner()->find_child(in_child)->get_component<engine::text>();
    return txt->get_text();
  }
  static std::shared_ptr<ns_unit::hero::hero_info> hero(int32_t in_index) {
    return ns_unit::hero::hero_info_mgr_my::instance().get_item(static_cast<ns_unit::hero::hero_enum::index>(in_index));
  }
  std::vector<int32_t> others_;
};

// Three heroes are owned. others_[0] wears ring 60 itself and is left out for good; others_[1]
// wears ring 61, so the slot is filled. At first that leaves only the cane hero.
TEST_F(equipment_equip_popup, rows_leave_out_the_wearer_and_with_empty_only_the_filled_slots) {
  item(60, RING);
  item(61, RING);
  wear().load_from_server(S::GAME, others_[0], RING_TYPE, 60);
  wear().load_from_server(S::GAME, others_[1], RING_TYPE, 61);
  equipment_equip* popup = chooser(60);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(heroes(*popup), std::vector<int32_t>{cane_hero_});
  EXPECT_NE(text_at(popup, "setting_scene").find(ns_scene::scene_mgr::instance()->str_name(S::GAME)), std::string::npos);

  // The filter for empty slots is on when the chooser opens, and this click turns it off.
  // others_[1] joins the cane hero, which makes two rows.
  popup->owner()->find_child("check_empty")->get_component<check_box>()->onClick();
  const std::vector<int32_t> all = heroes(*popup);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(std::count(all.begin(), all.end(), others_[0]), 0);  // the wearer, never offered
  row_item* filled = row(*popup, others_[1]);
  ASSERT_NE(filled, nullptr);
  const std::string name = ns_unit::hero::hero_mgr::instance().str_name(others_[1]);
  const std::string ring = ns_equipment::equipment_info_mgr_my::instance().get_info_using_inventory_index(61)->name();
  // The expected text is built from the inside out: the worn ring's name goes into the EQUIP_ING
  // text, and that goes in brackets after the hero's name.
  EXPECT_EQ(row_text(filled, "txt_info"),
            ns_hero_ui::str_fill("{0}({1})", {name, ns_hero_ui::str_fill(text_of("EQUIP_ING"), {ring})}));
  // The info button belongs to an item already in the slot, so the cane hero's row, with no ring,
  // does not show it.
  EXPECT_TRUE(filled->owner()->find_child("btn_info")->active_self());
  EXPECT_FALSE(row(*popup, cane_hero_)->owner()->find_child("btn_info")->active_self());
}

TEST_F(equipment_equip_popup, stat_rows_show_changes_of_at_least_a_tenth_and_leave_the_wear_as_it_was) {
  const ns_unit::stat_data attack(ns_unit::stat_enum::ATTACK, 12.0f);
  const ns_unit::stat_data speed(ns_unit::stat_enum::MOVE_SPEED, 0.05f);  // below a tenth: no row
  // Two swords with equal stats: 51 is worn by others_[0] and 50 is the one on offer. For
  // others_[0] a swap sets 12 attack against 12, while others_[1] starts with an empty weapon slot
  // and so sees a change.
  for (int32_t sword : {50, 51}) {
    item(sword, SWORD);
    ns_equipment::equipment_info_mgr_my::instance().load_stat_from_server(sword, &attack);
    ns_equipment::equipment_info_mgr_my::instance().load_stat_from_server(sword, &speed);
  }
  wear().load_from_server(S::GAME, others_[0], WEAPON, 51);
  const auto sword = ns_equipment::equipment_info_mgr_my::instance().get_info_using_inventory_index(50);
  const auto changes = ns_equipment::equipment_equip::equip_stat_changes(S::GAME, *sword, *hero(others_[1]));
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.front().stat, ns_unit::stat_enum::ATTACK);
  for (const auto& change : changes) {
    // The absolute value is tested because a change may also be a loss.
    EXPECT_GE(std::fabs(change.diff), 0.1f) << change.stat;
    EXPECT_NE(change.stat, ns_unit::stat_enum::MOVE_SPEED);
  }
  // The same sword again changes nothing: no rows.
  EXPECT_TRUE(ns_equipment::equipment_equip::equip_stat_changes(S::GAME, *sword, *hero(others_[0])).empty());
  // Working out the changes must not leave the offered sword in the wear store: others_[0] still
  // has 51, and the empty slot still answers -1.
  EXPECT_EQ(wear().get_inventory_index(S::GAME, others_[0], WEAPON), 51);
  EXPECT_EQ(wear().get_inventory_index(S::GAME, others_[1], WEAPON), -1);

  equipment_equip* popup = chooser(50);
  ASSERT_NE(popup, nullptr);
  // others_[0] has a filled weapon slot, so without this click there would be no row for that hero
  // and row() would return null below.
  popup->owner()->find_child("check_empty")->get_component<check_box>()->onClick();
  const auto stat_rows = [&](int32_t in_hero) {
    return row(*popup, in_hero)->owner()->find_child("stat")->template get_component<stat_list>()->row_count();
  };
  // The rows on screen must agree with the direct calls above: as many as there are changes for
  // others_[1], and none for others_[0].
  EXPECT_EQ(stat_rows(others_[1]), changes.size());
  EXPECT_EQ(stat_rows(others_[0]), 0u);
}

TEST_F(equipment_equip_popup, choosing_closes_the_chooser_when_the_item_went_on_or_a_confirmation_opened) {
  item(60, RING);
  item(50, SWORD);
  equipment_equip* popup = chooser(60);
  ASSERT_NE(popup, nullptr);
  // A ring goes on this hero without a question, so the wear has changed and the chooser is closed
  // after the steps.
  row(*popup, cane_hero_)->onEquipClick();
  step(60);
  EXPECT_EQ(wear().get_hero_index(S::GAME, 60), cane_hero_);
  EXPECT_FALSE(is_shown(index::EQUIPMENT_EQUIP));

  popup = chooser(50);  // a sword for the cane hero asks first
  ASSERT_NE(popup, nullptr);
  row(*popup, cane_hero_)->onEquipClick();
  step(60);
  EXPECT_TRUE(is_shown(index::EQUIPMENT_EQUIP_CONFIRM));
  EXPECT_FALSE(is_shown(index::EQUIPMENT_EQUIP));
  // The chooser gives way to the question, but nothing is worn while that question is still open.
  EXPECT_EQ(wear().get_hero_index(S::GAME, 50), -1);
}

TEST_F(equipment_equip_popup, refuses_a_scene_of_minus_one_and_an_item_not_held) {
  item(60, RING);
  equipment_equip* popup = chooser(60);
  ASSERT_NE(popup, nullptr);
  // The three pairs fail for different reasons: a held item with scene -1, an index 99 that was
  // never loaded, and a negative index. The chooser is opened with a valid pair first, so the
  // refusals come from set_info on a working popup.
  for (const auto& [scene, inventory] : {std::pair{-1, 60}, std::pair{0, 99}, std::pair{0, -1}})
    EXPECT_FALSE(popup->set_info(std::make_shared<std::vector<std::any>>(std::vector<std::any>{scene, inventory})))
        << scene << " " << inventory;
}

}  // namespace
