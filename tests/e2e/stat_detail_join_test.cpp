// The stat detail popup reads my hero as the client joins it: its stats
// recomputed for the scene, every stat item with its unbuffed value and
// buff lists; a hero I do not own, or another unit type, reads as none.
#include <gtest/gtest.h>

#include "abilities/stat_detail_links.h"
#include "engine/app.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_local_data.h"
#include "scene_registration.h"
#include "units/unit_stat.h"

namespace {

using ns_unit::hero::hero_enum;
using ns_unit::stat_enum;
using ns_unit::unit_enum;

TEST(stat_detail_join, my_hero_reads_with_its_recomputed_stats_and_others_read_as_none) {
  engine::app the_app;
  client::compose(the_app);
  lang_mgr::instance().init(true);
  ASSERT_EQ(ns_unit::hero::local_data::instance().load_data(), 1);
  ns_unit::hero::hero_info_mgr_my& store = ns_unit::hero::hero_info_mgr_my::instance();
  store.reset();
  ASSERT_TRUE(store.load_from_server(hero_enum::TIRN, 0, 2, 0, 0, 0, 0, 0, false));
  const auto& refresh = ns_stat_detail::stat_detail_links::instance().refresh_unit;
  const int32_t scene = ns_scene::scene_enum::GAME;

  const auto shown = refresh(unit_enum::HERO, hero_enum::TIRN, -1, scene);
  ASSERT_TRUE(shown);
  const auto hero = store.get_item(hero_enum::TIRN);
  EXPECT_FALSE(shown->name.empty());
  EXPECT_EQ(shown->lv, hero->lv());
  const ns_unit::unit_stat& stat = *hero->stat();
  for (const int32_t index : {stat_enum::ATTACK, stat_enum::HP, stat_enum::MOVE_SPEED}) {
    SCOPED_TRACE(index);
    const auto& item = shown->stat.items[static_cast<size_t>(index)];
    ASSERT_TRUE(item);
    EXPECT_EQ(item->stat_index, index);
    EXPECT_FLOAT_EQ(item->origin_value, stat.get_stat(index)->origin_value());
    EXPECT_EQ(item->buff_list.size(), stat.get_stat(index)->buff_list().size());
    EXPECT_FLOAT_EQ(shown->stat.value_for_viewing[static_cast<size_t>(index)], stat.get_stat_value_for_viewing(index));
  }
  EXPECT_GT(shown->stat.value_for_viewing[stat_enum::HP], 0.0f);

  EXPECT_FALSE(refresh(unit_enum::HERO, hero_enum::ELENA, -1, scene)) << "not owned";
  EXPECT_FALSE(refresh(unit_enum::SOLDIER, -1, 12345, scene)) << "no such soldier";
  EXPECT_FALSE(refresh(unit_enum::MONSTER, hero_enum::TIRN, -1, scene));
  store.reset();
}

}  // namespace
