#include "tools/map_tool/stage_item.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "goods/reward_pic.h"
#include "tools/map_tool/map_tool_test_support.h"
#include "tools/map_tool/stage_list.h"
#include "ui/pic_enums.h"
#include "units/monster_enum.h"
#include "world_map/map_mgr_links.h"
#include "world_map/map_node_icon.h"
#include "world_map/world_map_links.h"

namespace ns_map_tool {
namespace {

using filter_type = map_tool_enum::filter_type;
using reward_type = ns_reward::reward_enum::type;
using kind = ::map::map_enum::stage_type;
constexpr int32_t SKELETON = 7, SLIME_KING = 29;

// The pictures beside an item's caption arrive asynchronously, a few frames
// after each refresh.
class stage_item_test : public test_support::editor_scene_fixture {
 protected:
  void SetUp() override {
    editor_scene_fixture::SetUp();
    start_editor(1);
    list_ = engine::find("map_tool/canvas/map")->get_component<stage_list>();
    ASSERT_NE(list_, nullptr);
  }
  void TearDown() override {
    ::map::map_mgr_links::instance().monster_type = nullptr;
    ::map::world_map_links::instance().is_boss = nullptr;
    editor_scene_fixture::TearDown();
  }
  stage_item* item() const { return list_->get_item(1); }
  ::map::stage_data& stage() const { return *table().get_item(1); }
  int32_t add_reward(int32_t in_type, int32_t in_index, int32_t in_lv) {
    const int32_t key = stage().add_reward();
    stage().set_reward_info(key, in_type, in_index);
    stage().set_reward_value(key, 500);
    stage().set_reward_stage_lv(key, in_lv);
    return key;
  }
  // Refreshes the item and lets every load arrive.
  void refresh_and_wait() {
    item()->refresh();
    step(5);
  }
  int32_t shown_reward_type() const {
    const ns_reward::pic_reward_abstract* pic = item()->pic_reward().pic();
    return pic && pic->reward() ? pic->reward()->type() : -1;
  }

  stage_list* list_ = nullptr;
};

TEST_F(stage_item_test, the_boss_icon_and_the_flag_follow_the_entries) {
  refresh_and_wait();
  EXPECT_EQ(item()->enemy(), nullptr);
  EXPECT_EQ(item()->flag(), nullptr);
  // The slime king is the one boss of the monster kinds.
  ::map::world_map_links::instance().is_boss = [](int32_t, int32_t in_index) { return in_index == SLIME_KING; };
  ::map::map_mgr_links::instance().monster_type = [](int32_t in_index) {
    using type = ns_unit::monster::monster_enum::type;
    return static_cast<int32_t>(in_index == SLIME_KING ? type::BOSS : type::NORMAL);
  };
  // The first boss entry in key order: the slime king after a skeleton.
  stage().set_enemy_info(stage().add_enemy(), ns_unit::unit_enum::MONSTER, SKELETON);
  stage().set_enemy_info(stage().add_enemy(), ns_unit::unit_enum::MONSTER, SLIME_KING);
  add_reward(reward_type::COLLECTION, 0, 1);
  refresh_and_wait();
  ASSERT_NE(item()->enemy(), nullptr);
  EXPECT_NE(item()->enemy()->get_component<ns_scene_map::stage::icon_boss>(), nullptr);
  EXPECT_EQ(item()->enemy()->parent(), item()->owner()->find_child(stage_item::ENEMY));
  ASSERT_NE(item()->flag(), nullptr);
  // A second refresh before the first arrives still leaves one of each.
  item()->refresh();
  item()->refresh();
  step(5);
  EXPECT_EQ(item()->owner()->find_child(stage_item::ENEMY)->child_count(), 1);
  EXPECT_EQ(item()->owner()->find_child(stage_item::FLAG)->child_count(), 1);
  stage().remove_reward(stage().reward_index_list().front());
  refresh_and_wait();
  EXPECT_EQ(item()->flag(), nullptr);
}

TEST_F(stage_item_test, the_reward_picture_follows_the_filter) {
  add_reward(reward_type::GOODS, 0, 2);
  // A filter change draws the filter's picture; a full refresh then draws
  // the default one, which arrives last and stays.
  const auto shown_with = [this](filter_type in_filter) {
    tool().set_filter_type(in_filter);
    step(5);
    return shown_reward_type();
  };
  // Only a kind the world map shows without a flag, unless the filter asks for rewards.
  EXPECT_EQ(shown_with(filter_type::NONE), -1);
  EXPECT_EQ(shown_with(filter_type::REWARD), reward_type::GOODS);
  add_reward(reward_type::REWARD_BOX, 0, 3);
  EXPECT_EQ(shown_with(filter_type::NONE), reward_type::REWARD_BOX);
  // Forced: the lowest stage level first, whatever the key order.
  add_reward(reward_type::HERO, 1, 1);
  EXPECT_EQ(shown_with(filter_type::REWARD), reward_type::HERO);
  EXPECT_EQ(item()->owner()->find_child(stage_item::REWARD)->child_count(), 1);
  refresh_and_wait();
  EXPECT_EQ(shown_reward_type(), reward_type::REWARD_BOX);
  EXPECT_EQ(item()->owner()->find_child(stage_item::REWARD)->child_count(), 1);
  // A dungeon is no region: no region reward picture.
  stage().set_stage_type(kind::DUNGEON);
  EXPECT_EQ(shown_with(filter_type::GUILD_STAGE_REWARD), -1);
}

TEST_F(stage_item_test, dark_eye_and_holly_stages_show_their_object_behind_the_rest) {
  engine::image* img = item()->owner()->get_component<engine::image>();
  for (kind k : {kind::DARK_EYE, kind::HOLLY}) {
    stage().set_stage_type(k);
    refresh_and_wait();
    ASSERT_NE(item()->game_obj_stage(), nullptr);
    EXPECT_EQ(item()->game_obj_stage()->sibling_index(), 0);
    EXPECT_FALSE(img->owner()->active_self());
  }
  stage().set_stage_type(kind::NORMAL);
  refresh_and_wait();
  EXPECT_EQ(item()->game_obj_stage(), nullptr);
}

}  // namespace
}  // namespace ns_map_tool
