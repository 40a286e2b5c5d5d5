/*
 * Drives a model under a unit root through fixed frames and checks where both stand, which moves
 * are refused and how often the root takes a distance over. The fixture plays the unit's part by
 * listening to event_pos_reset. Expected places follow from the resting x of -0.1 and from
 * durations counted in sixtieths of a second. A last test, without the fixture, covers the fill
 * and pictures of the gauges.
 */
#include "units/model_obj.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/renderer.h"
#include "engine/sprite.h"
#include "engine/ui_graphic.h"
#include "units/unit_gauges.h"

namespace {

using ns_unit::model_obj;
using state = model_obj::MOVE_STATE;
// Durations turn into frame counts through this: 0.1 s is 6 frames, 0.15 s is 9 and 0.2 s is 12.
constexpr float FRAME = 1.0f / 60.0f;

// A unit root with its model child; the root takes over a finished push as
// the unit does.
struct model_obj_fixture : ::testing::Test {
  // Members are built in this order and destroyed in reverse: the app exists before any object,
  // and the subscription ends before the app goes.
  engine::app the_app;
  engine::game_object* root = engine::create_object("unit");
  engine::game_object* child = engine::create_object("model", root);
  // Added before the model component, whose awake looks for a mesh renderer to set up.
  engine::renderer* renderer = child->add_component<engine::mesh_renderer>();
  model_obj* model = child->add_component<model_obj>();
  int resets = 0;
  subscription taken = model->event_pos_reset.connect([this] {
    ++resets;
    // The distance must be read before reset_pos, which brings it back to zero.
    const engine::vec3 moved = model->moved_pos();
    const engine::vec3 p = root->local_position();
    root->set_local_position({p.x + moved.x, p.y + moved.y, p.z});
    model->reset_pos();
  });

