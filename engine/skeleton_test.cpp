/*
 * Checks skeleton descriptions, animation timing and the components by stepping a real app and
 * comparing what listeners report. A log writes each event and completion with its frame number,
 * so a test can pin both the order and the frame of a callback. Most timing tests step by binary
 * fractions such as 0.125 s, whose sums are exact, so the expected frames follow from plain
 * arithmetic. The fixture starts with a named skeleton set and its log attached; other tests build
 * their own app or update a bare state by hand.
 */
#include "engine/skeleton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "engine/skeleton_data.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

constexpr float DT_60 = 1.0f / 60.0f;

// What a state reported, one line per callback, with the frame it came in.
struct report_log {
  std::vector<std::string> lines;
  // The callbacks capture this, so the log must stay at its address for as long as the state can
  // report. Event lines read "3 attack:attack=1": frame, animation, event and value.
  void attach(animation_state& in_state) {
    in_state.add_event_listener([this](track_entry* e, const skeleton_event& ev) {
      lines.push_back(std::to_string(frame_count()) + " " + e->animation()->name + ":" + ev.data->name + "=" +
                      std::to_string(ev.int_value));
    });
    in_state.add_complete_listener([this](track_entry* e) {
      lines.push_back(std::to_string(frame_count()) + " " + e->animation()->name + ":complete");
    });
  }
};

// Members are built in declaration order, so the app exists before the object and component are
// made and is destroyed after the log.
struct skeleton_fixture : ::testing::Test {
  app the_app;
  game_object* obj = create_object("unit");
  skeleton_animation* anim = obj->add_component<skeleton_animation>();
  report_log log;

  void SetUp() override {
    // The state is null until a skeleton is set, so this must succeed before state() is
    // dereferenced below.
    ASSERT_EQ(anim->set_skeleton_data("hero_knight"), 1);
    log.attach(*anim->state());
  }
  void run(int in_frames, float in_dt) {
    for (int i = 0; i < in_frames; ++i) the_app.step(in_dt);
  }
};

TEST(skeleton_data, reads_the_packaged_description) {
  skeleton_data_ptr data = load_skeleton_data("hero_knight");
  ASSERT_TRUE(data);
  const skeleton_animation_data* attack = data->find_animation("attack");
  ASSERT_TRUE(attack);
  EXPECT_FLOAT_EQ(attack->duration, 0.8f);
  EXPECT_FALSE(attack->loop);
  ASSERT_EQ(attack->events.size(), 2u);
  // A timed event holds only an index; its name comes from the definition in the same data.
  EXPECT_EQ(data->events[static_cast<size_t>(attack->events[1].event_index)].name, "attack");
  EXPECT_EQ(attack->events[1].int_value, 1);
  EXPECT_TRUE(data->find_animation("idle")->loop);
  EXPECT_EQ(data->find_animation(""), nullptr);
  EXPECT_EQ(load_skeleton_data("no_such_skeleton"), nullptr);
  // A name that steps out of the skeleton folder gives null too.
  EXPECT_EQ(load_skeleton_data("../lang/lang_eng"), nullptr);
}

TEST(skeleton_data, skips_what_is_malformed) {
  EXPECT_EQ(parse_skeleton_data("", "x"), nullptr);
  EXPECT_EQ(parse_skeleton_data("[1,2]", "x"), nullptr);
  EXPECT_EQ(parse_skeleton_data(R"({"animations": []})", "x"), nullptr);
  // Each list mixes usable items with bad ones: a parent listed too late, a text where a number
  // belongs, missing names, repeated names and items that are not objects. The second "e" and the
  // second "hit" must not replace the first.
  skeleton_data_ptr data = parse_skeleton_data(R"({
    "bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a", "x": "bad"}, {"x": 1}],
    "events": [{"name": "e", "int": 4}, {"name": "e", "int": 9}, 7],
    "animations": [
      {"name": "run", "duration": -2},
      {"name": "hit", "duration": 0.5, "events": [
        {"time": 9, "name": "e"}, {"time": -1, "name": "e", "int": 2}, {"time": 0.1, "name": "missing"}]},
      {"name": "hit", "duration": 7}, {"duration": 1}, "junk"]})",
                                                "x");
  ASSERT_TRUE(data);
  ASSERT_EQ(data->bones.size(), 2u);
  EXPECT_EQ(data->bones[0].parent, -1);  // "b" was not listed yet
  EXPECT_EQ(data->bones[1].parent, 0);
  EXPECT_EQ(data->bones[1].x, 0.0f);
  ASSERT_EQ(data->events.size(), 1u);
  EXPECT_EQ(data->events[0].int_value, 4);
  ASSERT_EQ(data->animations.size(), 2u);
  EXPECT_EQ(data->animations[0].duration, 0.0f);
  const auto& hit = data->animations[1];
  EXPECT_EQ(hit.duration, 0.5f);
  ASSERT_EQ(hit.events.size(), 2u);  // clamped into [0, 0.5], sorted
  EXPECT_EQ(hit.events[0].time, 0.0f);
  // The event written second comes first, as its time of -1 is clamped to 0. The other has no
  // "int" of its own and takes 4 from the definition.
  EXPECT_EQ(hit.events[0].int_value, 2);
  EXPECT_EQ(hit.events[1].time, 0.5f);
  EXPECT_EQ(hit.events[1].int_value, 4);
}

