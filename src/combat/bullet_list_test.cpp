// Bullets in flight: flight times, when an image projectile hits, pooling by
// bullet index, and projectiles that cannot start.
#include "combat/bullet_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/bullet_img.h"
#include "combat/bullet_links.h"
#include "combat/bullet_local_data.h"
#include "combat/bullet_mgr.h"
#include "combat/bullet_move.h"
#include "combat/bullet_particle.h"
#include "combat/projectile_script.h"
#include "engine/rigid_body.h"
#include "engine/app.h"
#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "frame/test_content_dir.h"
#include "support/test_battle.h"
#include "units/unit.h"

namespace ns_bullet {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// The distance is rounded before it is divided, so a step of (3, 4) at speed 10 gives 5 / 10 =
// 0.5. A step under half a unit gives a time of 0, which is still a valid flight, while a speed of
// 0 or below gives no time at all.
TEST(bullet_move, flight_time_comes_from_the_rounded_distance) {
  struct row {
    engine::vec3 to;
    float speed;
    std::optional<float> time;
  };
  const row rows[] = {
      {{3.4f, 0.4f, 0.0f}, 8.0f, 0.375f},  // dx 3, dy 0, d 3
      {{0.4f, -0.4f, 0.0f}, 8.0f, 0.0f},   // under half a unit both ways
      {{3.0f, 4.0f, 0.0f}, 10.0f, 0.5f},
      {{3.0f, 4.0f, 0.0f}, 0.0f, std::nullopt},
      {{3.0f, 4.0f, 0.0f}, -2.0f, std::nullopt},
  };
  // Exact comparison works because 0.375, 0 and 0.5 are exact as floats; comparing the optionals
  // also tells a time of 0 from no time.
  for (const row& r : rows) EXPECT_EQ(bullet_move_abstract::calc_time({}, r.to, r.speed), r.time) << r.to.x;
  EXPECT_FLOAT_EQ(bullet_img::rotation_from_to({0, 0, 0}, {1, 0, 0}), 90.0f);
}

// A shot faces along its path: atan2 of the step in degrees plus 90, in
// every quadrant, on the axes, in both folds of the arctangent and for a
// step of nothing.
TEST(bullet_move, rotation_follows_the_step_in_every_direction) {
  const engine::vec3 from{1.5f, -0.5f, 0.0f};
  const float steps[][2] = {{1, 0},      {0, 1},         {-1, 0},     {0, -1},    {0, 0},     {-0.0f, 0},
                            {1, 1},      {-1, 1},        {-1, -1},    {1, -1},    {3, 0.2f},  {0.2f, 3},
                            {-7, 0.01f}, {0.001f, -40}, {2.4f, 1.0f}, {1.0f, 2.5f}, {-0.41f, 1}, {1e-6f, 1}};
  for (const auto& step : steps) {
    const engine::vec3 to{from.x + step[0], from.y + step[1], 0.0f};
    // The step is taken back from the two points instead of from the table, since the addition has
    // already rounded it: 1.5 + 1e-6 is stored as about 1.5 + 9.54e-7.
    const float expected = std::atan2(to.y - from.y, to.x - from.x) * 57.29578f + 90.0f;
    EXPECT_NEAR(bullet_img::rotation_from_to(from, to), expected, 1e-4f) << step[0] << ", " << step[1];
  }
}

// A list in the scene, bullet rows 7 (straight), 8 (speed 0) and 9 (curved), their image templates, two units.
class bullet_list_test : public ::testing::Test {
 protected:
  void SetUp() override {
    // The seven nulls fill positions 0 to 6, so that the position of each row equals its i. Rows
    // are looked up by position, and without the padding index 7 would find nothing.
    content_.write("data/bullet", R"({"infos":[null,null,null,null,null,null,null,)"
                                  R"({"i":7,"s_o":0,"m_t":0,"s":0},{"i":8,"s_o":-8,"m_t":0,"s":0},)"
                                  R"({"i":9,"s_o":0,"m_t":1,"s":1},{"i":10,"s_o":0,"m_t":0,"s":0}]})");
    ASSERT_EQ(local_data::instance().load_data(), 1);
    engine::register_template("bullet/10", build_particle_bullet);
    for (const char* name : {"particle/fly", "particle/impact"}) engine::register_template(name, [](engine::game_object&) {});
    for (const char* name : {"bullet/7", "bullet/8", "bullet/9"})
      engine::register_template(name, [](engine::game_object& io_root) { io_root.add_component<bullet_img>(); });
    list_ = engine::create_object("bullets")->add_component<bullet_list>();
    for (ns_unit::unit** each : {&from_, &target_}) {
      *each = engine::create_object("unit")->add_component<ns_unit::unit>();
      (*each)->init_brain();
      (*each)->data()->set_max_hp(10);
      (*each)->data()->set_hp(10);
    }
    // Seen from the start at x 0.001 the target is 3.399 away, which rounds to 3. At the default
    // speed of 8 a flight takes 3 / 8 = 0.375 s, or 22.5 frames, and the frame counts in the tests
    // follow from that.
    target_->set_x(3.4f);
    target_->set_y(0.4f);
    from_->set_y(0.001f);  // a y of exactly 0 would be read as "the attacker's"
    // The stub notes the frame and takes no hp, so the target survives its hits until a test sets
    // the hp to 0 itself.
    bullet_links::instance().hurt = [this](ns_unit::unit&, const bullet_obj_data&) {
      hurt_frames_.push_back(frame_);
      return true;
    };
    engine::set_diagnostic_sink([this](std::string_view, std::string_view in_text) { lines_.emplace_back(in_text); });
    engine::logic_random().seed(5);
  }
  // The sink, the links and the table outlive the fixture. Two of them hold lambdas that capture
  // this, so they must be cleared before the members go.
  void TearDown() override {
    engine::set_diagnostic_sink(nullptr);
    bullet_links::instance().reset_to_defaults();
    local_data::instance().dispose();
  }
  // A particle view with its projectile on a child carrying the body.
  static void build_particle_bullet(engine::game_object& io_root) {
    // The fields a template would carry are set by hand. projectile_ must not stay null, since
    // bullet_particle refuses to start without it.
    auto* view = io_root.add_component<bullet_particle>();
    engine::game_object* body = engine::create_object("projectile", &io_root);
    auto* script = body->add_component<QuarnProjectileScript>();
    script->template_projectile_particle_ = "particle/fly";
    script->template_impact_particle_ = "particle/impact";
    script->rigid_body_ = body->add_component<engine::rigid_body>();
    view->projectile_ = script;
  }
  // in_delay is the record's own wait in seconds, not the frame delay passed to make_bullet.
  // is_main_target keeps its default of false, so no hit here shakes the camera.
  bullet_mgr::record_ptr record(int32_t in_index, float in_delay = 0.0f) {
    bullet_obj_data::values values;
    values.from = from_;
    values.target_data = ns_unit::unit_target_data(target_);
    values.attack = 5;
    values.bullet_index = static_cast<bullet_enum::index>(in_index);
    values.start_pos = {0.001f, 0.0f};
    values.delay = in_delay;
    return std::make_shared<bullet_obj_data>(values);
  }
  void frames(int in_count) {
    for (int i = 0; i < in_count; ++i) {
      // Counted before the step, so a hit in the first step is frame 1 and a hit before any step
      // is frame 0.
      ++frame_;
      app_.step(FRAME);
    }
  }

