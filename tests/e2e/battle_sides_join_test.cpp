// The two battle sides as the client composes them: the enemy of a stage
// battle is built from the packaged stage table, made a few records a frame
// and placed on the field; my side is made from the stage scene's party.
#include <gtest/gtest.h>

#include "battle/frame/battle_frame_links.h"
#include "battle/sides/team_base.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "frame/battle_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/table_load_order.h"
#include "heroes/hero_info_mgr.h"
#include "parties/party_info_mgr.h"
#include "units/monster.h"
#include "units/unit.h"
#include "units/unit_mgr.h"
#include "heroes/hero_unit.h"
#include "units/world_rect_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"
#include "world_map/util_save.h"
#include "scene_registration.h"
#include "support/battle_field.h"
#include "support/test_battle.h"

namespace {

using ns_team::team_enum;
using role = team_enum::battle_type;
using ns_unit::unit_enum;

// The client ships no unit models yet: a kind's template is its unit component with the three rectangles.
template <class unit_class>
void register_unit_template(unit_enum::unit_type in_type, int32_t in_index) {
  // The path unit_mgr gives for this type and index is the key, so the test must pass the same
  // index that its stage entry or party names. The lambda captures nothing: unit_class alone
  // decides what is built.
  engine::register_template(ns_unit::unit_mgr::instance().get_file_path(in_type, in_index),
                            [](engine::game_object& io_root) {
                              io_root.add_component<unit_class>();
                              // With a size of 1 and a centre at y 0.5, each box spans y 0 to 1
                              // and x -0.5 to 0.5 around its own object, so it stands on the
                              // unit's origin.
                              for (const char* name : {"rect", "attack_rect", "btm_rect"}) {
                                auto* box = engine::create_object(name, &io_root)->add_component<engine::box_collider>();
                                box->set_center({0.0f, 0.5f, 0.0f});
                                box->set_size({1.0f, 1.0f, 1.0f});
                              }
                            });
}

class battle_sides_join : public ::testing::Test {
 protected:
  // A failed ASSERT here makes gtest skip the test body, but TearDown still runs.
  void SetUp() override {
    client::compose(app_);
    ASSERT_GT(table_load_order::instance().load_all(), 0);
    ASSERT_TRUE(map::util_save::load(false));
    // This instance can be null, so the manager is created as a component, and only when none
    // exists yet.
    if (ns_scene::scene_mgr::instance() == nullptr)
      engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::GAME);
    test_support::make_battle_field();
    game_info_mgr::instance().battle_start();
    // The sides come last, once tables, save, scene, field and battle are in place; side() relies
    // on them.
    ASSERT_TRUE(battle_mgr::instance().init_team());
  }
  // The sides are disposed while the battle is still open, then the battle ends. The grid is
  // reached through a shared instance, so its defaults are put back for the next test.
  void TearDown() override {
    battle_mgr::instance().dispose_team();
    game_info_mgr::instance().battle_end();
    logic::world_rect_mgr::instance().reset_to_defaults();
  }
  // Valid only between init_team and dispose_team. It refers to battle_mgr's own side, so changes
  // made through it are seen by the battle.
  static ns_team::team_base& side(team_enum::team_type in_team) {
    return *dynamic_cast<ns_team::team_base*>(battle_mgr::instance().get_team(in_team));
  }
  // Makes the side's records as a make state does, at most 31 a frame; the frames taken.
  static int make_over_frames(ns_team::team_base& io_side, int& out_made) {
    constexpr int PER_FRAME = 31;
    int frames = 0;
    out_made = 0;
    // With 40 records that all succeed, the first frame makes 31, the second makes 9 and then
    // meets EMPTY, and 2 is returned. Exactly 31 records also take 2 frames, since EMPTY shows
    // only on the next step. The cap of 100 frames ends the loop if EMPTY never comes.
    for (bool is_empty = false; !is_empty && frames < 100; ++frames) {
      for (int i = 0; i < PER_FRAME; ++i) {
        const ns_team::make_result step = io_side.make_reserved_item();
        if (step == ns_team::make_result::EMPTY) {
          is_empty = true;
          break;
        }
        // Any other result uses up one of the frame's 31 steps without being counted.
        if (step == ns_team::make_result::MADE) ++out_made;
      }
    }
    return frames;
  }
  // An empty side passes without a check, so callers first assert that something was made. Only x
  // is tested, and both borders count as inside.
  static void expect_inside_field(const ns_team::team_base& in_side) {
    const auto& grid = logic::world_rect_mgr::instance();
    for (const int32_t id : in_side.get_unit_index_list()) {
      const ns_unit::unit* each = in_side.get_unit(id);
      ASSERT_NE(each, nullptr);
      SCOPED_TRACE(each->index());
      EXPECT_GE(each->x(), grid.world_pos_left());
      EXPECT_LE(each->x(), grid.world_pos_right());
    }
  }

