/*
 * Plays real skeleton data through the two wrappers and compares what subscribers hear with what
 * the runtime's track holds. Most cases share a fixture with a bound model_spine and a listener
 * that writes each report as a line of text. Time moves only when the app is stepped, so a test
 * chooses how far an animation gets by its number of frames. The last case covers the UI wrapper,
 * whose stop and speed rules differ from those of the world one.
 */
#include "ui/model_spine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "ui/model_spine_ui.h"

namespace {

using ::testing::ElementsAre;

// Listens to a wrapper's two events, one line per report.
struct listener {
  // Both kinds of report go into one list, so a test can also check their order against each
  // other.
  std::vector<std::string> lines;
  void on_event(const std::string& in_name, int32_t in_value) {
    lines.push_back(in_name + "=" + std::to_string(in_value));
  }
  void on_complete(const std::string& in_name) { lines.push_back(in_name + ":complete"); }
  template <class W>
  void attach(W& in_wrapper) {
    in_wrapper.event_event.subscribe(this, &listener::on_event);
    in_wrapper.event_complete.subscribe(this, &listener::on_complete);
  }
};

// Members are built top to bottom and destroyed in reverse: the app exists before the objects made
// in it, and the spine removes its listeners while the app is still alive.
struct model_spine_fixture : ::testing::Test {
  engine::app the_app;
  engine::game_object* obj = engine::create_object("hero");
  engine::skeleton_animation* anim = obj->add_component<engine::skeleton_animation>();
  model::model_spine spine;
  listener heard;

