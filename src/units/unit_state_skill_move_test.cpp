#include <gtest/gtest.h>

#include <vector>

#include "abilities/ability_stat_data.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/ui_camera.h"
#include "engine/ui_screen.h"
#include "frame/resource_loader.h"
#include "support/test_battle.h"
#include "units/template_unit_view.h"
#include "units/unit_state_skill_move.h"
#include "units/unit_view_links.h"
#include "units/unit_links.h"
#include "units/world_rect_mgr.h"

namespace ns_unit {
namespace {

using team = ns_team::team_enum;
using st = unit_enum::state_type;
using test_support::test_battle;
constexpr float DT = 0.05f;

// A headless battle on a field 20 wide (x -10..10) without camera; every use of
// the skill is recorded with the user's x.
class skill_move_test : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::logic_random().seed(7);
    logic::world_rect_mgr::instance().reset_to_defaults();
    engine::game_object* root = engine::create_object("field");
    root->set_tag("field_root");
    root->add_component<engine::box_collider>()->set_size({20.0f, 6.0f, 1.0f});
    engine::create_object("appear_rect", root)->add_component<engine::box_collider>()->set_size({4.0f, 2.0f, 1.0f});
    logic::world_rect_mgr::instance().re_init();
    unit_links& links = unit_links::instance();
    links.skill_facts = [](int32_t) { return unit_skill_facts{}; };
    links.use_skill = [this](unit& in_unit) {
      uses_.push_back(in_unit.x());
      return true;
    };
  }
  void TearDown() override {
    unit_links::instance().reset_to_defaults();
    unit_view_links::instance().reset_to_defaults();
    logic::world_rect_mgr::instance().reset_to_defaults();
  }
  test_support::test_unit_kind* make(team::team_type in_team, int32_t in_id, float in_x, int32_t in_skill = -1,
                                     float in_range = 0.0f) {
    auto* made = test_battle::make_unit(test_battle::make_data(in_team, unit_enum::HERO, in_id), in_x, 0.5f);
    unit_base_stat base;
    base.skill_index = in_skill;
    base.skill_range = in_range;
    base.skill_duration = 2.0f;
    base.skill_cooltime = 8.0f;
    made->data()->set_skill_info(base);
    const ns_rect::rect_center body(0.0f, 0.5f, 1.0f, 1.0f);
    made->data()->set_rect(&body);
    made->brain()->change_state(static_cast<int>(st::IDLE_COOLTIME));
    made->data()->basic_state_ = st::IDLE_COOLTIME;
    return made;
  }
  // Frames until the unit leaves the state (at most the limit); the unit's brain only.
  int run(unit& io_unit, st in_state, int in_limit = 200) {
    int frames = 0;
    while (io_unit.is_state(in_state) && frames < in_limit) {
      io_unit.update_brain(DT, true);
      ++frames;
    }
    return frames;
  }

  engine::app app_;
  test_battle battle_;
  std::vector<float> uses_;
};

TEST_F(skill_move_test, a_tornado_turns_at_its_range_and_returns_to_its_start) {
  auto* user = make(team::MY_TEAM, 1, 0.0f, 28, 4.0f);
  user->data()->target_dir_ = unit_enum::dir::RIGHT;
  ASSERT_TRUE(user->set_state_skill_tornado());
  const int frames = run(*user, st::SKILL_TORNADO);
  ASSERT_EQ(uses_.size(), 2u);
  EXPECT_NEAR(uses_[0], 4.0f, 1e-4f);
  EXPECT_NEAR(uses_[1], -4.0f, 1e-4f);
  // 0.4 s out, 0.8 s across, 0.4 s home.
  EXPECT_NEAR(frames * DT, 1.6f, 2 * DT);
  EXPECT_FLOAT_EQ(user->x(), 0.0f);
  EXPECT_FLOAT_EQ(user->y(), 0.5f);
  EXPECT_EQ(user->current_state_type(), static_cast<int>(st::IDLE_COOLTIME));
  EXPECT_TRUE(user->is_exist_cooltime(cooltime_enum::SKILL));
}

// Without a camera the visible field is the reference window's view where
// the battle camera starts: x -10 to -10 + 17.7 on this field.
TEST_F(skill_move_test, a_rush_crosses_the_field_three_times_without_camera) {
  const float right_turn = -10.0f + state_skill_move<unit>::REFERENCE_VIEW_WIDTH + 0.5f;
  ASSERT_NEAR(right_turn, 8.21f, 0.01f);
  auto* user = make(team::MY_TEAM, 1, 0.0f, 61);
  user->data()->target_dir_ = unit_enum::dir::RIGHT;
  ASSERT_TRUE(user->set_state_skill_rush());
  run(*user, st::SKILL_RUSH);
  ASSERT_EQ(uses_.size(), 3u);
  EXPECT_GE(uses_[0], right_turn);
  EXPECT_LT(uses_[0], right_turn + 10.0f * DT);
  EXPECT_LE(uses_[1], -10.5f);
  EXPECT_GE(uses_[2], right_turn);
  // Just right of the visible field, where the last crossing ended.
  EXPECT_GE(user->x(), right_turn);
  EXPECT_LT(user->x(), right_turn + 10.0f * DT);
  EXPECT_TRUE(user->is_state(st::IDLE_COOLTIME));
}