  engine::app app_;
  test_support::direct_template_loader loader_;
};

TEST_F(battle_sides_join, the_stage_enemy_is_built_made_over_frames_and_placed_on_the_field) {
  // The packaged stage 0 fields soldier entries (which a stage enemy leaves
  // out) and, from level 5, a monster the sample table lacks: point it at one it has.
  constexpr int32_t SKELETON = 7;
  register_unit_template<ns_unit::monster::monster>(unit_enum::MONSTER, SKELETON);
  const map::stage_data_ptr stage = map::stage_data_mgr::instance().get_item(0);
  ASSERT_TRUE(stage);
  // The entries are changed in place in the loaded table, so this has to come before
  // load_from_server reads the stage.
  for (const int32_t key : stage->enemy_index_list())
    if (const auto entry = stage->get_enemy_item(key); entry && entry->data_.type_ == unit_enum::MONSTER)
      entry->data_.index_ = SKELETON;
  map::stage_info_mgr::instance().reset();
  ASSERT_TRUE(map::stage_info_mgr::instance().load_from_server(0, 6, 6, 0));
  map::map_mgr::instance().set_last_played_stage_index(0);
  ns_team::team_base& enemy = side(team_enum::ENEMY_TEAM);
  // The battle frame sets the role through its link.
  ASSERT_TRUE(ns_scene_ingame::battle_frame_links::instance().reset_init(team_enum::ENEMY_TEAM,
                                                                         static_cast<int>(role::OFFENSE)));
  // Read from the side itself, this shows that the link reached the same team that side() returns.
  EXPECT_EQ(enemy.get_battle_type(), role::OFFENSE);
  ASSERT_TRUE(enemy.make_reserved_items());
  // Taken before making starts, because the count falls to 0 as records are used up.
  const int32_t reserved = enemy.make_reserved_count();
  ASSERT_GT(reserved, 0);
  int made = 0;
  make_over_frames(enemy, made);
  EXPECT_EQ(enemy.make_reserved_count(), 0);
  // Equality means no record was skipped or failed on the way, which the emptied reserve alone
  // would not show.
  EXPECT_EQ(made, reserved);
  EXPECT_EQ(enemy.unit_count(), made);
  expect_inside_field(enemy);
}

TEST_F(battle_sides_join, my_side_is_made_from_the_stage_party_with_its_hero_on_the_grid) {
  constexpr int32_t HERO = 0;
  register_unit_template<ns_unit::hero::hero>(unit_enum::HERO, HERO);
  // The hero is added to my team's list before the party places it, and the party is set for GAME,
  // the scene SetUp switched to.
  ASSERT_TRUE(ns_unit::hero::hero_info_mgr::get_info_mgr(team_enum::MY_TEAM).add_item(static_cast<ns_unit::hero::hero_enum::index>(HERO), false, false));
  ASSERT_TRUE(ns_party::party_info_mgr::get_info_mgr(team_enum::MY_TEAM)
                  .party_set(ns_scene::scene_enum::GAME, 0, 0, HERO, false, false, false, false));
  ns_team::team_base& mine = side(team_enum::MY_TEAM);
  ASSERT_TRUE(mine.reset_init(role::OFFENSE));
  ASSERT_TRUE(mine.make_reserved_items());
  int made = 0;
  make_over_frames(mine, made);
  // Stops the test before front() is called on a side with no units.
  ASSERT_GE(made, 1);
  const ns_unit::unit* hero = mine.get_unit(mine.get_unit_index_list().front());
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->unit_type(), unit_enum::HERO);
  EXPECT_EQ(hero->index(), HERO);
  expect_inside_field(mine);
}

}  // namespace
