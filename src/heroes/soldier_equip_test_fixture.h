/*
 * Builds the tables, language texts, scene manager and empty stores that the slot tests run on,
 * and offers helpers to own heroes and soldiers and to read the toast. SetUp() loads the language
 * before the tables and creates the scene manager before it empties the stores, and both orders
 * matter. The stores are singletons shared by all tests, so they are emptied before and after each
 * one.
 */
#pragma once
// Tests only: the small soldier table plus a sky soldier (kind 8), a hero
// table (heroes 0..3, hero 3 flies; the others share the soldiers' unset position), a scene manager in the stage scene,
// empty soldier and slot stores, and the toast's text.
#include <string>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_local_data.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_test_fixture.h"

namespace soldier_equip_test {

using scene = ns_scene::scene_enum;
using pos = ns_soldier_equip::soldier_equip_enum;

class fixture : public soldier_test::fixture {
 protected:
  void SetUp() override {
    soldier_test::fixture::SetUp();
    std::string heroes;
    // Only hero 3 gets a "p_t" field, which sets its position apart from heroes 0 to 2.
    for (int i = 0; i <= 3; ++i)
      heroes += (i ? "," : "") + std::string(R"({"i":)") + std::to_string(i) + R"(,"n":"HERO_NAME_)" +
                std::to_string(i) + R"(","b_h":300)" + (i == 3 ? R"(,"p_t":1)" : "") + "}";
    content_.write("data/hero", R"({"infos":[)" + heroes + "]}");
    content_.write("lang/lang_eng", R"({"infos":[{"i":"SOLDIER_NAME_0","s":"Infantry"},)"
                                    R"({"i":"DEPLOY_NOTICE","s":"{0} placed."},)"
                                    R"({"i":"UNEQUIP_NOTICE","s":"{0} removed."},)"
                                    R"({"i":"HERO_NOT_EXIST","s":"No such hero."},)"
                                    R"({"i":"SOLDIER_NOT_EXIST","s":"No such soldier."},)"
                                    R"({"i":"SOLDIER_ALREADY_EQUIPPED","s":"Already placed."},)"
                                    R"({"i":"SOLDIER_EQUIP_FAIL_POS","s":"Wrong ground."},)"
                                    R"({"i":"SOLDIER_EQUIP_FAIL_SLOT_SPECIAL","s":"Special slot."},)"
                                    R"({"i":"SOLDIER_EQUIP_FAIL_SLOT_NORMAL","s":"Normal slot."}]})");
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    // Names are read from the language at load.
    std::string text = soldier_test::soldier_table_text();
    // The last two characters close the array and the object, so inserting before them appends
    // kind 8 as the last row.
    text.insert(text.size() - 2, R"(,{"i":8,"n":"SOLDIER_NAME_8","b_h":100,"p_t":1,"t":0,"s_t":0,"j_p_i":-1})");
    // The base fixture has already filled the table, so it is emptied before the longer text is
    // loaded.
    table().dispose();
    content_.write("data/soldier", text);
    ASSERT_EQ(table().load_data(), 1);
    ASSERT_EQ(ns_unit::hero::local_data::instance().load_data(), 1);
    // Must come before reset_stores(): init() asks the scene manager for the battle scenes and
    // would otherwise leave the slot stores without any.
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    ns_scene::scene_mgr::instance()->reset_scene(scene::GAME);
    reset_stores();
  }
  // Undoes this class's part first and leaves the base fixture's tear-down for last.
  void TearDown() override {
    reset_stores();
    ns_unit::hero::local_data::instance().dispose();
    soldier_test::fixture::TearDown();
  }
  static void reset_stores() {
    heroes().reset();
    ns_unit::hero::hero_info_mgr_enemy::instance().reset();
    soldiers().reset();
    // init() empties the records without the save that reset() would add.
    slots().init();
    ns_soldier_equip::soldier_equip_info_mgr_enemy::instance().init();
  }
  static ns_unit::hero::hero_info_mgr_my& heroes() { return ns_unit::hero::hero_info_mgr_my::instance(); }
  static ns_unit::soldier::soldier_info_mgr_my& soldiers() { return ns_unit::soldier::soldier_info_mgr_my::instance(); }
  static ns_soldier_equip::soldier_equip_info_mgr& slots() {
    return ns_soldier_equip::soldier_equip_info_mgr_my::instance();
  }
  // Star 5 opens all three slots; star 1 only the first.
  static void own_hero(int in_hero, int in_star = 5) {
    ASSERT_TRUE(heroes().load_from_server(static_cast<ns_unit::hero::hero_enum::index>(in_hero), 0, in_star, 0, 0, 0,
                                          0, 0, false));
  }
  // Index and kind are independent: own_soldier(4, 0) puts a soldier of kind 0 at inventory index
  // 4. The ASSERT macro returns without a value, so helpers that use it must be void.
  static void own_soldier(int in_inventory_index, int in_kind) {
    ASSERT_TRUE(soldiers().load_from_server(in_inventory_index, kind(in_kind), 0, 0, false, 0, 0, 0, 0, 0, 0, 0, 0,
                                            0, 0, 0));
  }
  // A hidden popup counts as no toast, so a text left over in it is not reported.
  static std::string toast() {
    ns_popup::popup* p = ns_popup::popup_mgr::instance().get_item(popup_test::index::NOTICE);
    if (!p || !ns_popup::popup_mgr::instance().is_show(popup_test::index::NOTICE)) return "<none>";
    return p->owner()->find_child("txt")->get_component<engine::text>()->get_text();
  }
  void clear_toast() {
    ns_popup::popup_mgr::instance().hide(popup_test::index::NOTICE, false);
    step(2);
  }
};

}  // namespace soldier_equip_test