// The frame that crosses 0.3 s, for each speed; computed by hand from the
// frame times (1/64 is exact in binary; 1/60 is the game's frame rate).
TEST_F(skeleton_fixture, an_event_fires_on_the_frame_that_crosses_its_time_at_every_speed) {
  struct row {
    float dt;
    float speed;
    int frame;
  };
  // The frame is 0.3 / (dt * speed), rounded up: at 1/64 that is 19.2, 9.6 and 38.4, giving 20, 10
  // and 39. At 1/60 the results are the whole numbers 18, 9 and 36, so the event is due right at
  // the end of a frame and summed rounding errors could delay it by one.
  const row rows[] = {
      {1.0f / 64.0f, 1.0f, 20}, {1.0f / 64.0f, 2.0f, 10}, {1.0f / 64.0f, 0.5f, 39},
      {DT_60, 1.0f, 18},        {DT_60, 2.0f, 9},         {DT_60, 0.5f, 36},
  };
  for (const row& r : rows)
    for (int repeat = 0; repeat < 2; ++repeat) {
      // Without this a hit logged by the previous run would be found on the first step.
      log.lines.clear();
      // Setting the animation again restarts it from 0, and the second repeat must hit on the same
      // frame as the first.
      track_entry_ptr entry = anim->state()->set_animation(0, "attack", false);
      ASSERT_TRUE(entry);
      entry->set_time_scale(r.speed);
      const int64_t start = frame_count();
      int hit_frame = -1;
      // The limit ends the search if the event never fires; the latest expected frame is 39.
      for (int i = 0; i < 80 && hit_frame < 0; ++i) {
        the_app.step(r.dt);
        for (const std::string& l : log.lines)
          if (l.find("attack:attack=1") != std::string::npos) hit_frame = static_cast<int>(frame_count() - start);
      }
      EXPECT_EQ(hit_frame, r.frame) << "dt " << r.dt << " speed " << r.speed;
    }
}

TEST_F(skeleton_fixture, a_non_looping_animation_completes_once_and_holds) {
  anim->state()->set_animation(0, "attack", false);
  run(8, 0.125f);  // 0.8 s is crossed on frame 7 (0.875)
  // The hit at 0.3 s is reported at 0.375, on frame 3. Frame 8 adds no line, which shows that
  // completion is not repeated.
  EXPECT_THAT(log.lines, ElementsAre("1 attack:sound=3", "3 attack:attack=1", "7 attack:complete"));
  EXPECT_EQ(anim->state()->get_current(0)->completion_count(), 1);
}

TEST_F(skeleton_fixture, a_looping_animation_fires_its_events_in_every_cycle_then_completes) {
  anim->state()->set_animation(0, "attack", true);
  run(13, 0.125f);  // 1.625 s: two cycles of 0.8
  // The second cycle starts at 0.8, so its hit is due at 1.1 and comes on frame 9 (1.125), and its
  // end at 1.6 comes on frame 13 (1.625). On frame 7 that cycle is only 0.075 s old, too early for
  // its sound, which follows on frame 8.
  EXPECT_THAT(log.lines, ElementsAre("1 attack:sound=3", "3 attack:attack=1", "7 attack:complete",
                                     "8 attack:sound=3", "9 attack:attack=1", "13 attack:complete"));
}

TEST(skeleton_state, an_event_at_time_0_fires_on_the_first_frame_and_after_each_completion) {
  app the_app;
  auto* gfx = create_object("fx")->add_component<skeleton_graphic>();
  ASSERT_EQ(gfx->set_skeleton_data("effect_flash"), 1);
  report_log log;
  log.attach(*gfx->state());
  gfx->state()->set_animation(0, "play", true);
  for (int i = 0; i < 4; ++i) the_app.step(0.25f);
  // Within one frame the completion precedes the pulse, because the event at time 0 belongs to the
  // cycle that starts after it.
  EXPECT_THAT(log.lines, ElementsAre("1 play:pulse=1", "2 play:complete", "2 play:pulse=1", "4 play:complete",
                                     "4 play:pulse=1"));
}

TEST_F(skeleton_fixture, a_frame_spanning_several_cycles_reports_them_in_time_order) {
  anim->state()->set_animation(0, "move", true);  // 0.6 s, no events
  the_app.step(1.5f);
  // 1.5 s holds two full cycles of 0.6 and half of a third, so one step reports two completions
  // under the same frame number.
  EXPECT_THAT(log.lines, ElementsAre("1 move:complete", "1 move:complete"));
}

