#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "arena/dungeon/dungeon_cooltime_mgr.h"
#include "arena/dungeon/dungeon_data.h"
#include "arena/dungeon/dungeon_free_key.h"
#include "arena/dungeon/dungeon_info_mgr.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "arena/dungeon/dungeon_progress_links.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"

namespace {

using namespace ns_dungeon;
using S = ns_scene::scene_enum;
using U = ns_unit::unit_enum;

class dungeon_progress : public ::testing::Test {
 protected:
  void SetUp() override {
    // One definition: the slime dungeon of ten levels.
    dungeon_mgr::instance().util_data().clear();
    dungeon_mgr::instance().util_data().add_item(std::make_shared<dungeon_data>(
        S::DUNGEON_SLIME, 10, map::map_enum::OFFENSE, 15, 15, 10, 5, dungeon_data::texts{}));
    progress().reset();
  }
  void TearDown() override {
    dungeon_mgr::instance().util_data().init();
    dungeon_progress_links::instance().reset_to_defaults();
    dungeon_cooltime_mgr::instance().init();
    progress().reset();
  }
  static dungeon_info_mgr& progress() { return dungeon_info_mgr::instance(); }
};

TEST_F(dungeon_progress, levels_read_capped_by_the_definition_and_a_level_0_row_is_ignored) {
  EXPECT_EQ(progress().index_list(),
            (std::vector<int32_t>{S::DUNGEON_BOSS, S::DUNGEON_SLIME, S::DUNGEON_FIRE_MOUNTAIN, S::DUNGEON_MARTIN}));
  EXPECT_FALSE(progress().load_from_server(S::DUNGEON_SLIME, 0, 5, 3));
  EXPECT_EQ(progress().get_lv(S::DUNGEON_SLIME), 1);
  ASSERT_TRUE(progress().load_from_server(S::DUNGEON_SLIME, 15, 12, 4));
  EXPECT_EQ(progress().get_lv(S::DUNGEON_SLIME), 10);
  EXPECT_EQ(progress().get_last_play_lv(S::DUNGEON_SLIME), 10);
  EXPECT_EQ(progress().get_clear_count(S::DUNGEON_SLIME), 4);
  EXPECT_EQ(progress().get_lv(S::DUNGEON_BOSS), -1) << "no definition";
  EXPECT_EQ(progress().get_lv(S::GAME), -1);
  EXPECT_EQ(progress().get_clear_count(S::GAME), 0);
}

TEST_F(dungeon_progress, the_saved_record_reads_back_as_the_same_table_and_bad_bytes_change_nothing) {
  ASSERT_TRUE(progress().load_from_server(S::DUNGEON_SLIME, 4, 3, 12));
  progress().get_item(S::DUNGEON_SLIME)->set_free_key(2);
  const std::vector<uint8_t> bytes = progress().save_to_data();
  ASSERT_FALSE(bytes.empty());
  progress().reset();
  ASSERT_EQ(progress().get_lv(S::DUNGEON_SLIME), 1);
  EXPECT_FALSE(progress().load_from_data({}));
  EXPECT_FALSE(progress().load_from_data({1, 2, 3}));
  EXPECT_EQ(progress().get_lv(S::DUNGEON_SLIME), 1) << "unchanged by a failed read";
  ASSERT_TRUE(progress().load_from_data(bytes));
  EXPECT_EQ(progress().get_lv(S::DUNGEON_SLIME), 4);
  EXPECT_EQ(progress().get_last_play_lv(S::DUNGEON_SLIME), 3);
  EXPECT_EQ(progress().get_clear_count(S::DUNGEON_SLIME), 12);
  EXPECT_EQ(progress().get_item(S::DUNGEON_SLIME)->free_key(), 2);
  EXPECT_EQ(progress().index_list(), (std::vector<int32_t>{S::DUNGEON_BOSS, S::DUNGEON_SLIME, S::DUNGEON_FIRE_MOUNTAIN,
                                                           S::DUNGEON_MARTIN}));
}

TEST_F(dungeon_progress, a_clear_raises_only_the_reached_level_up_to_the_top) {
  ASSERT_TRUE(progress().load_from_server(S::DUNGEON_SLIME, 5, 2, 0));
  EXPECT_TRUE(progress().set_clear(S::DUNGEON_SLIME, 3)) << "below the reached level";
  EXPECT_EQ(progress().get_lv(S::DUNGEON_SLIME), 5);
  EXPECT_EQ(progress().get_last_play_lv(S::DUNGEON_SLIME), 2);
  EXPECT_FALSE(progress().set_clear(S::DUNGEON_SLIME, 6)) << "above it";
  EXPECT_FALSE(progress().set_clear(S::DUNGEON_SLIME, 0));
  EXPECT_FALSE(progress().set_clear(S::DUNGEON_BOSS, 1)) << "no definition";
  ASSERT_TRUE(progress().set_lv(S::DUNGEON_SLIME, 10));
  EXPECT_TRUE(progress().set_clear(S::DUNGEON_SLIME, 10));
  EXPECT_EQ(progress().get_lv(S::DUNGEON_SLIME), 10);
  EXPECT_EQ(progress().get_last_play_lv(S::DUNGEON_SLIME), 10);
  EXPECT_EQ(progress().get_item(S::DUNGEON_SLIME)->dungeon_index(), S::DUNGEON_SLIME);
}

TEST_F(dungeon_progress, a_counted_entry_is_reported_once_and_none_is_spent_below_one) {
  std::vector<int32_t> reports, refreshes;
  dungeon_progress_links::instance().cooltime_sub = [&](int32_t in_scene) {
    reports.push_back(in_scene);
    return true;
  };
  dungeon_cooltime_mgr& counter = dungeon_cooltime_mgr::instance();
  auto sub = counter.event_refresh.connect([&](int32_t in_sec) { refreshes.push_back(in_sec); });
  counter.set_info(1, 5, 1200);
  EXPECT_TRUE(counter.use_count(S::DUNGEON_SLIME));
  EXPECT_FALSE(counter.use_count(S::DUNGEON_SLIME));
  EXPECT_EQ(counter.count(), 0);
  EXPECT_FALSE(counter.is_enable_use());
  EXPECT_EQ(reports, (std::vector<int32_t>{S::DUNGEON_SLIME}));
  EXPECT_EQ(refreshes, (std::vector<int32_t>{1200}));
}

TEST_F(dungeon_progress, the_free_key_widget_shows_the_keys_and_hides_after_a_refresh_without_them) {
  engine::app app;
  engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();  // it tells which scenes are dungeons
  engine::game_object* root = engine::create_object("free_key");
  engine::game_object* label = engine::create_object("txt", root);
  auto* text = label->add_component<engine::text>();
  auto* widget = root->add_component<dungeon_free_key>();
  widget->set_parts(text);
  app.step(0.05f);
  EXPECT_FALSE(widget->set_info(S::GAME));
  EXPECT_TRUE(root->active_self()) << "left as it was";
  progress().get_item(S::DUNGEON_SLIME)->set_free_key(3);
  EXPECT_TRUE(widget->set_info(S::DUNGEON_SLIME));
  EXPECT_EQ(text->get_text(), "x3");
  // The refresh answer zeroes every dungeon, then lists only another one.
  ASSERT_TRUE(progress().reset_free_key());
  progress().get_item(S::DUNGEON_BOSS)->set_free_key(2);
  EXPECT_TRUE(dungeon_mgr::instance().dispatch_key_refresh());
  EXPECT_FALSE(root->active_self());
}

TEST_F(dungeon_progress, a_definition_holds_lists_per_level_and_one_entry_per_monster_a_level) {
  dungeon_data copy(S::DUNGEON_SLIME, 10, map::map_enum::VS, 15, 15, 10, 5, dungeon_data::texts{});
  EXPECT_TRUE(copy.get_enemy_item(1) && copy.get_enemy_item(10));
  EXPECT_FALSE(copy.get_enemy_item(11) || copy.get_enemy_item(0) || copy.get_reward_item(-1));
  EXPECT_TRUE(copy.add_enemy(1, U::MONSTER, 43, 1, 2));
  EXPECT_FALSE(copy.add_enemy(1, U::MONSTER, 43, 1, 2));
  EXPECT_TRUE(copy.add_enemy(2, U::MONSTER, 43, 1, 2));
  EXPECT_FALSE(copy.add_enemy(3, U::MONSTER, 43, 0, 2));
  EXPECT_FALSE(copy.add_enemy(3, U::NONE, 43, 1, 2));
  EXPECT_EQ(copy.get_enemy_item(1)->size(), 1u);
  EXPECT_EQ(copy.get_enemy_item(2)->size(), 1u);
  EXPECT_EQ(copy.get_enemy_lv(1), 15);
  EXPECT_EQ(copy.get_enemy_lv(10), 150);
  EXPECT_EQ(copy.get_enemy_lv(-1), -1);
  const dungeon_data empty(S::DUNGEON_BOSS, 0, map::map_enum::VS, 1, 1, 1, 1, dungeon_data::texts{});
  EXPECT_FALSE(empty.get_enemy_item(1));
}

}  // namespace
