/*
 * Plays the soldier_lancer skeleton, then a unit without a skeleton and one with a sprite, and
 * checks bone positions, event timing and return values. heard_events turns each raised event into
 * a text line ending in its frame number, so one list comparison checks kind, order and time
 * together. Frames pass only when a test steps the app by FRAME, which makes the expected frame
 * numbers exact.
 */
#include "units/unit_model_spine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "engine/time.h"
#include "units/unit.h"
#include "units/unit_model_sprite.h"

namespace {

using ns_unit::unit_model_spine;
using ::testing::ElementsAre;

constexpr float FRAME = 1.0f / 60.0f;

// The eight events, one line each, with the frame they arrived in.
struct heard_events {
  std::vector<std::string> lines;
  void note(const std::string& in_line) { lines.push_back(in_line + "@" + std::to_string(engine::frame_count())); }
  void on_attack(const std::vector<engine::vec2>& in_pos) { note("attack/" + std::to_string(in_pos.size())); }
  void on_skill(int32_t in_value) { note("skill=" + std::to_string(in_value)); }
  void on_attack_end() { note("attack_end"); }
  void on_skill_end() { note("skill_end"); }
  void on_dead_end() { note("dead_end"); }
  void on_hurt_end() { note("hurt_end"); }
  void on_appear_end() { note("appear_end"); }
  void on_end(const std::string& in_name) { note("end:" + in_name); }
  void attach(ns_unit::unit_model_abstract& in_model) {
    in_model.event_attack.subscribe(this, &heard_events::on_attack);
    in_model.event_skill.subscribe(this, &heard_events::on_skill);
    in_model.event_attack_ani_end.subscribe(this, &heard_events::on_attack_end);
    in_model.event_skill_ani_end.subscribe(this, &heard_events::on_skill_end);
    in_model.event_dead_ani_end.subscribe(this, &heard_events::on_dead_end);
    in_model.event_hurt_ani_end.subscribe(this, &heard_events::on_hurt_end);
    in_model.event_appear_ani_end.subscribe(this, &heard_events::on_appear_end);
    in_model.event_ani_end.subscribe(this, &heard_events::on_end);
  }
};

// Members are built in this order and destroyed in reverse, so the app exists before the first
// object is created and outlives the other members.
struct unit_model_fixture : ::testing::Test {
  engine::app the_app;
  engine::game_object* root = engine::create_object("unit");
  ns_unit::unit* owner = root->add_component<ns_unit::unit>();
  engine::game_object* model_obj = engine::create_object("model", root);
  heard_events heard;

