/*
 * Runs the view in a stepped engine app with a hand-built unit template, and checks that events,
 * bone positions, gauge values and the appear animation pass between unit, view and model. SetUp
 * puts the view and a recording attack into unit_links, make_unit builds the objects in the order
 * the view's constructor needs, and run steps the app at 60 frames a second. The links and the
 * unit manager are shared singletons, so TearDown puts them back for the next test.
 */
#include "units/template_unit_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "engine/time.h"
#include "engine/ui_graphic.h"
#include "support/test_battle.h"
#include "units/unit_attack_abstract.h"
#include "units/unit_gauges.h"
#include "units/unit_links.h"
#include "units/unit_mgr.h"
#include "units/unit_revival_data.h"
#include "units/unit_view_links.h"

namespace {

using namespace ns_unit;
using ns_team::team_enum;
using test_support::test_battle;

constexpr float FRAME = 1.0f / 60.0f;

// Notes the frame each attack start arrives in.
struct frame_attack : unit_attack_abstract {
  // The list belongs to the fixture and is held by reference, so a test can read the frames
  // without reaching into the attack object.
  explicit frame_attack(std::vector<int64_t>& out_frames) : frames(out_frames) {}
  bool attack_ready(unit*, bool) override { return true; }
  bool attack_start(bool, int, const std::vector<engine::vec2>&) override {
    frames.push_back(engine::frame_count());
    return true;
  }
  bool attack_target_add(unit*, bool) override { return true; }
  bool attack_target_reset() override { return true; }
  bool is_attack() const override { return false; }
  void reset() override {}
  std::vector<int64_t>& frames;
};

struct template_unit_view_test : ::testing::Test {
  // Declared first, so the app is built before the battle and the catalogue and destroyed after
  // them.
  engine::app the_app;
  test_battle battle;
  test_support::test_catalogue catalogue;
  std::vector<int64_t> attack_frames;
  engine::image* hp_image = nullptr;

