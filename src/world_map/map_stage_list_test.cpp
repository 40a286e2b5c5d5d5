/*
 * Exercises the stage layer against the real singletons for stage data, progress, filters and
 * links. The fixture resets the shared state and lays out a small table, each test adjusts stages,
 * progress or links, and build() then creates the layer and runs a few frames. Later changes are
 * sent through map_mgr's dispatch calls, so the event subscriptions are tested along with the
 * drawing. Results are read back from the object tree as sprite names, label texts, colours and
 * reward types.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui_rect_transform.h"
#include "frame/atlas_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "goods/reward_pic.h"
#include "goods/reward_templates.h"
#include "ui/popup_test_support.h"
#include "world_map/map_mgr.h"
#include "world_map/map_scene_templates.h"
#include "world_map/map_stage_list.h"
#include "world_map/scene_map_links.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace ns_scene_map::stage {
namespace {

using line_type = map::map_enum::line_type;
using stage_type = map::map_enum::stage_type;
using filter = map::map_enum::filter_type;

// A stage layer over a small table; each test sets the stages it needs.
class stage_layer : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    lang_mgr::instance().load(lang_enum::ENG);
    ns_atlas::atlas_mgr::instance().load(ns_atlas::atlas_enum::COMMON, "general/common", "common");
    ns_atlas::atlas_mgr::instance().load(ns_atlas::atlas_enum::COMMON2, "general/common", "common2");
    register_map_scene_templates();
    // The stage table and the progress are process-wide, so whatever an earlier test stored has to
    // go before the stages are added.
    map::stage_data_mgr::instance().reset();
    map::stage_info_mgr::instance().reset();
    game_info_mgr::instance().set_is_guild_mode(false);
    // Gives stages 0..5, each with a maximum level of 15, in a row 100 apart: stage 3 sits at x =
    // 300.
    for (int i = 0; i < 6; ++i) {
      const auto stage = map::stage_data_mgr::instance().add_item();
      stage->set_max_lv(15);
      stage->set_pos({100.0f * static_cast<float>(i), 0.0f});
    }
  }
  void TearDown() override {
    // Replaces all links with empty ones. Some tests install lambdas that capture their own locals
    // by reference, which must not be called after the test ends.
    scene_map_links::instance() = scene_map_links{};
    game_info_mgr::instance().set_is_guild_mode(false);
    game_info_mgr::instance().set_map_filter_type(filter::DEFAULT);
    popup_fixture::TearDown();
  }

  static map::stage_data& stage(int32_t in_index) { return *map::stage_data_mgr::instance().get_item(in_index); }
  // Records the link on both stages, since a line is drawn from the next list while the other
  // stage keeps its predecessors separately.
  static void link(int32_t in_src, int32_t in_dest) {
    stage(in_src).add_stage_next(in_dest);
    stage(in_dest).add_stage_prev(in_src);
  }
  static void progress(int32_t in_stage, int32_t in_lv) {
    map::stage_info_mgr::instance().load_from_server(in_stage, in_lv, -1, 0);
  }
  // The three children have to exist before the list wakes, because awake looks them up by name.
  // The steps let the init routine get past its frame waits, so anything the first drawing should
  // show must be set before this call.
  list* build() {
    engine::game_object* root = engine::create_object("stage");
    engine::create_object("stage_list", root);
    engine::create_object("line_list", root);
    engine::create_object("mask", root)->add_component<engine::rect_transform>();
    list* layer = root->add_component<list>();
    step(4);
    return layer;
  }
  static std::string sprite_of(const engine::image* in_img) {
    return in_img && in_img->get_sprite() ? std::string(in_img->sprite_name()) : "<none>";
  }
  // A missing node, a missing text and a text switched off all count as "<hidden>".
  static std::string label(const item_abstract* in_node) {
    const engine::text* txt = in_node ? in_node->txt_info() : nullptr;
    if (!txt || !txt->owner()->active_self()) return "<hidden>";
    return txt->get_text();
  }
  // Builds the expected label from the loaded language text. That text must contain "{0}": without
  // it find returns npos and replace throws.
  static std::string lv_text(const std::string& in_value) {
    std::string out = lang_mgr::instance().get_text("LV");
    out.replace(out.find("{0}"), 3, in_value);
    return out;
  }
};

TEST_F(stage_layer, lines_tell_how_far_both_stages_are_cleared) {
  struct row {
    int32_t lv_a, lv_b;
    stage_type type_a, type_b;
    line_type expected;
  };
  // Levels are given per end, with -1 for no progress. The weaker end decides: 16 with 11 gives
  // MAX_LV, not MAX_LV_15. A dungeon end doesn't hold the line back, so 2 with an unplayed dungeon
  // is CLEAR, while 2 with an unplayed normal stage stays NORMAL.
  const row rows[] = {
      {11, 11, stage_type::NORMAL, stage_type::NORMAL, line_type::MAX_LV},
      {16, 16, stage_type::NORMAL, stage_type::NORMAL, line_type::MAX_LV_15},
      {16, 11, stage_type::NORMAL, stage_type::NORMAL, line_type::MAX_LV},
      {2, -1, stage_type::NORMAL, stage_type::DUNGEON, line_type::CLEAR},
      {-1, 2, stage_type::NORMAL, stage_type::NORMAL, line_type::NORMAL},
      {-1, 2, stage_type::DUNGEON, stage_type::NORMAL, line_type::CLEAR},
      {2, -1, stage_type::NORMAL, stage_type::NORMAL, line_type::NORMAL},
  };
  for (const row& r : rows) {
    stage(1).set_stage_type(r.type_a);
    stage(2).set_stage_type(r.type_b);
    const line_kind kind = decide_line(stage(1), r.lv_a, stage(2), r.lv_b);
    EXPECT_EQ(kind.type, r.expected) << r.lv_a << " " << r.lv_b;
    EXPECT_FALSE(kind.is_conflict);
  }
  struct guild_row {
    int32_t a, b;
    line_type expected;
    bool conflict;
  };
  // Teams count from 0, so owner 1 at both ends gives GUILD_TEAM_2. Two different owners give a
  // plain line with a conflict; an unowned end (-1) gives a plain line without one.
  const guild_row guild_rows[] = {{1, 1, line_type::GUILD_TEAM_2, false},
                                  {0, 2, line_type::NORMAL, true},
                                  {0, -1, line_type::NORMAL, false}};
  for (const guild_row& r : guild_rows) {
    const line_kind kind = decide_line_guild(r.a, r.b);
    EXPECT_EQ(kind.type, r.expected) << r.a << " " << r.b;
    EXPECT_EQ(kind.is_conflict, r.conflict) << r.a << " " << r.b;
  }
}

TEST_F(stage_layer, builds_a_node_per_stage_and_a_line_per_link_read_off_the_tree) {
  stage(1).set_pos({0.0f, 0.0f});
  // The offset of 30 and 40 makes a 3-4-5 triangle: the line is 50 long and turned by about 53.13
  // degrees.
  stage(2).set_pos({30.0f, 40.0f});
  link(1, 2);
  stage(2).add_stage_next(9);   // no such stage: no line
  stage(2).add_stage_next(-1);  // a negative index: no line
  // Level 11 at both ends is the MAX_LV case from the table in the test above.
  progress(1, 11);
  progress(2, 11);
  const list* layer = build();
  EXPECT_EQ(layer->node_count(), 6);
  ASSERT_EQ(layer->line_items().size(), 1u);
  const line* drawn = layer->line_items()[0].get();
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(sprite_of(drawn->get_component<engine::image>()), "line-type5");
  const auto* rect = drawn->get_component<engine::rect_transform>();
  EXPECT_FLOAT_EQ(rect->size().x, 50.0f);
  EXPECT_NEAR(drawn->owner()->local_rotation(), std::atan2(40.0f, 30.0f) * 57.29578f, 1e-4f);
  EXPECT_FALSE(drawn->is_conflict_visible());
  // Node pictures by progress and kind.
  stage(3).set_stage_type(stage_type::DUNGEON);
  progress(4, 16);
  // The kind and progress set above show only after a rebuild. It replaces the nodes, so they are
  // fetched anew below, and drawn is not used again.
  map::map_mgr::instance().dispatch_map_refresh(-1);
  EXPECT_EQ(sprite_of(layer->get_stage(1)->img()), "stage-defense_max");
  EXPECT_EQ(sprite_of(layer->get_stage(0)->img()), "stage-defense");
  EXPECT_EQ(sprite_of(layer->get_stage(3)->img()), "dungeon-dungeon");
  EXPECT_EQ(sprite_of(layer->get_stage(4)->img()), "stage-defense_max_15");
  EXPECT_EQ(layer->get_stage(-1), nullptr);
}

TEST_F(stage_layer, labels_follow_the_filter) {
  // Gives stage 1 a predecessor. Stage 5 stays without any link, which is the locked case below.
  link(0, 1);
  progress(2, 7);
  progress(3, 16);
  const list* layer = build();
  map::map_mgr::instance().dispatch_filter_select(filter::STAGE_LV);
  EXPECT_EQ(label(layer->get_stage(0)), lv_text("1/15"));  // the first stage is always reachable
  EXPECT_EQ(label(layer->get_stage(5)), lv_text("0/15"));  // locked
  EXPECT_EQ(label(layer->get_stage(2)), lv_text("7/15"));
  EXPECT_EQ(layer->get_stage(2)->txt_info()->get_color(), engine::color{});
  // The stored level is 16 but the label stops at the stage's maximum of 15, in the colour for a
  // finished stage.
  EXPECT_EQ(label(layer->get_stage(3)), lv_text("15/15"));
  EXPECT_EQ(layer->get_stage(3)->txt_info()->get_color(), COLOR_MAX);
  map::map_mgr::instance().dispatch_filter_select(filter::DEFAULT);
  EXPECT_EQ(label(layer->get_stage(2)), "<hidden>");
}

TEST_F(stage_layer, the_reward_filter_draws_any_kind_and_leaving_it_draws_the_map_kinds_again) {
  ns_reward::register_reward_pic_templates();
  auto& rewards = stage(1).reward_items();
  // The second argument is the reward type that shown_type reads back: type 0 with a value of 500
  // first, then type 11.
  rewards.add(0, std::make_shared<map::stage_reward_data>(0, 0, 0, 500, 1, map::map_enum::reward_appear_type::NORMAL));
  rewards.add(1, std::make_shared<map::stage_reward_data>(1, 11, 0, 1, 1, map::map_enum::reward_appear_type::NORMAL));
  const list* layer = build();
  // Filter changes update nodes in place, so this pointer stays valid through the test; a map
  // refresh would replace the node.
  item_abstract* node = layer->get_stage(1);
  // Runs three frames before looking, to give the picture time to appear, and returns -1 when
  // there is no picture or no reward in it.
  auto shown_type = [&] {
    step(3);
    const ns_reward::pic_reward_abstract* pic = node->pic_reward().pic();
    return pic && pic->reward() ? pic->reward()->get_reward_data()->type() : -1;
  };
  EXPECT_EQ(shown_type(), 11);  // the box: gold is not a map kind
  map::map_mgr::instance().dispatch_filter_select(filter::REWARD);
  EXPECT_EQ(shown_type(), 0);
  EXPECT_NE(label(node), "<hidden>");
  map::map_mgr::instance().dispatch_filter_select(filter::GOLD);
  EXPECT_EQ(shown_type(), 11);
  // Comparing the picture's address tells a kept picture from a new one of the same type, which
  // shown_type alone could not.
  const ns_reward::pic_reward_abstract* before = node->pic_reward().pic();
  map::map_mgr::instance().dispatch_filter_select(filter::GOLD);
  EXPECT_EQ(node->pic_reward().pic(), before);  // the same filter again draws nothing
  progress(1, 16);
  EXPECT_EQ(node->find_reward(true), nullptr);  // cleared at the top: no reward to show
}

TEST_F(stage_layer, the_current_stage_shows_hero_31_and_its_marker_only_when_owned) {
  const list* layer = build();  // no stage played yet: the first stage is current
  EXPECT_EQ(map::map_mgr::instance().transform_current_stage(), layer->get_stage(0)->owner());
  // Stage 0 is current, yet with has_hero unset it gets neither a unit nor a marker.
  EXPECT_EQ(layer->get_stage(0)->unit_my(), nullptr);
  EXPECT_EQ(layer->get_stage(0)->obj_current(), nullptr);
  int32_t made_for = -1;
  scene_map_links& l = scene_map_links::instance();
  l.has_hero = [](int32_t in_hero) { return in_hero == 31; };
  // Records which hero was asked for and returns a plain object under the given parent in place of
  // a real unit.
  l.make_menu_unit = [&made_for](int32_t in_hero, engine::game_object* in_parent, engine::vec2) {
    made_for = in_hero;
    return engine::create_object("unit", in_parent);
  };
  // Index 0 refreshes that one node, which reads the links again; no rebuild is needed.
  map::map_mgr::instance().dispatch_my_team_unit_refresh(0);
  step(3);
  EXPECT_EQ(made_for, 31);
  EXPECT_NE(layer->get_stage(0)->unit_my(), nullptr);
  EXPECT_NE(layer->get_stage(0)->obj_current(), nullptr);
}

TEST_F(stage_layer, mode_stages_show_their_name_and_monster_levels_above_the_party_are_red) {
  stage(4).set_stage_type(stage_type::DUNGEON);
  // Starts the monsters at level 9, above the party's highest of 5 set below, so the level label
  // must turn red.
  stage(1).scaling().lv_start_ = 9;
  // Only stage 4 leads to a dungeon scene; -1 for the rest keeps their ordinary labels.
  scene_map_links::instance().dungeon_scene_of_stage = [](int32_t in_stage) { return in_stage == 4 ? 16 : -1; };
  scene_map_links::instance().dungeon_name = [](int32_t) { return std::string("Slime"); };
  scene_map_links::instance().party_hero_highest_lv = [] { return 5; };
  const list* layer = build();
  EXPECT_EQ(label(layer->get_stage(4)), "<color=#00C8BD>Slime</color>");
  map::map_mgr::instance().dispatch_filter_select(filter::MONSTER_LV);
  // The name stays under the monster level filter too: a mode stage has no level label to switch
  // to.
  EXPECT_EQ(label(layer->get_stage(4)), "<color=#00C8BD>Slime</color>");
  EXPECT_EQ(label(layer->get_stage(1)), lv_text("9"));
  EXPECT_EQ(layer->get_stage(1)->txt_info()->get_color(), (engine::color{1.0f, 0.0f, 0.0f, 1.0f}));
}

TEST_F(stage_layer, the_guild_map_hides_gold_labels) {
  game_info_mgr::instance().set_is_guild_mode(true);
  const list* layer = build();
  EXPECT_EQ(layer->node_count(), 0);  // regions come with the guild war's data
  // Stands in for the guild data's arrival; only this refresh makes the six nodes, since init
  // makes none in guild mode.
  map::map_mgr::instance().dispatch_map_refresh(-1);
  ASSERT_EQ(layer->node_count(), 6);
  map::map_mgr::instance().dispatch_filter_select(filter::GOLD);
  EXPECT_EQ(label(layer->get_stage(2)), "<hidden>");
  map::map_mgr::instance().dispatch_filter_select(filter::STAGE_INDEX);
  // The label is the bare index without the level text, so it is compared with "2" directly.
  EXPECT_EQ(label(layer->get_stage(2)), "2");
}

TEST_F(stage_layer, the_guild_reward_filter_draws_the_region_reward_once_and_leaving_it_removes_it) {
  ns_reward::register_reward_pic_templates();
  // The region's reward is set before the nodes exist, so it is in place when the filter asks for
  // it.
  stage(2).guild_data()->set_reward_type(11);  // a reward box
  stage(2).guild_data()->set_reward_index(0);
  stage(2).guild_data()->set_reward_value(1);
  game_info_mgr::instance().set_is_guild_mode(true);
  const list* layer = build();
  map::map_mgr::instance().dispatch_map_refresh(-1);
  // Has to follow the refresh above, as before it get_stage(2) would be null.
  item_abstract* node = layer->get_stage(2);
  ASSERT_NE(node, nullptr);
  auto shown_type = [&] {
    step(3);
    const ns_reward::pic_reward_abstract* pic = node->pic_reward().pic();
    return pic && pic->reward() ? pic->reward()->get_reward_data()->type() : -1;
  };
  EXPECT_EQ(shown_type(), -1);  // no reward picture on the guild map by default
  map::map_mgr::instance().dispatch_filter_select(filter::GUILD_STAGE_REWARD);
  EXPECT_EQ(shown_type(), 11);
  const ns_reward::pic_reward_abstract* before = node->pic_reward().pic();
  map::map_mgr::instance().dispatch_filter_select(filter::GUILD_STAGE_REWARD);
  EXPECT_EQ(node->pic_reward().pic(), before);  // the same filter again draws nothing
  // Another guild filter removes the picture and leaves nothing behind, unlike the normal map,
  // which goes back to its box.
  map::map_mgr::instance().dispatch_filter_select(filter::GUILD_USER);
  EXPECT_EQ(shown_type(), -1);
}

}  // namespace
}  // namespace ns_scene_map::stage
