/*
 * Checks the map manager against the real stage, progress and settings singletons, with the guild
 * and party links replaced by lambdas. The fixture rebuilds 45 unlinked stages before each of its
 * tests and empties the links afterwards; a test then adds the links and progress it needs and
 * asks map_mgr. The manager itself is not reset, so a test that depends on the played stage loads
 * it first. The events and the sprite names are covered at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "frame/game_info_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/map_mgr_links.h"
#include "world_map/map_sprites.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace map {
namespace {

using start_result = map_enum::start_result;

// Stages 0..44 without links; each test links what it needs.
class map_manager : public ::testing::Test {
 protected:
  // The stores are singletons that outlive a test, so they are emptied first. Adding 45 records in
  // a row gives them the indexes 0 to 44, each with max level 15.
  void SetUp() override {
    stage_data_mgr::instance().reset();
    for (int i = 0; i < 45; ++i) stage_data_mgr::instance().add_item()->set_max_lv(15);
    stage_info_mgr::instance().reset();
    game_info_mgr::instance().set_is_guild_mode(false);
  }
  void TearDown() override {
    game_info_mgr::instance().set_is_guild_mode(false);
    // The lambdas hold references to a test's local variables, so they must be gone before the
    // next test can call them.
    map_mgr_links::instance() = map_mgr_links{};
  }

  // Writes both ends, since the unlock rule reads the previous and the next list of the stage
  // being asked about.
  static void link(int32_t in_src, int32_t in_dest) {
    const auto src = stage_data_mgr::instance().get_item(in_src);
    const auto dest = stage_data_mgr::instance().get_item(in_dest);
    src->add_stage_next(in_dest);
    dest->add_stage_prev(in_src);
  }
  // The value is the progress, not the cleared level: 2 stands for level 1 cleared, 16 for level
  // 15.
  static void progress(int32_t in_stage, int32_t in_lv) {
    stage_info_mgr::instance().load_from_server(in_stage, in_lv, -1, 0);
  }
  static map_mgr& maps() { return map_mgr::instance(); }
};

// Stage 7 sits between 3 and 9. It is locked at first, then opens through its next stage 9 while 3
// is still not cleared.
TEST_F(map_manager, a_stage_opens_from_either_side_of_a_link) {
  link(3, 7);
  link(7, 9);
  EXPECT_EQ(maps().check_play_enable(7), start_result::FAIL_NOT_CLEAR_PREV);
  EXPECT_EQ(maps().check_play_enable(0), start_result::OK);
  EXPECT_EQ(maps().check_play_enable(99), start_result::FAIL);
  progress(9, 2);
  EXPECT_EQ(maps().check_play_enable(7), start_result::OK);
  EXPECT_TRUE(maps().check_clear_prev_stage(7, "", false));
  EXPECT_FALSE(maps().is_stage_clear(3));
  // 16 is above both the max level 15 and the stay level 10, while stage 9 is still at progress 2.
  progress(3, 16);
  EXPECT_TRUE(maps().is_stage_clear_max_lv(3));
  EXPECT_TRUE(maps().is_stage_clear_stay_lv(3));
  EXPECT_FALSE(maps().is_stage_clear_max_lv(9));
}

// The same played stage 4 is asked about twice; adding links to it changes the answer from 5 to 4
// without any new progress.
TEST_F(map_manager, the_party_moves_on_after_a_first_clear_with_one_new_next_stage) {
  link(4, 5);
  progress(4, 2);
  maps().load_last_played_stage_index(4);
  EXPECT_EQ(maps().recent_play_stage_index(), 5);
  EXPECT_EQ(maps().prev_played_stage_index(), -1);
  link(2, 4);
  link(3, 4);  // two previous stages: it stays
  EXPECT_EQ(maps().recent_play_stage_index(), 4);
  // With no played stage the party falls back to stage 0.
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
  // MONSTER_LV is proper in guild mode and survives the refresh; GOLD is not and is replaced by
  // DEFAULT.
  settings.set_map_filter_type(map_enum::MONSTER_LV);
  maps().refresh_map_filter();
  EXPECT_EQ(settings.map_filter_type(), map_enum::MONSTER_LV);
  settings.set_map_filter_type(map_enum::GOLD);
  maps().refresh_map_filter();
  EXPECT_EQ(settings.map_filter_type(), map_enum::DEFAULT);

  // Stage 42 gets field 9 by both rules (42 % 11 = 9, and 42 % 4 = 2 picks 9), so it cannot tell
  // them apart. Stage 44 does: the plain rule would give 0, the slime table gives 7.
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

// The lambdas share the local region, so a value written through the setter link is seen by the
// getter link.
TEST_F(map_manager, guild_mode_reads_and_writes_the_region_and_its_record) {
  map_mgr_links& links = map_mgr_links::instance();
  int32_t region = -1;
  const auto region_record = std::make_shared<stage_data>(30);
  links.guild_last_played_stage_index = [&region] { return region; };
  links.set_guild_last_played_stage_index = [&region](int32_t in_index) { region = in_index; };
  links.guild_last_played_stage_data = [&region_record] { return region_record; };
  // The story stage is set to 6 so that a guild write of 30 that leaked into it would show up
  // below.
  maps().load_last_played_stage_index(6);

  game_info_mgr::instance().set_is_guild_mode(true);
  maps().set_last_played_stage_index(30);
  EXPECT_EQ(region, 30);
  EXPECT_EQ(maps().last_played_stage_index(), 30);
  EXPECT_EQ(maps().last_played_stage_data(), region_record);
  EXPECT_EQ(maps().recent_play_stage_index(), 30);
  EXPECT_EQ(maps().last_played_stage_index_game(), 6);

  game_info_mgr::instance().set_is_guild_mode(false);
  EXPECT_EQ(maps().last_played_stage_index(), 6);
  // Compares shared pointers, so it must be the very record held by the store, not an equal copy.
  EXPECT_EQ(maps().last_played_stage_data(), stage_data_mgr::instance().get_item(6));
}

// The link records each scene and amount, so the final list shows what was given and also that the
// refused calls gave nothing.
TEST_F(map_manager, experience_is_scaled_rounded_and_given_to_the_scene_party) {
  std::vector<std::pair<int32_t, int32_t>> given;  // scene, exp
  map_mgr_links::instance().party_add_exp = [&given](int32_t in_scene, int32_t in_exp) {
    given.emplace_back(in_scene, in_exp);
    return std::make_shared<stage_exp_data>();
  };
  // Enemy level 1 gives 45, level 740 the cap of 3000.
  EXPECT_NE(maps().add_exp(1, 1.0f, 7, 3), nullptr);
  EXPECT_NE(maps().add_exp(740, 0.5f, 7, 1), nullptr);
  EXPECT_NE(maps().add_exp(1, 0.001f, -1, 1), nullptr);  // at least 1; -1: the battle scene's party
  EXPECT_NE(maps().add_exp(1, 0.7f, 7, 1), nullptr);     // 45 x 0.7f is 31.5 in float (31.4999995 in double)
  EXPECT_EQ(maps().add_exp(1, 0.0f, 7, 1), nullptr);
  EXPECT_EQ(maps().add_exp(1, 1.0f, 7, 0), nullptr);
  EXPECT_EQ(maps().add_exp(0, 1.0f, 7, 1), nullptr);
  EXPECT_EQ(maps().add_exp(99, 1, 1.0f, 7, 1), nullptr);  // no such stage
  // In order: 45 x 3 clears = 135; 3000 x 0.5 = 1500; 0.045 rounds to 0 and is lifted to 1, for
  // scene 2 in place of -1; 31.5 rounds to the even 32. The four refused calls leave no entry.
  const std::vector<std::pair<int32_t, int32_t>> expected = {{7, 135}, {7, 1500}, {2, 1}, {7, 32}};
  EXPECT_EQ(given, expected);
  // An empty link gives null even for input that was accepted above.
  map_mgr_links::instance().party_add_exp = nullptr;
  EXPECT_EQ(maps().add_exp(1, 1.0f, 7, 1), nullptr);
}

// Before anything is connected the dispatches answer false. Afterwards false means the input was
// refused, as every event used has a listener by then.
TEST_F(map_manager, events_answer_whether_somebody_listened_and_refuse_negative_stages) {
  map_mgr& m = maps();
  EXPECT_FALSE(m.dispatch_loaded(true));
  EXPECT_FALSE(m.dispatch_map_refresh(-1));
  int calls = 0;
  auto on_stage = [&calls](int32_t) { ++calls; };
  const auto move = m.event_move_to_stage.connect([&calls](int32_t, float) { ++calls; });
  const auto circle = m.event_appear_circle_show.connect(on_stage);
  const auto refresh = m.event_map_refresh.connect(on_stage);
  const auto loaded = m.event_loaded.connect([&calls](bool) { ++calls; });
  // A null result would add 100, so a null reward reaching the listener could not pass as an
  // ordinary call.
  const auto taken = m.event_reward_take_succ.connect(
      [&calls](const std::shared_ptr<ns_reward::reward_full_data>& in_result) { calls += in_result ? 1 : 100; });
  EXPECT_FALSE(m.dispatch_reward_take(nullptr));
  EXPECT_FALSE(m.dispatch_move_to_stage(-1, 0.5f));
  EXPECT_FALSE(m.dispatch_appear_circle_show(-1));
  EXPECT_TRUE(m.dispatch_map_refresh(-1));  // -1 is "every stage" here
  EXPECT_TRUE(m.dispatch_move_to_stage(4, 0.5f));
  EXPECT_TRUE(m.dispatch_appear_circle_show(0));
  EXPECT_TRUE(m.dispatch_loaded(false));
  // The four accepted dispatches add 1 each; the three refused ones add nothing.
  EXPECT_EQ(calls, 4);
}

// Needs no fixture, as the names depend on the arguments alone. Indexes count from 0 while guild
// team names count from 1, so 2 gives team 3. Outside the range most lookups give an empty name,
// but the guild sprite falls back to its background.
TEST(map_sprites, names_by_kind_and_nothing_outside_the_range) {
  EXPECT_EQ(map_sprites::get_battle_type_sprite(2), "stage-vs");
  EXPECT_EQ(map_sprites::get_battle_type_max_15_sprite(0), "stage-defense_max_15");
  EXPECT_EQ(map_sprites::get_battle_type_clear_sprite(3), "");
  EXPECT_EQ(map_sprites::get_line_sprite(map_enum::line_type::GUILD_TEAM_3), "line-guild_team3");
  EXPECT_EQ(map_sprites::get_map_icon_pic(map_enum::stat_type::OBJ_MAKE), "map_icon-scroll");
  EXPECT_EQ(map_sprites::get_map_icon_pic(map_enum::stat_type::NONE), "");
  EXPECT_EQ(map_sprites::get_stage_type_obj_path(map_enum::stage_type::HOLLY), "prefab/stage_etc/ui/holly");
  EXPECT_EQ(map_sprites::get_stage_type_obj_path(map_enum::stage_type::NORMAL), "");
  EXPECT_EQ(map_sprites::get_battle_type_sprite_guild(2), "stage-guild_team_3");
  EXPECT_EQ(map_sprites::get_battle_type_sprite_guild(-1), "stage-guild_bg");
}

}  // namespace
}  // namespace map
