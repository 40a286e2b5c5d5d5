// The battle abilities read a hero's worn items through the wear store: an
// item that does not suit the hero keeps 65 % of its ability ratio, empty
// places answer base -1, and a hero without a wear record answers none.
#include <gtest/gtest.h>

#include "ability_engine_links.h"
#include "combat/ability_engine_links.h"
#include "engine/game_object.h"
#include "frame/scene_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_local_data.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_test_fixture.h"
#include "parties/equipment_party_utils.h"

namespace {

using S = ns_scene::scene_enum;
constexpr auto MY = ns_team::team_enum::MY_TEAM;

// Heroes: 0 a melee ATTACK hero (canes do not suit), 2 a MAGIC hero (canes suit).
class worn_items_join : public equipment_test::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    ns_scene::scene_mgr::instance()->reset_scene(S::GAME);
    content_.write("data/hero", R"({"infos":[{"i":0,"n":"H0","b_h":300,"t":0,"r":0},)"
                                R"({"i":1,"n":"H1","b_h":300,"t":0,"r":1},{"i":2,"n":"H2","b_h":300,"t":1}]})");
    ASSERT_EQ(ns_unit::hero::local_data::instance().load_data(), 1);
    wear().init();
    mgr().set_utils(ns_equipment::make_party_equipment_utils());
    client::connect_ability_engine_links();
  }
  void TearDown() override {
    ns_unit::ability_engine_links::instance().reset_to_defaults();
    mgr().set_utils({});
    wear().init();
    fixture::TearDown();
  }
  static ns_equipment_equip::equipment_equip_info_mgr_my& wear() {
    return ns_equipment_equip::equipment_equip_info_mgr_my::instance();
  }
  // A cane carrying ability row 0 at ratio 0.2, worn by the hero in the stage scene.
  static void wear_cane(int32_t in_hero) {
    const int32_t inventory_index = my().add_item(0, false, true);
    const auto item = my().get_info_using_inventory_index(inventory_index);
    item->get_ability_list()->clear();  // only the ability loaded below
    ASSERT_EQ(item->load_ability_from_server(0, 0.2f, 1.0f, 0.0f, 0.0f), 1);
    ASSERT_TRUE(wear().equip_set(S::GAME, in_hero, 0, inventory_index, false));
  }

  engine::app app_;
};

TEST_F(worn_items_join, an_unsuitable_weapon_keeps_65_percent_of_its_ratio_and_empty_places_have_no_base) {
  wear_cane(0);
  wear_cane(2);
  const auto& worn_items = ns_unit::ability_engine_links::instance().worn_items;
  const struct {
    int32_t hero;
    float ratio;
  } cases[] = {{0, 0.13f}, {2, 0.2f}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.hero);
    const auto worn = worn_items(MY, S::GAME, each.hero);
    ASSERT_TRUE(worn);
    ASSERT_EQ((*worn)[0].abilities.size(), 1u);
    EXPECT_NEAR((*worn)[0].abilities[0].ratio(), each.ratio, 1e-6);
    EXPECT_GE((*worn)[0].base_index, 0);
    for (size_t place = 1; place < 4; ++place) EXPECT_EQ((*worn)[place].base_index, -1);
  }
  EXPECT_FALSE(worn_items(MY, S::GAME, 1));
}

}  // namespace
