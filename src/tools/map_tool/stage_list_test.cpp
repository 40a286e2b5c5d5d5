/*
 * Drives the editor's stage list inside the built scene: the tests act through the tool's
 * dispatches, clicks and drags, then compare the stage table, the drawn lines, the tints, the
 * captions and the pictures. The table and the tool are singletons that outlive a test, so the
 * fixture resets them before it builds the scene and empties the table afterwards. A test body
 * starts with stage 0 alone, which is why add(n) at its head yields indices up to n.
 */
#include "tools/map_tool/stage_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "frame/atlas_mgr.h"
#include "goods/reward_util_str.h"
#include "units/stat_mgr.h"

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"
#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "tools/map_tool/line.h"
#include "tools/map_tool/map_tool_mgr.h"
#include "tools/map_tool/scene_map_tool.h"
#include "tools/map_tool/stage_item.h"
#include "world_map/stage_data_mgr.h"

namespace ns_map_tool {
namespace {

using filter_type = map_tool_enum::filter_type;

// The editor's scene, started: the list has made stage 0.
class stage_list_test : public ::testing::Test {
 protected:
  void SetUp() override {
    // The size is fixed before the scene is built, so the layout that the centre checks measure
    // starts from a known screen.
    engine::set_screen_size({1860.0f, 900.0f});
    lang_mgr::instance().load(lang_enum::ENG);
    table().reset();
    tool().reset_copy_data();
    // The silent setter drops a selection left by an earlier test while this test's scene does not
    // exist yet.
    tool().set_select_index_silently(-1);
    tool().set_filter_type(filter_type::NONE);
    build_scene_map_tool();
    list_ = engine::find("map_tool/canvas/map")->get_component<stage_list>();
    // A fatal check here keeps the test body from running with a null list_.
    ASSERT_NE(list_, nullptr);
    // Starting takes frames after the build, and is_started() must hold once these two have run.
    step(2);
    ASSERT_TRUE(list_->is_started());
  }
  // The table is shared by the whole process, so stages left in it would reach the next test.
  void TearDown() override { table().reset(); }

  static ::map::stage_data_mgr& table() { return ::map::stage_data_mgr::instance(); }
  static map_tool_mgr& tool() { return map_tool_mgr::instance(); }
  void step(int in_frames = 1) {
    for (int i = 0; i < in_frames; ++i) app_.step(1.0f / 60.0f);
  }
  stage_item* item(int32_t in_index) const { return list_->get_item(in_index); }
  // The pairs keep the list's own order, so comparing them checks the order of the lines as well
  // as their ends.
  std::vector<std::pair<int32_t, int32_t>> drawn_lines() const {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const line* l : list_->lines()) out.emplace_back(l->src_index(), l->dest_index());
    return out;
  }
  // Calls the item's handler directly with just a button set; no pointer position or hit test
  // takes part.
  static void click(stage_item* in_item, engine::key_code in_button) {
    engine::pointer_event_data data;
    data.button = in_button;
    in_item->on_pointer_click(data);
  }
  // New stages take the smallest free index: with 0 alone in the table, add(4) makes 1 to 4.
  void add(int in_count) {
    for (int i = 0; i < in_count; ++i) tool().dispatch_stage_add();
  }