  void SetUp() override {
    ASSERT_EQ(model_obj->add_component<engine::skeleton_animation>()->set_skeleton_data("soldier_lancer"), 1);
    model_obj->add_component<engine::mesh_renderer>();
  }
  void run(int in_frames) {
    for (int i = 0; i < in_frames; ++i) the_app.step(FRAME);
  }
};

TEST_F(unit_model_fixture, collects_the_numbered_bones_in_order_and_skips_missing_numbers) {
  // The offset shows that positions are in world space: bullet1 sits 0.4 right of the root, so 2 +
  // 0.4 gives 2.4, and bullet3 sits 0.8 above it, giving 1.8.
  root->set_position({2, 1, 0});
  unit_model_spine model(owner);
  ASSERT_NE(model.model(), nullptr);
  EXPECT_EQ(model.bullet_bone_count(), 2u);  // bullet1, bullet3; bullet6 is never looked up
  const auto* positions = model.get_bullet_pos_list();
  ASSERT_NE(positions, nullptr);
  ASSERT_EQ(positions->size(), 2u);
  EXPECT_FLOAT_EQ((*positions)[0].x, 2.4f);  // bullet1 first
  EXPECT_FLOAT_EQ((*positions)[1].y, 1.8f);
  EXPECT_FLOAT_EQ(model.get_skill_hit_pos().y, 1.8f);
  model.dispose();
  EXPECT_EQ(model.get_bullet_pos_list(), nullptr);
  EXPECT_FALSE(model.ani_idle(true));
}

TEST(unit_model, the_attack_event_fires_on_exact_frames_by_model_and_game_speed) {
  struct row {
    float model_speed;
    float game_speed;
    int attack_frame;
    int end_frame;
  };
  // At normal speed the attack event falls 0.3 s in, at 18 frames, and the end at 0.7 s, 42
  // frames. Doubling either the model speed or the game speed halves both, to 9 and 21.
  for (const row& r : {row{1, 1, 18, 42}, row{2, 1, 9, 21}, row{1, 2, 9, 21}}) {
    engine::app app;
    auto* unit_root = engine::create_object("u");
    auto* obj = engine::create_object("m", unit_root);
    obj->add_component<engine::skeleton_animation>()->set_skeleton_data("soldier_lancer");
    unit_model_spine model(unit_root->add_component<ns_unit::unit>());
    heard_events seen;
    seen.attach(model);
    engine::set_time_scale(r.game_speed);
    app.step(FRAME);  // the scale applies from the next frame
    // Counting starts after the extra step, so the row's frame numbers are relative to the start
    // of the animation.
    const int64_t start = engine::frame_count();
    ASSERT_TRUE(model.set_speed(r.model_speed));
    ASSERT_TRUE(model.ani_attack());
    // 45 frames outlast the slowest row, which ends at 42; ElementsAre also fails if a faster row
    // raises anything further in the frames left over.
    for (int i = 0; i < 45; ++i) app.step(FRAME);
    EXPECT_THAT(seen.lines, ElementsAre("attack/2@" + std::to_string(start + r.attack_frame),
                                        "attack_end@" + std::to_string(start + r.end_frame)))
        << r.model_speed << " x " << r.game_speed;
  }
}

TEST_F(unit_model_fixture, events_match_by_name_and_defense_ready_runs_into_a_looping_defense) {
  unit_model_spine model(owner);
  heard.attach(model);
  ASSERT_TRUE(model.ani_skill());
  run(61);
  // The skill animation carries an attack event too: it is matched by event name, whatever
  // animation is playing. At 60 frames a second the three lines fall at 0.2, 0.5 and 1 second.
  EXPECT_THAT(heard.lines, ElementsAre("attack/2@12", "skill=7@30", "skill_end@60"));
  heard.lines.clear();
  ASSERT_TRUE(model.ani_start(unit_model_spine::ANI_DEFENSE_READY, false, true));
  // Long enough for defense_ready to end and hand over; its end must leave no line.
  run(12);
  EXPECT_TRUE(heard.lines.empty());
  EXPECT_EQ(model.current_ani_name(), "defense");
  run(90);
  EXPECT_EQ(heard.lines.size(), 1u);  // its first cycle only
  EXPECT_EQ(heard.lines.front().substr(0, 12), "end:defense@");
}

TEST_F(unit_model_fixture, a_cut_animation_is_silenced_and_other_ends_go_to_their_events) {
  unit_model_spine model(owner);
  heard.attach(model);
  model.ani_attack();
  // Stops short of frame 18, where the uncut attack would raise its event.
  run(5);
  model.ani_hurt();  // cuts the attack: no attack event, no attack end
  EXPECT_TRUE(model.is_hurt_ani_ing());
  run(30);
  model.ani_appear();
  run(30);
  // boom has no end event of its own, so its end arrives by name through event_ani_end.
  model.ani_start(unit_model_spine::ANI_BOOM, false, true);
  run(30);
  model.ani_dead();
  run(40);
  // One line for each animation that ran to its end; the cut attack adds none.
  ASSERT_EQ(heard.lines.size(), 4u);
  EXPECT_EQ(heard.lines[0].substr(0, 8), "hurt_end");
  EXPECT_EQ(heard.lines[1].substr(0, 10), "appear_end");
  EXPECT_EQ(heard.lines[2].substr(0, 8), "end:boom");
  EXPECT_EQ(heard.lines[3].substr(0, 8), "dead_end");
  // The death does not loop, so once it has ended no animation is current.
  EXPECT_EQ(model.current_ani_name(), "");
  EXPECT_FALSE(model.set_speed(-1));
  EXPECT_FALSE(model.ani_start("fly", true, true));
}

TEST(unit_model, without_a_skeleton_or_with_a_sprite_nothing_plays) {
  engine::app the_app;
  auto* root = engine::create_object("unit");
  auto* owner = root->add_component<ns_unit::unit>();
  unit_model_spine bare(owner);
  EXPECT_EQ(bare.model(), nullptr);
  EXPECT_FALSE(bare.ani_attack());
  EXPECT_EQ(bare.get_hit_pos().x, 0.0f);
  EXPECT_EQ(bare.get_bullet_pos_list(), nullptr);
  auto* sprite = engine::create_object("sprite", root)->add_component<engine::sprite_renderer>();
  // Created after the sprite, because the constructor looks the renderer up once.
  ns_unit::unit_model_sprite flat(owner);
  EXPECT_TRUE(flat.set_flip(true));
  EXPECT_EQ(sprite->owner()->local_scale().x, -1.0f);
  EXPECT_FALSE(flat.ani_idle(true));
  EXPECT_FALSE(flat.has_ani("idle"));
}

}  // namespace