// A dazzled flat move (it runs over its own side) and a rush, headless (no
// camera, no template loader) and in the reference 1360 x 768 window (its
// camera where the battle starts, the icon's load failing for want of an
// asset): the same turns and the same units flattened.
TEST_F(skill_move_test, a_dazzled_flat_move_and_a_rush_play_alike_headless_and_in_the_reference_window) {
  ns_unit::unit_view_links::instance().buff_row = [](int32_t in_index) -> std::optional<buff_icon_row> {
    return buff_icon_row{in_index, 1, "dazzle_attack", 3, -1};
  };
  struct outcome {
    std::vector<float> uses;
    std::vector<int32_t> flattened;
  };
  std::vector<outcome> outcomes;
  for (const bool windowed : {false, true}) {
    SCOPED_TRACE(windowed ? "window" : "headless");
    engine::game_object* camera = nullptr;
    engine::game_object* loader = nullptr;
    if (windowed) {
      engine::set_screen_size(engine::REFERENCE_SCREEN);
      camera = engine::create_object("main_camera");
      camera->set_tag(engine::camera::MAIN_TAG);
      camera->add_component<engine::camera>()->set_orthographic_size(5.0f);
      camera->set_position({-10.0f + state_skill_move<unit>::REFERENCE_VIEW_WIDTH / 2.0f, 0.0f, -10.0f});
      loader = engine::create_object("loader");
      loader->add_component<ns_loader::resource_loader>();
    }
    outcome got;
    unit_links::instance().use_ability_buff = [&got](unit&, unit& io_target, const ns_ability::ability_stat_data&) {
      got.flattened.push_back(io_target.id());
      io_target.add_cooltime(cooltime_enum::BUFF_FLAT, 5.0f, true, true, false, true);
      return true;
    };
    const int32_t base = windowed ? 10 : 0;  // the first pass's units stay, far off the field
    auto* flattener = make(team::MY_TEAM, base + 1, 0.0f, 63);
    flattener->set_view(std::make_unique<template_unit_view>(*flattener));
    ASSERT_TRUE(flattener->buff_show(ns_buff::buff_enum::DAZZLE_ATTACK, 1.0f));
    app_.step(DT);
    std::vector<unit*> made{flattener, make(team::MY_TEAM, base + 2, 3.0f), make(team::MY_TEAM, base + 3, 6.0f),
                            make(team::ENEMY_TEAM, 1000 + base + 1, 4.0f)};  // its opponents are not run over
    flattener->data()->target_dir_ = unit_enum::dir::RIGHT;
    ASSERT_TRUE(flattener->set_state_skill_flat_move());
    run(*flattener, st::SKILL_FLAT_MOVE);
    auto* rusher = made.emplace_back(make(team::MY_TEAM, base + 4, 0.0f, 61));
    rusher->data()->target_dir_ = unit_enum::dir::RIGHT;
    ASSERT_TRUE(rusher->set_state_skill_rush());
    run(*rusher, st::SKILL_RUSH);
    got.uses = uses_;
    for (int32_t& id : got.flattened) id -= base;
    outcomes.push_back(got);
    uses_.clear();
    for (unit* each : made) each->set_x(-100.0f);  // out of the next pass's way
    if (camera != nullptr) engine::destroy(camera);
    if (loader != nullptr) engine::destroy(loader);
    app_.step(DT);
  }
  EXPECT_EQ(outcomes[0].flattened, (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(outcomes[1].flattened, outcomes[0].flattened);
  ASSERT_EQ(outcomes[0].uses.size(), 4u);  // one turn of the flat move, three of the rush
  EXPECT_EQ(outcomes[1].uses, outcomes[0].uses);
}

TEST_F(skill_move_test, a_sweep_left_early_puts_the_unit_back_at_its_start) {
  auto* user = make(team::MY_TEAM, 1, 2.0f, 61);
  user->data()->target_dir_ = unit_enum::dir::LEFT;
  ASSERT_TRUE(user->set_state_skill_rush());
  for (int i = 0; i < 5; ++i) user->update_brain(DT, true);
  EXPECT_FLOAT_EQ(user->x(), 2.0f - 5 * 10.0f * DT);
  user->set_state_idle();
  EXPECT_FLOAT_EQ(user->x(), 2.0f);
  EXPECT_FLOAT_EQ(user->y(), 0.5f);
}

TEST_F(skill_move_test, a_flat_move_flattens_each_enemy_it_passes_once_and_uses_its_skill_once) {
  auto* user = make(team::MY_TEAM, 1, 0.0f, 63);
  user->data()->target_dir_ = unit_enum::dir::RIGHT;
  std::vector<int32_t> flattened;
  unit_links::instance().use_ability_buff = [&](unit&, unit& io_target, const ns_ability::ability_stat_data& in_data) {
    EXPECT_EQ(in_data.index(), ns_ability::ability_enum::FLAT);
    flattened.push_back(io_target.id());
    io_target.add_cooltime(cooltime_enum::BUFF_FLAT, 5.0f, true, true, false, true);
    return true;
  };
  make(team::ENEMY_TEAM, 1001, 3.0f);
  make(team::ENEMY_TEAM, 1002, 6.0f);
  make(team::MY_TEAM, 2, 4.0f);  // a teammate is run over unharmed
  ASSERT_TRUE(user->set_state_skill_flat_move());
  run(*user, st::SKILL_FLAT_MOVE);
  EXPECT_EQ(flattened, (std::vector<int32_t>{1001, 1002}));
  ASSERT_EQ(uses_.size(), 1u);
  EXPECT_GE(uses_[0], -10.0f + state_skill_move<unit>::REFERENCE_VIEW_WIDTH + 0.5f);
}

}  // namespace
}  // namespace ns_unit