  void SetUp() override {
    const ns_rect::rect_center body(0.1f, 0.5f, 0.6f, 1.0f);
    ASSERT_TRUE(model->set_rect(&body));
  }
  void run(int in_frames) {
    for (int i = 0; i < in_frames; ++i) the_app.step(FRAME);
  }
};

TEST_F(model_obj_fixture, rests_below_the_body_centre_with_quiet_mesh_settings) {
  EXPECT_FLOAT_EQ(child->local_position().x, -0.1f);
  EXPECT_FLOAT_EQ(child->local_position().y, 0.0f);
  auto* mesh = child->get_component<engine::mesh_renderer>();
  EXPECT_FALSE(mesh->use_light_probes());
  EXPECT_EQ(mesh->motion_vector_mode(), engine::mesh_renderer::motion_vectors::FORCE_NO_MOTION);
  EXPECT_FALSE(model->set_rect(nullptr));
}

TEST_F(model_obj_fixture, a_normal_push_goes_out_and_back_and_the_unit_stays) {
  // The root stands at x 0, so world and local x agree: the target is -0.07, reached after 6
  // frames, with the return taking 6 more.
  ASSERT_TRUE(model->knock_back_normal(-0.1f + 0.03f, 0.1f));
  EXPECT_FALSE(model->knock_back_normal(1.0f, 0.1f));  // one at a time
  run(6);
  EXPECT_NEAR(child->position().x, -0.07f, 1e-5f);
  EXPECT_TRUE(model->is_knock_back_ing());
  run(6);
  EXPECT_EQ(model->move_state(), state::NONE);
  EXPECT_FLOAT_EQ(child->local_position().x, -0.1f);
  EXPECT_EQ(resets, 0);
  EXPECT_FALSE(model->knock_back_normal(0.5f, 0.0f));
}

TEST_F(model_obj_fixture, a_skill_push_of_one_moves_the_root_when_it_ends) {
  // A push of 2.0 against resistance 0.5: 1.0 over 0.1 + 0.4 x 0.9 / 1.9 s.
  ASSERT_TRUE(model->knock_back_skill(-0.1f + 1.0f, 0.2895f, false));
  EXPECT_FALSE(model->knock_back_normal(0.0f, 0.1f));
  // 0.2895 s is about 17.4 frames, so after 17 the root has not moved and the 18th completes the
  // push.
  run(17);
  EXPECT_EQ(root->position().x, 0.0f);
  run(1);
  EXPECT_EQ(resets, 1);
  // The model went from -0.1 to 0.9, and the whole distance of 1.0 passes to the root while the
  // model returns to -0.1.
  EXPECT_FLOAT_EQ(root->position().x, 1.0f);
  EXPECT_FLOAT_EQ(child->local_position().x, -0.1f);
  EXPECT_EQ(model->move_state(), state::NONE);
}

TEST_F(model_obj_fixture, pushes_replace_refuse_or_hand_over_by_state) {
  ASSERT_TRUE(model->knock_back_normal(0.5f, 0.5f));
  run(3);
  ASSERT_TRUE(model->knock_back_skill(2.0f, 1.0f, false));  // replaces the normal push from its resting place
  EXPECT_EQ(resets, 0);
  EXPECT_FALSE(model->knock_back_skill(3.0f, 1.0f, false));
  // Half of the 1.0 s push from -0.1 to 2.0: 1.05 of the 2.1 is covered, which is what the root
  // receives below.
  run(30);
  ASSERT_TRUE(model->knock_back_skill(3.0f, 1.0f, true));  // the covered half goes to the root first
  EXPECT_EQ(resets, 1);
  EXPECT_NEAR(root->position().x, 1.05f, 1e-4f);
  ASSERT_TRUE(model->move_y(-0.4f, 0.2f, 0.2f, engine::tween_ease::out_bounce));
  // Force does not help against a vertical move.
  EXPECT_FALSE(model->knock_back_skill(1.0f, 0.5f, true));
  EXPECT_EQ(model->move_state(), state::MOVE_Y);
}

TEST_F(model_obj_fixture, move_y_waits_its_delay_then_falls_and_hands_over) {
  ASSERT_TRUE(model->move_y(-0.4f, 0.2f, 0.2f, engine::tween_ease::out_bounce));
  // These 12 frames use up the delay of 0.2 s, so the height is still unchanged; the fall takes
  // another 12.
  run(12);
  EXPECT_FLOAT_EQ(child->local_position().y, 0.0f);
  run(11);
  EXPECT_EQ(resets, 0);
  // Ends at 25 frames, one more than the exact 24, so a rounded sum just under 0.4 s cannot fail
  // the test.
  run(2);  // 0.4 s, within float rounding of the frame sum
  EXPECT_EQ(resets, 1);
  EXPECT_FLOAT_EQ(root->position().y, -0.4f);
  EXPECT_FALSE(model->move_y(1.0f, 0.0f, 0.0f, engine::tween_ease::linear));
}

TEST_F(model_obj_fixture, the_flash_goes_red_and_back_and_reset_restores_everything) {
  EXPECT_FALSE(model->set_twinkle(0.0f));
  ASSERT_TRUE(model->set_twinkle(0.15f));
  // Nine frames reach the red peak and nine more the starting colour.
  run(9);
  EXPECT_EQ(model->color(), model_obj::TWINKLE_COLOR);
  run(9);
  EXPECT_EQ(model->color(), engine::color{});
  ASSERT_TRUE(model->tween_scale(1.0f, 0.1f, 1.0f, 0.2f));
  model->set_twinkle(0.15f);
  model->knock_back_skill(2.0f, 1.0f, false);
  // Twelve frames finish the scaling, while the flash needs 18 and the push 60. The reset
  // therefore meets two running tweens and one finished change.
  run(12);
  EXPECT_FLOAT_EQ(child->local_scale().y, 0.1f);
  model->reset();
  EXPECT_FALSE(model->is_tween_ing());
  EXPECT_EQ(model->color(), engine::color{});
  EXPECT_EQ(child->local_scale().y, 1.0f);
  EXPECT_FLOAT_EQ(child->local_position().x, -0.1f);
  EXPECT_EQ(model->move_state(), state::NONE);
}

TEST(unit_gauges, fill_by_ratio_and_show_the_picture_of_the_type) {
  engine::app the_app;
  auto* obj = engine::create_object("gauges");
  auto* hp = obj->add_component<ns_unit::hp_gauge>();
  auto* curse = obj->add_component<ns_unit::curse_gauge>();
  EXPECT_FALSE(hp->set_ratio(1, 10));  // no image
  auto* hp_img = obj->add_component<engine::image>();
  auto* curse_img = engine::create_object("curse", obj)->add_component<engine::image>();
  hp->set_image(hp_img);
  curse->set_image(curse_img);
  EXPECT_FALSE(hp->set_type(0));  // no pictures
  auto mine = std::make_shared<engine::sprite>(engine::sprite{"gauge_my", ""});
  auto theirs = std::make_shared<engine::sprite>(engine::sprite{"gauge_enemy", ""});
  auto poison = std::make_shared<engine::sprite>(engine::sprite{"gauge_poison", ""});
  hp->set_sprites(mine, theirs, poison);
  ASSERT_TRUE(hp->set_ratio(30, 40));
  EXPECT_FLOAT_EQ(hp_img->fill_amount(), 0.75f);
  // A maximum of 0 is refused and the earlier fill stays, whereas 50 of 40 is accepted and capped
  // at a full gauge.
  EXPECT_FALSE(hp->set_ratio(5, 0));
  EXPECT_FLOAT_EQ(hp_img->fill_amount(), 0.75f);  // unchanged
  EXPECT_TRUE(hp->set_ratio(50, 40));
  EXPECT_FLOAT_EQ(hp_img->fill_amount(), 1.0f);
  struct row {
    float curse;
    float fill;
  };
  // The curse value is a percentage: 25 fills a quarter, and values outside 0 to 100 are accepted
  // but held to an empty or full gauge.
  for (const row& r : {row{150, 1}, row{-5, 0}, row{25, 0.25f}}) {
    EXPECT_TRUE(curse->set_ratio(r.curse));
    EXPECT_FLOAT_EQ(curse_img->fill_amount(), r.fill) << r.curse;
  }
  // Type 5 shows the first picture, type 1 the second and type 2 the third, in the order given to
  // set_sprites.
  EXPECT_TRUE(hp->set_type(5));
  EXPECT_EQ(hp_img->get_sprite(), mine);
  EXPECT_TRUE(hp->set_type(1));
  EXPECT_EQ(hp_img->get_sprite(), theirs);
  EXPECT_TRUE(hp->set_type(2));
  EXPECT_EQ(hp_img->get_sprite(), poison);
}

}  // namespace