  engine::app app_;
  test_content_dir content_;
  test_support::direct_template_loader loader_;
  bullet_list* list_ = nullptr;
  ns_unit::unit* from_ = nullptr;
  ns_unit::unit* target_ = nullptr;
  std::vector<int> hurt_frames_;
  std::vector<std::string> lines_;
  int frame_ = 0;
};

TEST_F(bullet_list_test, an_image_waits_its_delay_flies_hits_once_and_is_pooled_for_its_own_index) {
  ASSERT_TRUE(bullet_mgr::instance().make_bullet(record(7, 0.3f), 0));
  ASSERT_EQ(list_->item_count(), 1u);
  // The pointer stays usable after the landing because the view is pooled, not destroyed; the
  // second shot is compared with it.
  const bullet_abstract* first = (*list_->items())[0];
  frames(17);
  EXPECT_FLOAT_EQ(first->owner()->position().x, 0.001f) << "still waiting its delay";
  frames(60);
  // 0.3 s (18 frames) of delay, then 0.375 s (22.5 frames) of flight.
  ASSERT_EQ(hurt_frames_.size(), 1u);
  EXPECT_NEAR(hurt_frames_[0], 41, 1);
  EXPECT_EQ(list_->item_count(), 0u);
  EXPECT_FALSE(first->owner()->active_self());
  EXPECT_EQ(loader_.loads, 1);

  ASSERT_TRUE(bullet_mgr::instance().make_bullet(record(7), 0));
  EXPECT_EQ(loader_.loads, 1) << "reused at once";
  EXPECT_EQ((*list_->items())[0], first);
  EXPECT_TRUE(first->owner()->active_self());
  frames(30);
  EXPECT_EQ(hurt_frames_.size(), 2u);
  // The view that is free at this point belongs to index 7, so a second load shows that the pool
  // does not hand it to index 9.
  ASSERT_TRUE(bullet_mgr::instance().make_bullet(record(9), 0));
  EXPECT_EQ(loader_.loads, 2) << "another index loads its own";
  EXPECT_NE((*list_->items())[0], first);
}

TEST_F(bullet_list_test, a_particle_bullet_hits_after_its_flight_time_and_is_pooled_a_second_later) {
  ASSERT_TRUE(bullet_mgr::instance().make_bullet(record(10), 0));
  ASSERT_EQ(list_->item_count(), 1u);
  const auto* view = static_cast<const bullet_particle*>((*list_->items())[0]);
  EXPECT_FLOAT_EQ(view->time(), 0.375f);
  EXPECT_TRUE(view->projectile_->projectile_particle()->active_self());
  // The view lives for 0.375 s of flight and 1 s of impact, 82.5 frames in all. 30 frames fall
  // between the hit and the end, and the 60 below go past the end.
  frames(30);
  ASSERT_EQ(hurt_frames_.size(), 1u);
  EXPECT_NEAR(hurt_frames_[0], 23, 1);
  EXPECT_TRUE(view->projectile_->impact_particle()->active_self());
  EXPECT_EQ(list_->item_count(), 1u) << "the impact still shows";
  frames(60);
  EXPECT_EQ(list_->item_count(), 0u);
  EXPECT_EQ(hurt_frames_.size(), 1u);
}

TEST_F(bullet_list_test, a_projectile_that_cannot_start_is_destroyed_or_pooled_again_with_a_line) {
  // Without a frame delay make_bullet returns true whatever the listener did, so the list's count
  // shows the refusal, not the return value.
  EXPECT_FALSE(bullet_mgr::instance().make_bullet(record(8), 0) && list_->item_count() > 0);
  EXPECT_EQ(list_->item_count(), 0u);
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_NE(lines_[0].find("bullet 8"), std::string::npos);
  // A pooled image whose next record has no attacker goes back to the pool, hidden.
  ASSERT_TRUE(bullet_mgr::instance().make_bullet(record(7), 0));
  frames(30);
  ASSERT_EQ(list_->item_count(), 0u);
  // The record is made while the attacker lives and holds it only weakly. Destroyed objects go at
  // the end of a frame, hence the one step before the record is used.
  bullet_mgr::record_ptr orphan = record(7);
  engine::destroy(from_->get_game_obj());
  frames(1);
  bullet_mgr::instance().make_bullet(orphan, 0);
  EXPECT_EQ(list_->item_count(), 0u);
  ASSERT_EQ(lines_.size(), 2u);
  EXPECT_NE(lines_[1].find("bullet 7"), std::string::npos);
  EXPECT_NE(list_->pool_pop(7), nullptr) << "kept for the next record";
}

TEST_F(bullet_list_test, an_instant_hit_lands_within_the_call_and_a_dead_target_is_not_hurt) {
  // Index -1 needs no view: the hit comes before any frame is stepped, so the noted frame is 0.
  ASSERT_TRUE(bullet_mgr::instance().make_bullet(record(-1), 0));
  EXPECT_EQ(hurt_frames_, std::vector<int>{0});
  ASSERT_TRUE(bullet_mgr::instance().make_bullet(record(7), 0));
  // The target dies in mid-flight. attack() tests for this on arrival, around frame 23, so the
  // instant hit stays the only entry.
  target_->data()->set_hp(0);
  frames(30);
  EXPECT_EQ(hurt_frames_.size(), 1u);
  EXPECT_EQ(list_->item_count(), 0u) << "the projectile still lands and is pooled";
}

}  // namespace
}  // namespace ns_bullet
