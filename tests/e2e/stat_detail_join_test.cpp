// The stat detail popup reads my hero as the client joins it: its stats
// recomputed for the scene, every stat item with its unbuffed value and
// buff lists; a hero I do not own, or another unit type, reads as none.
//
// And as a person opens it in the composed client: from
// the map's hero list, a hero's management popup, its stat button and the
// stat panel's help. The title names the hero and the overview lists every
// stat with its total, none negative: a stat column the hero table left out
// would load as -1 and read as "-3" defence or "-100%" dodge.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "abilities/stat_detail_links.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "hero_screens/hero_manage/hero_manage.h"
#include "hero_screens_fixture.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_local_data.h"
#include "scene_registration.h"
#include "ui/popup_mgr.h"
#include "units/unit_stat.h"

namespace {

using index = ns_popup::popup_enum::index;

std::vector<std::string> lines_of(const std::string& in_text) {
  std::vector<std::string> out;
  std::istringstream in(in_text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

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

class stat_detail_taps : public e2e_support::hero_screens_test {};

TEST_F(stat_detail_taps, a_heros_stats_open_by_taps_and_read_with_no_negative_total) {
  ASSERT_TRUE(to_the_map());
  const auto& owned = ns_unit::hero::hero_info_mgr_my::instance();
  ASSERT_FALSE(owned.index_list().empty());
  const auto hero = static_cast<int32_t>(owned.index_list().front());
  ns_hero_ui::manage::hero_manage* manage = open_hero_manage(hero);
  ASSERT_NE(manage, nullptr);
  engine::game_object* panel = manage->owner()->find_child("stat");
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(tap_until("btn_stat", [panel] { return panel->active_in_hierarchy(); }, 120, index::HERO_MANAGE));
  engine::game_object* help = panel->find_child("btn_help");
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(tap_until(*help, [] { return shown(index::STAT_DETAIL) != nullptr; }, 120));
  ns_popup::popup* detail = settled(index::STAT_DETAIL);
  ASSERT_NE(detail, nullptr);

  const auto row = ns_unit::hero::local_data::instance().get_data_using_index(hero);
  ASSERT_TRUE(row);
  const std::string title = detail->owner()->find_child("txt_name")->get_component<engine::text>()->get_text();
  EXPECT_NE(title.find(row->name()), std::string::npos) << title;
  const std::vector<std::string> lines =
      lines_of(detail->owner()->find_child("txt_info")->get_component<engine::text>()->get_text());
  EXPECT_EQ(lines.size(), 20u) << "one line a stat, attack to slow resistance";
  for (const std::string& line : lines) {
    const size_t colon = line.find(" : ");
    ASSERT_NE(colon, std::string::npos) << line;
    EXPECT_NE(line[colon + 3], '-') << line;
  }
}

}  // namespace
