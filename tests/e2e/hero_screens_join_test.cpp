// The hero screens as the composed client joins them: the composition
// registers the growth and equipment tabs and the hero detail popup, and the
// growth tab of HERO_MANAGE, reached from the map menu, draws a hero with the
// composed stat pipeline.
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_graphic.h"
#include "hero_screens/hero_ability.h"
#include "hero_screens/hero_manage/hero_manage.h"
#include "hero_screens/hero_screen_templates.h"
#include "hero_screens/level_up.h"
#include "hero_screens_fixture.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/unit_level_mgr.h"

namespace {

using ns_unit::hero::hero_enum;
namespace ha = ns_hero_ui::manage::hero_ability;

class hero_screens_join : public e2e_support::hero_screens_test {};

TEST_F(hero_screens_join, the_composed_client_registers_the_screens_and_the_growth_tab_draws_with_its_stats) {
  for (const char* path : {ns_hero_ui::GROWTH_TAB_TEMPLATE, ns_hero_ui::EQUIPMENT_TAB_TEMPLATE,
                           ns_hero_ui::HERO_STAT_PART_TEMPLATE, ns_hero_ui::HERO_ABILITY_PART_TEMPLATE,
                           ns_hero_ui::GAME_OBJ_STAT_PART_TEMPLATE, "prefab/popup/hero/hero_detail"})
    EXPECT_TRUE(engine::has_template(path)) << path;

  ASSERT_TRUE(to_the_map());
  // A hero below its level cap, so that each stat rises with the next level.
  ns_unit::hero::hero_info* hero = ns_unit::hero::hero_info_mgr_my::instance().get_item(hero_enum::TIRN).get();
  ASSERT_NE(hero, nullptr);
  hero->set_star(2);
  hero->set_exp(ns_unit::unit_level_mgr::instance().get_exp(ns_unit::unit_enum::HERO, 1));
  ns_hero_ui::manage::hero_manage* popup = open_hero_manage(static_cast<int32_t>(hero_enum::TIRN));
  ASSERT_NE(popup, nullptr);
  engine::game_object* tab_obj = popup->owner()->find_child("contents/right/ability");
  ASSERT_NE(tab_obj, nullptr);
  auto* tab = tab_obj->get_component<ha::hero_ability>();
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->current_type(), ha::LEVEL_UP);
  EXPECT_FALSE(tab_obj->find_child("detail/txt_info")->get_component<engine::text>()->get_text().empty());
  auto* preview = tab_obj->find_child("btm/level_up/list")->get_component<ha::level_up::list>();
  ASSERT_EQ(preview->data_count(), 5);
  EXPECT_GT(preview->GetDataType(0)->current_value(), 0.0f);
  EXPECT_GT(preview->GetDataType(0)->next_value(), preview->GetDataType(0)->current_value());
  // The detail card recomputed the hero's own stats for the party scene.
  EXPECT_GT(hero->stat()->get_stat_value_for_viewing(ns_unit::stat_enum::HP), 0.0f);
}

}  // namespace