TEST_F(skeleton_fixture, an_animation_set_by_a_listener_starts_advancing_next_frame) {
  anim->state()->add_complete_listener([this](track_entry* e) {
    if (e->animation()->name == "attack") anim->state()->set_animation(0, "skill", false);
  });
  anim->state()->set_animation(0, "attack", false);
  run(7, 0.125f);
  EXPECT_EQ(anim->state()->get_current(0)->animation()->name, "skill");
  // The attack overran its 0.8 s by 0.075 on frame 7, and that rest is not passed on to the new
  // animation.
  EXPECT_EQ(anim->state()->get_current(0)->track_time(), 0.0);
  run(4, 0.125f);  // 0.5 s of skill: its hit at 0.4 s on the fourth frame
  EXPECT_EQ(log.lines.back(), "11 skill:attack=1");
}

TEST_F(skeleton_fixture, a_replaced_entry_keeps_firing_only_while_it_mixes) {
  track_entry_ptr attack = anim->state()->set_animation(0, "attack", false);
  run(2, 0.125f);  // attack at 0.25
  track_entry_ptr idle = anim->state()->set_animation(0, "idle", true);
  // Given before the next step, so that the first frame of idle already counts towards the mix:
  // 0.125 is below 0.2, and the attack still advances.
  idle->set_mix_duration(0.2f);
  EXPECT_EQ(idle->mixing_from(), attack);
  run(1, 0.125f);  // attack reaches 0.375: its hit at 0.3 still fires, mixing
  EXPECT_EQ(log.lines.back(), "3 attack:attack=1");
  run(1, 0.125f);  // mix over (0.25 >= 0.2)
  EXPECT_EQ(idle->mixing_from(), nullptr);
  track_entry_ptr skill = anim->state()->set_animation(0, "skill", false);  // no mix
  run(1, 0.125f);
  EXPECT_EQ(skill->mixing_from(), nullptr);
}

// Each way of stopping is tried alone and undone before the next, so track time staying at 0 can
// be put down to that one.
TEST_F(skeleton_fixture, paused_disabled_or_inactive_skeletons_do_not_advance) {
  track_entry_ptr e = anim->state()->set_animation(0, "idle", true);
  anim->state()->set_time_scale(0.0f);
  run(2, 0.25f);
  EXPECT_EQ(e->track_time(), 0.0);
  anim->state()->set_time_scale(1.0f);
  obj->set_active(false);
  run(2, 0.25f);
  EXPECT_EQ(e->track_time(), 0.0);
  obj->set_active(true);
  anim->set_enabled(false);
  run(1, 0.25f);
  EXPECT_EQ(e->track_time(), 0.0);
  anim->set_enabled(true);
  set_time_scale(2.0f);  // the game speed scales skeletons too
  run(2, 0.25f);
  // Only the last two frames count: 2 * 0.25 s at double game speed is 1.0.
  EXPECT_EQ(e->track_time(), 1.0);
}

TEST_F(skeleton_fixture, bones_sit_in_the_world_and_mirror_with_a_flip) {
  obj->set_position({2.0f, 1.0f, 0.0f});
  vec2 hand{};
  ASSERT_EQ(anim->bone_world_position("hand", hand), 1);
  // The hand lies 0.35 to the right of the object and 0.8 above it: 2 + 0.35 and 1 + 0.8.
  EXPECT_FLOAT_EQ(hand.x, 2.35f);
  EXPECT_FLOAT_EQ(hand.y, 1.8f);
  // The flip is made on the skeleton, not the object, and reaches the bone's position without a
  // frame in between: 2 - 0.35 = 1.65.
  anim->get_skeleton()->set_scale_x(-1.0f);
  ASSERT_EQ(anim->bone_world_position("hand", hand), 1);
  EXPECT_FLOAT_EQ(hand.x, 1.65f);
  EXPECT_EQ(anim->bone_world_position("tail", hand), 0);
}

TEST(skeleton_state, listeners_and_tracks_are_checked) {
  // This state belongs to no component and no app tick, so it advances only through the update
  // calls below.
  animation_state state(load_skeleton_data("hero_knight"));
  EXPECT_EQ(state.set_animation(0, "nope", false), nullptr);
  EXPECT_EQ(state.set_animation(8, "idle", false), nullptr);
  EXPECT_EQ(state.set_animation(-1, "idle", false), nullptr);
  EXPECT_EQ(state.add_event_listener({}), 0);
  int calls = 0;
  const int id = state.add_complete_listener([&](track_entry*) { ++calls; });
  state.set_animation(0, "die", false);
  state.update(1.0f);
  EXPECT_EQ(calls, 1);
  state.remove_listener(id);
  // Removing an id that was never given out must leave the state usable.
  state.remove_listener(12345);
  state.set_animation(0, "die", false);
  state.update(1.0f);
  EXPECT_EQ(calls, 1);
  state.clear_tracks();
  EXPECT_EQ(state.get_current(0), nullptr);
  state.update(-1.0f);  // harmless
}

}  // namespace
}  // namespace engine
