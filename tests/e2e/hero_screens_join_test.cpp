// The hero screens as the composed client joins them: the composition
// registers the growth and equipment tabs and the hero detail popup, and the
// growth tab draws a hero with the composed stat pipeline.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_ability.h"
#include "hero_screens/hero_screen_templates.h"
#include "hero_screens/level_up.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_local_data.h"
#include "scene_registration.h"

namespace {

using ns_unit::hero::hero_enum;
namespace ha = ns_hero_ui::manage::hero_ability;

TEST(hero_screens_join, the_composed_client_registers_the_screens_and_the_growth_tab_draws_with_its_stats) {
  engine::app the_app;
  client::compose(the_app);
  for (const char* path : {ns_hero_ui::GROWTH_TAB_TEMPLATE, ns_hero_ui::EQUIPMENT_TAB_TEMPLATE,
                           ns_hero_ui::HERO_STAT_PART_TEMPLATE, ns_hero_ui::HERO_ABILITY_PART_TEMPLATE,
                           ns_hero_ui::GAME_OBJ_STAT_PART_TEMPLATE, "prefab/popup/hero/hero_detail"})
    EXPECT_TRUE(engine::has_template(path)) << path;

  engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
  ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::GAME);
  lang_mgr::instance().init(true);
  ASSERT_EQ(ns_unit::hero::local_data::instance().load_data(), 1);
  ns_unit::hero::hero_info_mgr_my& store = ns_unit::hero::hero_info_mgr_my::instance();
  store.reset();
  ASSERT_TRUE(store.load_from_server(hero_enum::TIRN, 0, 2, 0, 0, 0, 0, 0, false));
  engine::game_object* tab_obj = engine::instantiate(ns_hero_ui::GROWTH_TAB_TEMPLATE, engine::create_object("host"));
  the_app.step(1.0f / 60.0f);
  auto* tab = tab_obj->get_component<ha::hero_ability>();
  ASSERT_TRUE(tab->refresh(util_mgr::instance().make_obj_list(std::vector<std::any>{int32_t{2}, int32_t{hero_enum::TIRN}})));
  EXPECT_EQ(tab->current_type(), ha::LEVEL_UP);
  EXPECT_FALSE(tab_obj->find_child("detail/txt_info")->get_component<engine::text>()->get_text().empty());
  auto* preview = tab_obj->find_child("btm/level_up/list")->get_component<ha::level_up::list>();
  ASSERT_EQ(preview->data_count(), 5);
  EXPECT_GT(preview->GetDataType(0)->current_value(), 0.0f);
  EXPECT_GT(preview->GetDataType(0)->next_value(), preview->GetDataType(0)->current_value());
  // The detail card recomputed the hero's own stats for the party scene.
  EXPECT_GT(store.get_item(hero_enum::TIRN)->stat()->get_stat_value_for_viewing(ns_unit::stat_enum::HP), 0.0f);
  store.reset();
}

}  // namespace