  engine::app app_;
  stage_list* list_ = nullptr;
};

// Where a rectangle's centre stands in the world.
engine::vec2 centre_of(const engine::rect_transform& in_rect) {
  // Corners 0 and 2 are opposite, so their mean is the centre: (0,0) and (4,2) give (2,1).
  const auto c = in_rect.world_corners();
  return {(c[0].x + c[2].x) / 2.0f, (c[0].y + c[2].y) / 2.0f};
}

::testing::AssertionResult at_the_view_centre(const stage_item* in_item) {
  // Both centres are taken in world space, so the content's zoom and scroll are already part of
  // the item's position.
  const engine::vec2 view = centre_of(*engine::find("map_tool/canvas/map")->get_component<engine::rect_transform>());
  const engine::vec2 at = centre_of(*in_item->rect());
  // Half a unit of slack absorbs float rounding from the scaled transforms.
  if (std::abs(at.x - view.x) < 0.5f && std::abs(at.y - view.y) < 0.5f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the stage stands at " << at.x << "," << at.y << ", the view's centre is "
                                       << view.x << "," << view.y;
}

TEST_F(stage_list_test, a_new_stage_stands_at_the_centre_of_what_is_visible) {
  EXPECT_EQ(table().index_list(), std::vector<int32_t>{0});
  ASSERT_NE(item(0), nullptr);
  EXPECT_TRUE(at_the_view_centre(item(0)));
  EXPECT_EQ(item(0)->tint(), stage_item::UNLINKED);

  // Zoomed in and scrolled, a reset's stage 0 and then an added stage stand where the view's centre shows.
  engine::rect_transform* contents = engine::find("map_tool/canvas/map/contents")->get_component<engine::rect_transform>();
  // With scale 2 and an offset, content coordinates differ from the view's, so a placement that
  // failed to undo both would miss the centre.
  contents->owner()->set_local_scale({2.0f, 2.0f, 1.0f});
  contents->set_anchored_position({-700.0f, 350.0f});
  tool().dispatch_stage_reset();
  EXPECT_EQ(table().index_list(), std::vector<int32_t>{0});
  EXPECT_TRUE(at_the_view_centre(item(0)));
  // Scrolling again before the add means the centre has to be worked out anew; the one used by the
  // reset no longer fits.
  contents->set_anchored_position({-300.0f, 120.0f});
  add(1);
  EXPECT_TRUE(at_the_view_centre(item(1)));
  // Its stored position is where the item stands in the content.
  EXPECT_EQ(table().get_item(1)->pos(), item(1)->rect()->anchored_position());
}

TEST_F(stage_list_test, adds_fill_gaps_and_a_removal_takes_its_lines_and_links) {
  add(4);  // 0..4
  // Connecting through the tool links the table and draws the line, unlike connecting on the table
  // alone.
  ASSERT_EQ(tool().connect_item(1, 2), 1);
  ASSERT_EQ(tool().connect_item(2, 3), 1);
  EXPECT_EQ(drawn_lines(), (std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {2, 3}}));

  for (int32_t never : {-1, 0}) {  // nothing selected, or the start stage
    tool().set_select_index(never);
    tool().dispatch_stage_remove();
    EXPECT_EQ(table().count(), 5) << never;
  }
  // Stage 2 is the middle of the chain 1-2-3, so its removal must drop one line that ends at it
  // and one that starts from it.
  tool().set_select_index(2);
  tool().dispatch_stage_remove();
  // Stages 3 and 4 keep their indices and the gap at 2 stays open.
  EXPECT_EQ(table().index_list(), (std::vector<int32_t>{0, 1, 3, 4}));
  EXPECT_EQ(item(2), nullptr);
  EXPECT_TRUE(drawn_lines().empty());
  // The neighbours' records must lose the link too, not just the drawn line.
  EXPECT_FALSE(table().get_item(1)->is_connected_anything());
  EXPECT_FALSE(table().get_item(3)->is_connected_anything());
  EXPECT_EQ(tool().select_index(), -1);

  // Index 2 is the smallest free one, so the first add fills the gap; the next finds 0 to 4 taken
  // and makes 5.
  add(1);
  EXPECT_EQ(item(2)->index(), 2);
  EXPECT_EQ(table().get_item(2)->max_lv(), 1);  // a blank stage
  add(1);
  EXPECT_NE(item(5), nullptr);
}

TEST_F(stage_list_test, clicks_select_and_right_clicks_link_the_selected_stage) {
  add(7);  // 0..7
  click(item(3), engine::key_code::mouse0);
  EXPECT_EQ(tool().select_index(), 3);
  EXPECT_EQ(item(3)->tint(), stage_item::SELECTED);

  // A right click links from the selected stage to the clicked one, so the line runs 3 to 7; the
  // same click again takes the link away.
  click(item(7), engine::key_code::mouse1);
  EXPECT_TRUE(table().is_connected_next(3, 7));
  EXPECT_EQ(drawn_lines(), (std::vector<std::pair<int32_t, int32_t>>{{3, 7}}));
  click(item(7), engine::key_code::mouse1);
  EXPECT_FALSE(table().is_connected(3, 7));
  EXPECT_TRUE(drawn_lines().empty());
  // The selected stage cannot be linked to itself.
  click(item(3), engine::key_code::mouse1);  // its own item
  EXPECT_FALSE(table().get_item(3)->is_connected_anything());

  // Item 3 loses the selected tint and shows as unlinked, because its link to 7 was removed above.
  click(item(5), engine::key_code::mouse0);
  EXPECT_EQ(item(3)->tint(), stage_item::UNLINKED);
  EXPECT_EQ(tool().select_index(), 5);
  // Without a selection a right click has no source stage, so nothing is linked.
  tool().set_select_index(-1);
  click(item(7), engine::key_code::mouse1);
  EXPECT_FALSE(table().get_item(7)->is_connected_anything());
}

TEST_F(stage_list_test, a_left_drag_moves_the_item_and_stores_the_position_at_its_end) {
  add(1);
  ASSERT_EQ(tool().connect_item(0, 1), 1);
  stage_item* moved = item(1);
  const engine::vec2 before = table().get_item(1)->pos();
  engine::pointer_event_data data;
  data.button = engine::key_code::mouse1;  // a right-button drag moves nothing
  data.position = {100.0f, 100.0f};
  // The whole begin, drag, end sequence runs with the wrong button, so none of the three handlers
  // may move the item.
  moved->begin_drag(data);
  moved->drag(data);
  moved->end_drag(data);
  EXPECT_EQ(moved->rect()->anchored_position(), before);

  data.button = engine::key_code::mouse0;
  // The pointer data still holds (100,100) for all three calls; the checks therefore ask that the
  // item left its old place and that the record matches it, not for a certain distance.
  moved->begin_drag(data);
  moved->drag(data);
  EXPECT_EQ(table().get_item(1)->pos(), before);  // the record changes only at the end
  // Both stages were placed at the view's centre. The line's size is read in mid-drag, before
  // end_drag, and its x has to be nonzero by then.
  const engine::vec2 line_size = list_->lines().front()->owner()->get_component<engine::rect_transform>()->size_delta();
  click(moved, engine::key_code::mouse0);  // the release that ends a drag is no click
  EXPECT_EQ(tool().select_index(), -1);
  moved->end_drag(data);
  EXPECT_FALSE(moved->is_drag());
  EXPECT_NE(table().get_item(1)->pos(), before);
  EXPECT_EQ(table().get_item(1)->pos(), moved->rect()->anchored_position());
  EXPECT_NE(line_size.x, 0.0f);
}

TEST_F(stage_list_test, a_load_rebuilds_items_and_lines_in_key_order) {
  add(3);
  // The position and the links are written straight to the table, so the items and lines on screen
  // are rebuilt from it by the refresh below.
  table().get_item(2)->set_pos({30.0f, 40.0f});
  ASSERT_EQ(table().connect_item(0, 2), 1);
  ASSERT_EQ(table().connect_item(2, 3), 1);
  tool().set_select_index(2);
  ASSERT_EQ(tool().dispatch_stage_refresh(), 1);
  EXPECT_EQ(list_->item_count(), 4);
  EXPECT_EQ(item(2)->rect()->anchored_position(), (engine::vec2{30.0f, 40.0f}));
  EXPECT_EQ(drawn_lines(), (std::vector<std::pair<int32_t, int32_t>>{{0, 2}, {2, 3}}));
  // Stage 2 was selected before the rebuild; the list drops that selection, so its new item shows
  // the linked tint and not the selected one.
  EXPECT_EQ(list_->select_item(), nullptr);
  EXPECT_EQ(item(2)->tint(), stage_item::LINKED);
}

TEST_F(stage_list_test, captions_follow_the_filter) {
  add(1);
  ::map::stage_data& s = *table().get_item(1);
  // These two big monsters are the twos in the ENEMY_TYPE caption below.
  for (int i = 0; i < 2; ++i) s.set_enemy_info(s.add_enemy(), ns_unit::unit_enum::MONSTER_BIG, 0);
  // The start level 10 and the step 2 appear as "10/2" in the ENEMY_LV caption.
  s.scaling().lv_start_ = 10;
  s.scaling().lv_add_ = 2;
  engine::text* caption = item(1)->owner()->find_child("txt_info")->get_component<engine::text>();
  struct caption_case {
    filter_type filter;
    std::string text;
  };
  for (const caption_case& c : std::vector<caption_case>{{filter_type::INDEX, "1"},
                                                          {filter_type::STAGE_LV, "Stage lv 1"},
                                                          {filter_type::EXP, "EXP 81/8"},
                                                          {filter_type::GOLD, "골드 580/40"},
                                                          {filter_type::ENEMY_LV, "적lv 10/2"},
                                                          {filter_type::ENEMY_TYPE, "적type\n일반 0\n정예 0\n보스 2\netc 2"},
                                                          {filter_type::REWARD, "NONE"}}) {
    // Setting the filter rewrites the captions at once; no frame is stepped before the text is
    // read.
    tool().set_filter_type(c.filter);
    EXPECT_TRUE(caption->owner()->active_self());
    EXPECT_EQ(caption->get_text(), c.text);
  }
  // The reward goes straight into the record, and the dispatch makes the item read it again. The
  // filter is still REWARD from the last case, so the caption turns from "NONE" to "COUNT 1".
  s.add_reward();
  ASSERT_EQ(tool().dispatch_reward_refresh(1), 1);
  EXPECT_EQ(caption->get_text(), "COUNT 1");
  // Without a filter the caption's object is switched off, not just left blank.
  tool().set_filter_type(filter_type::NONE);
  EXPECT_FALSE(caption->owner()->active_self());
}

TEST_F(stage_list_test, guild_captions_read_the_stages_region_record) {
  add(1);
  ::map::stage_data& s = *table().get_item(1);
  ::map::stage_guild_data& guild = *s.guild_data();
  using slot = ::map::stage_guild_data::slot;
  for (auto [at, value] : {std::pair{slot::REWARD_TYPE, 0}, {slot::REWARD_INDEX, 0}, {slot::REWARD_VALUE, 500}})
    guild.set(at, value);
  // Mining entries take three slots each from MINING_TYPE on. Parts 0, 1 and 2 of the third entry
  // are at offsets 6, 7 and 8, which MINING_3 reads through get_mining_reward(2).
  const auto mining = [](int in_part) { return static_cast<slot>(slot::MINING_TYPE + 3 * 2 + in_part); };
  // The amount 70 differs from the stage reward's 500, so the two captions can be told apart.
  for (auto [at, value] : {std::pair{mining(0), 0}, {mining(1), 0}, {mining(2), 70}}) guild.set(at, value);
  guild.set_buff_stat_index(0);
  guild.set_buff_stat_value(0.025f);
  const ns_reward::util_str names;
  engine::text* caption = item(1)->owner()->find_child("txt_info")->get_component<engine::text>();
  // Leaves the filter it was given in place, so each call decides what the caption shows until the
  // next.
  const auto shown = [&](filter_type in_filter) {
    tool().set_filter_type(in_filter);
    return caption->get_text();
  };
  // The expected text comes from the same formatter the game data uses, so wording may change
  // freely; the check for a non-empty text rules out two blanks matching.
  EXPECT_EQ(shown(filter_type::GUILD_STAGE_REWARD), names.str_reward(guild.get_reward().get(), true));
  EXPECT_NE(shown(filter_type::GUILD_STAGE_REWARD), "");
  EXPECT_EQ(shown(filter_type::MINING_3), names.str_reward(guild.get_mining_reward(2).get(), true));
  EXPECT_NE(shown(filter_type::MINING_3), shown(filter_type::GUILD_STAGE_REWARD));
  EXPECT_EQ(shown(filter_type::MINING_1), "");  // an empty slot
  // The stored value is a fraction: 0.025 reads as 2.5%.
  EXPECT_EQ(shown(filter_type::GUILD_BUFF), ns_unit::stat_mgr::instance().str_name(0) + " 2.5%");
  // A zero value blanks the caption although the stat index 0 is still set.
  guild.set_buff_stat_value(0.0f);
  EXPECT_EQ(shown(filter_type::GUILD_BUFF), "");
  // A dungeon is no guild-war region.
  s.set_stage_type(::map::map_enum::stage_type::DUNGEON);
  // The record still holds both rewards, so the blank captions come from the stage kind alone.
  EXPECT_EQ(shown(filter_type::GUILD_STAGE_REWARD), "");
  EXPECT_EQ(shown(filter_type::MINING_3), "");
}

TEST_F(stage_list_test, the_picture_follows_the_stage_kind_and_battle_type) {
  // The pictures are sprites of this atlas, which the fixture does not load.
  ns_atlas::atlas_mgr::instance().load(ns_atlas::atlas_enum::COMMON);
  add(1);
  ::map::stage_data& s = *table().get_item(1);
  engine::image* img = item(1)->owner()->get_component<engine::image>();
  using kind = ::map::map_enum::stage_type;
  struct picture_case {
    kind stage;
    ::map::map_enum::battle_type battle;
    std::string_view sprite;
  };
  // The battle type picks the picture for NORMAL stages; the DUNGEON and ETC2 cases carry VS as
  // well and still show their own kind's sprite.
  for (const picture_case& c : std::vector<picture_case>{{kind::NORMAL, ::map::map_enum::OFFENSE, "stage-offense"},
                                                         {kind::NORMAL, ::map::map_enum::VS, "stage-vs"},
                                                         {kind::DUNGEON, ::map::map_enum::VS, "dungeon-dungeon"},
                                                         {kind::ETC2, ::map::map_enum::VS, "dungeon-scroll"}}) {
    s.set_stage_type(c.stage);
    s.set_battle_type(c.battle);
    // Both fields are set before the dispatch, so the picture is chosen once for the finished
    // pair.
    ASSERT_EQ(tool().dispatch_battle_type_select(1), 1);
    EXPECT_EQ(img->sprite_name(), c.sprite);
  }
}

}  // namespace
}  // namespace ns_map_tool
