#include <gtest/gtest.h>

#include <vector>

#include "frame/game_info_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/map_sprites.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace map {
namespace {

using start_result = map_enum::start_result;

// Stages 0..44 without links; each test links what it needs.
class map_manager : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_data_mgr::instance().reset();
    for (int i = 0; i < 45; ++i) stage_data_mgr::instance().add_item()->set_max_lv(15);
    stage_info_mgr::instance().reset();
    game_info_mgr::instance().set_is_guild_mode(false);
  }
  void TearDown() override { game_info_mgr::instance().set_is_guild_mode(false); }

  static void link(int32_t in_src, int32_t in_dest) {
    const auto src = stage_data_mgr::instance().get_item(in_src);
    const auto dest = stage_data_mgr::instance().get_item(in_dest);
    src->add_stage_next(in_dest);
    dest->add_stage_prev(in_src);
  }
  static void progress(int32_t in_stage, int32_t in_lv) {
    stage_info_mgr::instance().load_from_server(in_stage, in_lv, -1, 0);
  }
  static map_mgr& maps() { return map_mgr::instance(); }
};

TEST_F(map_manager, a_stage_opens_from_either_side_of_a_link) {
  link(3, 7);
  link(7, 9);
  EXPECT_EQ(maps().check_play_enable(7), start_result::FAIL_NOT_CLEAR_PREV);
  EXPECT_EQ(maps().check_play_enable(0), start_result::OK);
  EXPECT_EQ(maps().check_play_enable(99), start_result::FAIL);
  progress(9, 2);
  EXPECT_EQ(maps().check_play_enable(7), start_result::OK);
  EXPECT_TRUE(maps().check_clear_prev_stage(7));
  EXPECT_FALSE(maps().is_stage_clear(3));
  progress(3, 16);
  EXPECT_TRUE(maps().is_stage_clear_max_lv(3));
  EXPECT_TRUE(maps().is_stage_clear_stay_lv(3));
  EXPECT_FALSE(maps().is_stage_clear_max_lv(9));
}

TEST_F(map_manager, the_party_moves_on_after_a_first_clear_with_one_new_next_stage) {
  link(4, 5);
  progress(4, 2);
  maps().load_last_played_stage_index(4);
  EXPECT_EQ(maps().recent_play_stage_index(), 5);
  EXPECT_EQ(maps().prev_played_stage_index(), -1);
  link(2, 4);
  link(3, 4);  // two previous stages: it stays
  EXPECT_EQ(maps().recent_play_stage_index(), 4);
  maps().load_last_played_stage_index(-1);
  EXPECT_EQ(maps().recent_play_stage_index(), 0);
  game_info_mgr::instance().set_is_guild_mode(true);  // no region played: the story stages
  EXPECT_EQ(maps().recent_play_stage_index(), 0);
}

TEST_F(map_manager, filters_fields_and_stage_select) {
  game_info_mgr& settings = game_info_mgr::instance();
  EXPECT_TRUE(maps().is_proper_map_filter_type(map_enum::GOLD));
  EXPECT_FALSE(maps().is_proper_map_filter_type(map_enum::GUILD_BUFF));
  EXPECT_FALSE(maps().is_proper_map_filter_type(map_enum::STORY));
  settings.set_is_guild_mode(true);
  settings.set_map_filter_type(map_enum::MONSTER_LV);
  maps().refresh_map_filter();
  EXPECT_EQ(settings.map_filter_type(), map_enum::MONSTER_LV);
  settings.set_map_filter_type(map_enum::GOLD);
  maps().refresh_map_filter();
  EXPECT_EQ(settings.map_filter_type(), map_enum::DEFAULT);

  const auto s42 = stage_data_mgr::instance().get_item(42);
  const auto s44 = stage_data_mgr::instance().get_item(44);
  EXPECT_EQ(maps().get_field_index(s42.get()), 9);
  s42->set_name_lang("CHAPTER12");
  s44->set_name_lang("CHAPTER12");
  EXPECT_EQ(maps().get_field_index(s42.get()), 9);
  EXPECT_EQ(maps().get_field_index(s44.get()), 7);
  EXPECT_EQ(maps().get_bg_index(s44.get()), 0);
  EXPECT_FALSE(maps().show_stage_select(-1, 0, -1, false));
  EXPECT_FALSE(maps().show_stage_select(3, 0, -1, false));  // no stage select popup yet
}

TEST(map_sprites, names_by_kind_and_nothing_outside_the_range) {
  EXPECT_EQ(map_sprites::get_battle_type_sprite(2), "stage-vs");
  EXPECT_EQ(map_sprites::get_battle_type_max_15_sprite(0), "stage-defense_max_15");
  EXPECT_EQ(map_sprites::get_battle_type_clear_sprite(3), "");
  EXPECT_EQ(map_sprites::get_line_sprite(map_enum::line_type::GUILD_TEAM_3), "line-guild_team3");
  EXPECT_EQ(map_sprites::get_map_icon_pic(map_enum::stat_type::OBJ_MAKE), "map_icon-scroll");
  EXPECT_EQ(map_sprites::get_map_icon_pic(map_enum::stat_type::NONE), "");
  EXPECT_EQ(map_sprites::get_stage_type_obj_path(map_enum::stage_type::HOLLY), "prefab/stage_etc/ui/holly");
  EXPECT_EQ(map_sprites::get_stage_type_obj_path(map_enum::stage_type::NORMAL), "");
}

}  // namespace
}  // namespace map