  void SetUp() override {
    // The data has to be set before init, because bind refuses a skeleton without it.
    ASSERT_EQ(anim->set_skeleton_data("hero_knight"), 1);
    obj->add_component<engine::mesh_renderer>();
    ASSERT_TRUE(spine.init(obj));
    heard.attach(spine);
  }
  // The default step of 0.125 s is exact in binary, so track times can be compared without a
  // tolerance.
  void run(int in_frames, float in_dt = 0.125f) {
    for (int i = 0; i < in_frames; ++i) the_app.step(in_dt);
  }
  engine::track_entry_ptr current() const { return anim->state()->get_current(0); }
};

TEST(model_spine, reads_as_absent_before_init) {
  engine::app the_app;
  model::model_spine spine;
  EXPECT_EQ(spine.sorting_order(), -1);
  EXPECT_FALSE(spine.play("idle", true, true));
  EXPECT_FALSE(spine.stop());
  EXPECT_FALSE(spine.set_flip(true));
  EXPECT_FALSE(spine.dispose_tracks());
  EXPECT_EQ(spine.current_ani_name(), "");
  EXPECT_EQ(spine.color(), engine::color{});
  EXPECT_FALSE(spine.init(nullptr));
  EXPECT_FALSE(spine.init(engine::create_object("bare")));
  // Here the component exists but was given no skeleton data, so init gets as far as bind and
  // fails there.
  auto* no_data = engine::create_object("no_data")->add_component<engine::skeleton_animation>();
  EXPECT_FALSE(spine.init(no_data->owner()));
}

TEST_F(model_spine_fixture, blending_mixes_only_between_different_animations) {
  ASSERT_TRUE(spine.play("idle", true, true));
  EXPECT_EQ(current()->mix_duration(), 0.2f);  // differs from the empty last name; nothing to mix from
  ASSERT_TRUE(spine.play("attack", false, true));
  EXPECT_EQ(current()->mix_duration(), 0.2f);
  ASSERT_TRUE(spine.play("attack", false, true));
  EXPECT_EQ(current()->mix_duration(), 0.0f);
  // The name differs from the last one, so the 0 comes from blending being switched off.
  ASSERT_TRUE(spine.play("idle", true, false));
  EXPECT_EQ(current()->mix_duration(), 0.0f);
}

TEST_F(model_spine_fixture, an_unknown_name_is_refused_and_the_current_animation_keeps_reporting) {
  ASSERT_TRUE(spine.play("attack", false, false));
  EXPECT_FALSE(spine.play("fly", true, true));
  EXPECT_FALSE(spine.play("", true, true));
  EXPECT_EQ(spine.current_ani_name(), "attack");
  // 7 frames are 0.875 s, enough for attack to finish. The two refused plays left its entry in
  // place, so its reports still arrive.
  run(7);
  EXPECT_THAT(heard.lines, ElementsAre("sound=3", "attack=1", "attack:complete"));
}

TEST_F(model_spine_fixture, speed_is_clamped_kept_for_later_plays_and_survives_a_pause) {
  // There is no entry yet; the value is stored and reaches the entry that play makes next.
  EXPECT_TRUE(spine.set_speed(0.5f));  // before any play
  ASSERT_TRUE(spine.play("idle", true, false));
  EXPECT_EQ(current()->time_scale(), 0.5f);
  EXPECT_TRUE(spine.set_speed(5.0f));
  EXPECT_EQ(current()->time_scale(), 3.0f);
  EXPECT_FALSE(spine.set_speed(-1.0f));
  EXPECT_EQ(current()->time_scale(), 3.0f);
  EXPECT_TRUE(spine.stop());
  // With the state's time scale at 0 the frames pass but the track time stays at 0.
  run(2);
  EXPECT_EQ(current()->track_time(), 0.0);
  EXPECT_TRUE(spine.resume());
  run(1);
  // One frame of 0.125 s at the kept speed of 3 gives 0.375, so resume restored the state's scale
  // without touching the entry's.
  EXPECT_EQ(current()->track_time(), 0.375);
}

TEST_F(model_spine_fixture, a_loop_reports_its_first_completion_once_then_nothing_more) {
  ASSERT_TRUE(spine.play("attack", true, false));
  run(20);  // two and a half cycles of 0.8 s
  // The 20 frames cover 2.5 s and the animation completes more than once, but the first reported
  // completion forgets the entry, which silences its later events too.
  EXPECT_THAT(heard.lines, ElementsAre("sound=3", "attack=1", "attack:complete"));
  EXPECT_EQ(spine.current_ani_name(), "");
}

TEST_F(model_spine_fixture, an_entry_replaced_by_a_newer_play_reports_nothing) {
  ASSERT_TRUE(spine.play("attack", false, true));
  // 0.25 s is enough for attack's sound event but not for its hit, which is why only "sound=3" is
  // heard from it.
  run(2);
  ASSERT_TRUE(spine.play("idle", true, true));  // attack still mixes and fires its hit, unheard
  run(10);
  EXPECT_THAT(heard.lines, ElementsAre("sound=3", "idle:complete"));
}

TEST_F(model_spine_fixture, a_completion_listener_may_play_the_next_animation) {
  struct chain {
    model::model_spine* spine;
    void on_complete(const std::string& in_name) {
      // Runs inside the dispatch of attack's completion, so play is entered while onComplete is
      // still on the stack.
      if (in_name == "attack") spine->play("skill", false, true);
    }
  } next{&spine};
  spine.event_complete.subscribe(&next, &chain::on_complete);
  ASSERT_TRUE(spine.play("attack", false, true));
  run(7);
  // Would be empty if onComplete cleared the entry after its listeners instead of before them.
  EXPECT_EQ(spine.current_ani_name(), "skill");
  run(10);
  // The second "attack=1" and the "attack=2" are events of the skill animation, heard because its
  // entry is now the current one.
  EXPECT_THAT(heard.lines, ElementsAre("sound=3", "attack=1", "attack:complete", "attack=1", "attack=2",
                                       "skill:complete"));
}

TEST_F(model_spine_fixture, without_completion_listeners_the_entry_stays_but_reads_complete) {
  // Drops only the completion subscriber; the listener still hears events.
  spine.event_complete.clear();
  ASSERT_TRUE(spine.play("attack", true, false));
  run(10);  // into the second cycle: its events are still forwarded
  EXPECT_THAT(heard.lines, ElementsAre("sound=3", "attack=1", "sound=3", "attack=1"));
  // The entry is still stored, but its completion count is above 0, so the name reads as empty.
  EXPECT_EQ(spine.current_ani_name(), "");
}

TEST_F(model_spine_fixture, flip_tint_bones_events_and_sorting_order) {
  EXPECT_TRUE(spine.set_flip(true));
  EXPECT_EQ(anim->get_skeleton()->scale_x(), -1.0f);
  // The flip shows in the bone's world position at once, with no frame stepped in between.
  EXPECT_FLOAT_EQ(spine.find_bone("hand")->world_x, -0.35f);
  EXPECT_EQ(spine.find_bone("tail"), nullptr);
  spine.set_color({1.0f, 0.5f, 0.5f, 1.0f});
  spine.set_alpha(0.25f);
  // Red, green and blue come from set_color and only the alpha from set_alpha.
  EXPECT_EQ(spine.color(), (engine::color{1.0f, 0.5f, 0.5f, 0.25f}));
  ASSERT_NE(spine.find_event("attack"), nullptr);
  EXPECT_EQ(spine.find_event(""), nullptr);
  EXPECT_TRUE(spine.has_ani("die"));
  EXPECT_FALSE(spine.has_ani(""));
  spine.set_sorting_order(12);
  EXPECT_EQ(spine.sorting_order(), 12);
  EXPECT_EQ(spine.animation_transform(), obj);
}

TEST_F(model_spine_fixture, dispose_clears_the_tracks_and_the_subscribers) {
  ASSERT_TRUE(spine.play("idle", true, false));
  EXPECT_TRUE(spine.dispose_tracks());
  EXPECT_EQ(current(), nullptr);
  // The fixture's listener is still subscribed: dispose_tracks leaves subscribers alone, and the
  // dispose below removes them.
  EXPECT_EQ(spine.event_complete.count(), 1);
  spine.play("idle", true, false);
  spine.dispose();
  EXPECT_EQ(current(), nullptr);
  EXPECT_EQ(spine.current_ani_name(), "");
  EXPECT_TRUE(spine.event_event.empty());
  EXPECT_TRUE(spine.event_complete.empty());
}

TEST(model_spine_ui, stop_clears_the_track_while_pause_keeps_it) {
  engine::app the_app;
  auto* gfx = engine::create_object("portrait")->add_component<engine::skeleton_graphic>();
  ASSERT_EQ(gfx->set_skeleton_data("soldier_archer"), 1);
  model::model_spine_ui spine;
  // Before init the speed reads as -1, which tells a missing skeleton from a paused one at 0.
  EXPECT_EQ(spine.speed(), -1.0f);
  EXPECT_FALSE(spine.raycast_target());
  ASSERT_TRUE(spine.init(gfx));
  listener heard;
  heard.attach(spine);
  ASSERT_TRUE(spine.play("attack", false));
  EXPECT_FALSE(spine.play("jump", false));
  EXPECT_TRUE(spine.pause());
  EXPECT_EQ(spine.speed(), 0.0f);
  // A pause keeps the entry on its track, so the name can still be read.
  EXPECT_EQ(spine.current_ani_name(), "attack");
  EXPECT_TRUE(spine.resume());
  spine.set_speed(4.0f);  // unclamped
  // Two frames of 0.125 s at speed 4 play 1 s of animation, enough to reach the end of attack.
  for (int i = 0; i < 2; ++i) the_app.step(0.125f);
  EXPECT_THAT(heard.lines, ElementsAre("attack=1", "attack:complete"));
  ASSERT_TRUE(spine.play("idle", true));
  // This stop empties the track, whereas model_spine::stop only freezes the state and keeps the
  // entry.
  EXPECT_TRUE(spine.stop());
  EXPECT_EQ(spine.current_ani_name(), "");
  EXPECT_EQ(gfx->state()->get_current(0), nullptr);
  spine.set_raycast_target(false);
  EXPECT_FALSE(gfx->raycast_target());
  EXPECT_EQ(spine.animation_transform(), gfx->owner());
  // The portrait object was never given a rect_transform, so there is none to return.
  EXPECT_EQ(spine.rect_transform(), nullptr);
}

}  // namespace