  void SetUp() override {
    catalogue.add_kind(0, 1.0f);
    unit_mgr::instance().set_catalogue(unit_enum::MONSTER, &catalogue);
    unit_links& links = unit_links::instance();
    links.make_view = [](unit& io_unit) -> std::unique_ptr<unit_view> {
      return std::make_unique<template_unit_view>(io_unit);
    };
    links.make_unit_attack = [this](unit&) { return std::make_unique<frame_attack>(attack_frames); };
  }
  void TearDown() override {
    // The manager was given a pointer to the fixture's catalogue and the attack link captures the
    // fixture, so both are dropped before the fixture is destroyed.
    unit_mgr::instance().set_catalogue(unit_enum::MONSTER, nullptr);
    unit_links::instance().reset_to_defaults();
    unit_view_links::instance().reset_to_defaults();
  }
  // The object a unit template holds: the unit at the root, the skeleton on
  // the model object, the hp gauge with its filled image.
  test_support::test_unit_kind* make_unit() {
    engine::game_object* root = engine::create_object("unit");
    engine::game_object* model = engine::create_object("model", root);
    EXPECT_EQ(model->add_component<engine::skeleton_animation>()->set_skeleton_data("soldier_lancer"), 1);
    model->add_component<engine::mesh_renderer>();
    model->add_component<model_obj>();
    engine::game_object* gauge = engine::create_object("hp_gauge", root);
    hp_image = gauge->add_component<engine::image>();
    gauge->add_component<hp_gauge>()->set_image(hp_image);
    auto* made = root->add_component<test_support::test_unit_kind>();
    made->type_ = unit_enum::MONSTER;
    const unit_make_data data = test_battle::make_data(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1);
    // init makes the view through links.make_view, and the view looks for its model object and
    // gauge at that moment, so the children are added first. add_event comes after init because it
    // subscribes to the view that init made.
    made->init(&data, false);
    made->add_event();
    made->reset(true);
    return made;
  }
  void run(int in_frames) {
    for (int i = 0; i < in_frames; ++i) the_app.step(FRAME);
  }
};

TEST_F(template_unit_view_test, the_skeleton_attack_event_reaches_the_unit_on_its_frame) {
  test_support::test_unit_kind* made = make_unit();
  ASSERT_NE(dynamic_cast<template_unit_view*>(made->view()), nullptr);
  run(1);
  const int64_t start = engine::frame_count();
  ASSERT_TRUE(made->ani_attack_start());
  // 30 frames cover 0.5 s, so an event at 0.3 s falls inside the run with 12 frames to spare, in
  // which a repeated event would raise the count above 1.
  run(30);
  // The event sits at 0.3 s: the 18th frame counting the start frame's successor as 1.
  ASSERT_EQ(attack_frames.size(), 1u);
  EXPECT_EQ(attack_frames[0] - start, 18);
}

// Skill volleys start at the skill bones, never at the attack bones.
TEST_F(template_unit_view_test, skill_bullet_positions_come_from_the_skill_bones) {
  test_support::test_unit_kind* made = make_unit();
  const std::vector<engine::vec2> attack = made->view()->bullet_pos_list();
  const std::vector<engine::vec2> skill = made->view()->skill_bullet_pos_list();
  ASSERT_EQ(attack.size(), 2u);
  ASSERT_EQ(skill.size(), 1u);
  // Differences are compared, so the place where the unit stands does not matter.
  EXPECT_NEAR(attack[0].x - skill[0].x, 0.2f, 1e-5f);  // bullet1 at 0.4, skill_bullet1 at 0.2
  EXPECT_NEAR(skill[0].y - attack[0].y, 0.5f, 1e-5f);
}

TEST_F(template_unit_view_test, the_hp_gauge_follows_a_hit_and_the_unit_names_reach_the_model) {
  test_support::test_unit_kind* made = make_unit();
  EXPECT_FLOAT_EQ(hp_image->fill_amount(), 1.0f);
  // The unit has 100 hp, so taking 25 leaves 75 / 100 = 0.75 on the gauge.
  made->sub_hp(25);
  EXPECT_TRUE(made->refresh_hp_gauge());
  EXPECT_FLOAT_EQ(hp_image->fill_amount(), 0.75f);
  // "hurt" and "dead" are the model's "damage" and "death".
  EXPECT_TRUE(made->view()->play("hurt", false, false));
  EXPECT_TRUE(made->view()->is_hurt_ani_ing());
  EXPECT_TRUE(made->view()->play("dead", false, false));
  // This name is none of the three that play maps, so it goes to the model's ani_start, whose
  // false comes back through play.
  EXPECT_FALSE(made->view()->play("missing", false, false));
}

TEST_F(template_unit_view_test, a_revived_unit_shows_the_appear_particle_with_its_gauge_refilled) {
  test_support::test_unit_kind* made = make_unit();
  int appear_particles = 0;
  unit_view_links::instance().show_appear_particle = [&](unit& in_unit) {
    EXPECT_EQ(&in_unit, made);
    return ++appear_particles > 0;
  };
  made->sub_hp(100);
  // With the third argument false the do_before_dead hook is skipped and cannot bring the unit
  // back first. Revival at 0.5 then gives 50 of 100 hp, the half-filled gauge checked below.
  made->dead(false, false, false);
  ASSERT_TRUE(made->revival(unit_revival_data(made, 0.5f), false));
  EXPECT_EQ(appear_particles, 1);
  EXPECT_FLOAT_EQ(hp_image->fill_amount(), 0.5f);
}

}  // namespace

namespace {

// A unit made with an appear animation waits with its model hidden; the
// appear state shows it, so the animation runs out and the unit goes on.
TEST_F(template_unit_view_test, the_appear_state_shows_the_hidden_model_and_ends_with_the_animation) {
  test_support::test_unit_kind* made = make_unit();
  made->view()->set_model_visible(false);
  // The two flags ask for the change now, and without checking whether the current state allows
  // it.
  ASSERT_TRUE(made->reset_basic_state(unit_enum::state_type::IDLE_COOLTIME, true, true));
  EXPECT_EQ(made->current_state_type(), static_cast<int>(unit_enum::state_type::APPEAR));
  // 40 frames are about 0.67 s, well past the 24 frames that 0.4 s takes.
  run(40);  // the sample's appear lasts 0.4 s
  EXPECT_TRUE(made->owner()->find_child("model")->active_self());
  EXPECT_EQ(made->current_state_type(), static_cast<int>(unit_enum::state_type::IDLE_COOLTIME));
}

}  // namespace
