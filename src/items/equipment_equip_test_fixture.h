/*
 * Writes small content files, loads the tables from them and puts a recording buff helper into the
 * equipment manager, so wear tests run on known data. The stores and tables are shared by the
 * whole process, so SetUp and TearDown both empty the wear stores to keep tests apart. Tests reach
 * the two sides through wear and enemy, and give them items with own.
 */
#pragma once
// Tests only: the small equipment catalogue plus a hero table (heroes 0..5,
// hero 4 of type 1; catalogue item 10 is a sword type 1 may not use), a scene
// manager in the stage scene, empty wear stores, and a buff helper that
// counts the rebuilds it is asked for.
#include <memory>
#include <vector>

#include "engine/game_object.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "heroes/hero_local_data.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_test_fixture.h"

namespace wear_test {

// Records the scene of each rebuild and computes nothing. It writes through a pointer into the
// fixture's list, so it must be gone before the fixture is.
class counting_buff final : public ns_equipment::util_buff {
 public:
  explicit counting_buff(std::vector<int32_t>* io_scenes) : scenes_(io_scenes) {}
  int refresh_global_buff(int32_t in_scene, int32_t, bool, bool, bool) override {
    scenes_->push_back(in_scene);
    return 1;
  }

 private:
  std::vector<int32_t>* scenes_;
};

class fixture : public equipment_test::fixture {
 protected:
  void SetUp() override {
    // The base goes first; the files written below then replace the content it set up under the
    // same paths.
    equipment_test::fixture::SetUp();
    std::string heroes;
    for (int i = 0; i <= 5; ++i)
      heroes += (i ? "," : "") + std::string(R"({"i":)") + std::to_string(i) + R"(,"n":"HERO_NAME_)" +
                std::to_string(i) + R"(","b_h":300,"t":)" + (i == 4 ? "1" : "0") + "}";
    content_.write("data/hero", R"({"infos":[)" + heroes + "]}");
    // "ba_i" is the base row an item belongs to, and "da_t" on item 10 bars heroes of type 1.
    // Tests rely on these numbers, so add rows rather than change them.
    content_.write("data/equipment", R"({"infos":[{"i":0,"o_i":0,"ba_i":0,"g":3,"p_e":1},{"i":1,"ba_i":1,"g":4},)"
                                     R"({"i":2,"ba_i":2,"g":3},{"i":3,"ba_i":0,"g":7},{"i":4,"ba_i":2,"g":2},)"
                                     R"({"i":5,"ba_i":1,"g":0},{"i":6,"ba_i":0,"g":0},{"i":7,"ba_i":0,"g":0},)"
                                     R"({"i":8,"ba_i":3,"g":0},{"i":9,"ba_i":4,"g":1},{"i":10,"ba_i":2,"g":3,"da_t":1}]})");
    content_.write("lang/lang_eng", R"({"infos":[{"i":"EQUIPMENT_NAME_0","s":"Oak cane"},)"
                                    R"({"i":"HERO_NAME_3","s":"Matilda"}]})");
    // The files must be written by now, since these three calls read them.
    lang_mgr::instance().init(true);
    ns_equipment::local_data::instance().load_data();
    ns_unit::hero::local_data::instance().load_data();
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    // Makes the stage the current scene, which decides whether a wear change rebuilds buffs.
    ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::GAME);
    wear().init();
    enemy().init();
    ns_equipment::equipment_utils utils;
    utils.buff = std::make_unique<counting_buff>(&rebuilds);
    mgr().set_utils(std::move(utils));
  }
  void TearDown() override {
    // Drops the counting helper first, so neither the clears below nor a later test can write into
    // this fixture's list.
    mgr().set_utils({});
    wear().init();
    enemy().init();
    ns_unit::hero::local_data::instance().dispose();
    equipment_test::fixture::TearDown();
  }
  static ns_equipment_equip::equipment_equip_info_mgr& wear() {
    return ns_equipment_equip::equipment_equip_info_mgr_my::instance();
  }
  static ns_equipment_equip::equipment_equip_info_mgr& enemy() {
    return ns_equipment_equip::equipment_equip_info_mgr_enemy::instance();
  }
  // Owned item of that catalogue index at that inventory index, on one side.
  static void own(int32_t in_inventory_index, int32_t in_equipment_index, bool in_enemy = false) {
    // The two stores are different classes; the casts give both branches the common base type the
    // conditional needs.
    auto& store = in_enemy ? static_cast<ns_equipment::equipment_info_mgr&>(ns_equipment::equipment_info_mgr_enemy::instance())
                           : static_cast<ns_equipment::equipment_info_mgr&>(my());
    store.load_from_server(in_inventory_index, in_equipment_index, 0, 0, false, -1, false);
  }

  // Scenes of the rebuilds asked for, in call order; -1 stands for a removal across all scenes.
  std::vector<int32_t> rebuilds;
  engine::app wear_app_;
};

}  // namespace wear_test
