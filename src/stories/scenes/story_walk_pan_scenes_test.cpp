// The walk scene (as_revival_before) and the two pan scenes
// (as_revival_after, moon), driven frame by frame: their timings, the
// figures' moves, which talk ends they act on, and the one scene change.
#include <gtest/gtest.h>

#include "engine/tween.h"
#include "frame/game_event_mgr.h"
#include "stories/scenes/scene_story_as_revival_after.h"
#include "stories/scenes/scene_story_as_revival_before.h"
#include "stories/scenes/scene_story_moon.h"
#include "stories/scenes/story_scene_build.h"
#include "stories/scenes/story_scene_test_fixture.h"
#include "ui/camera_mgr.h"
#include "ui/state_camera_move.h"

namespace story_scene_test {
namespace {

namespace before = ns_scene_story_as_revival_before;
namespace after = ns_scene_story_as_revival_after;
namespace moon = ns_scene_story_moon;
constexpr float NEAR = 1e-3f;

// Counts the scene changes asked for (each reaches the frame's next_scene).
class scene_changes {
 public:
  // The callback keeps this object's address, so a counter must stay where it was built while it
  // is connected.
  scene_changes()
      : counted_(game_event_mgr::instance().event_scene_change.connect([this] { ++count_; })) {}
  int count() const { return count_; }

 private:
  // Declared before the subscription on purpose: members are built in this order and destroyed in
  // reverse, so the count exists for as long as the callback can be connected.
  int count_ = 0;
  subscription counted_;
};

// Where an object stood when the scene change was asked for, and after how
// many seconds of stepping; the scene (and the object) may be gone after.
struct at_change {
  // Stays at -1 when no frame was stepped, which happens if a change had already been counted
  // before the run.
  float seconds = -1.0f;
  engine::vec3 last{};
};

template <class Scene>
int state_of(const Scene* in_scene) {
  return in_scene->brain_concrete()->current_state_type();
}

// TEST_P cases run once per bool and may call GetParam. The TEST_F cases here and in the derived
// pan fixture have no parameter and must not call it.
class walk_scene_test : public fixture, public ::testing::WithParamInterface<bool> {
 protected:
  at_change run_to_change(const scene_changes& in_changes, engine::game_object* in_obj) {
    at_change out;
    const engine::ref<engine::game_object> held(in_obj);
    // Stepping stops at the first change or after 5 s; without a change the time ends near 5 and
    // the caller's check on it fails.
    for (int frame = 0; frame * FRAME < 5.0f && in_changes.count() == 0; ++frame) {
      // Read before the step, because the step may destroy the object. A change in the third frame
      // thus gives 3 * FRAME seconds, but the position after the second frame.
      if (engine::game_object* obj = held.get()) out.last = obj->position();
      step();
      out.seconds = (frame + 1) * FRAME;
    }
    return out;
  }
  before::scene_story_as_revival_before* open_scene() {
    return open<before::scene_story_as_revival_before>(ns_scene_story_ingame::build_scene_story_as_revival_before,
                                                         "story_as_revival_before",
                                                         ns_scene::scene_enum::STORY_AS_REVIVAL_BEFORE);
  }
  void TearDown() override {
    // The effect setting lives in a shared manager, so it is turned on again here or the run with
    // effects off would carry over into later tests.
    game_info_mgr::instance().use_effect_set(true, false);
    fixture::TearDown();
  }
};

TEST_P(walk_scene_test, the_group_walks_in_talks_and_walks_out_in_1_plus_3_5_plus_2_s_to_one_scene_change) {
  const bool use_effect = GetParam();
  // Must come before the scene opens: the shake is asked for once, on entering RESET, and is
  // refused with effects off.
  game_info_mgr::instance().use_effect_set(use_effect, false);
  auto* scene = open_scene();
  ASSERT_NE(scene, nullptr);
  scene_changes changes;
  engine::game_object* units = scene->obj_units();
  ASSERT_TRUE(run_until([scene] { return state_of(scene) == before::enums::RESET; }, 0.5f));
  const engine::vec3 start = units->position();
  EXPECT_FLOAT_EQ(start.x, scene->scroll()->bound_left() - 0.5f);
  EXPECT_FALSE(scene->scroll()->enabled());
  // The tremble is the only difference effects make.
  EXPECT_EQ(engine::tween_count(ns_camera::camera_mgr::instance().camera_parent()) > 0, use_effect);

  // The talk is due at 1.0 + 3.5 = 4.5 s, so it must be absent at 4.4 s and playing at 4.6 s.
  step_seconds(4.4f);
  EXPECT_FALSE(tutorial_mgr::instance().is_playing({tutorial_enum::NONE}));
  step_seconds(0.2f);
  EXPECT_TRUE(tutorial_mgr::instance().is_playing({tutorial_enum::STORY_AS_REVIVAL_BEFORE}));
  EXPECT_NEAR(units->position().x, 3.0f, NEAR);
  // Another talk's end does not start the walk out.
  scene->controller_concrete()->onTutoEnd(tutorial_enum::STORY_MOON, false);
  EXPECT_EQ(state_of(scene), before::enums::TALK);

  tap_through(tutorial_enum::STORY_AS_REVIVAL_BEFORE);
  EXPECT_EQ(state_of(scene), before::enums::MOVE_2);
  // The same sum state_walk_out makes on entry, with 3.8 as WALK_EXIT_OFFSET. It is taken now
  // because the scroll may be gone once the scene change has run.
  const float exit_x = scene->scroll()->camera_right() + 3.8f;
  const at_change walked = run_to_change(changes, units);
  // Two and a half frames of slack cover the rounding of 2 s to whole frames and the frame in
  // which the talk's end was handled.
  EXPECT_NEAR(walked.seconds, 2.0f, 2.5f * FRAME);
  // The last position seen is from before the final step, so it falls a little short of the
  // target; 0.1 allows for that. y and z are compared more tightly because move_x passes them on
  // unchanged.
  EXPECT_NEAR(walked.last.x, exit_x, 0.1f);
  EXPECT_FLOAT_EQ(walked.last.y, start.y);
  EXPECT_FLOAT_EQ(walked.last.z, start.z);
  // Stepping on after the change shows that the finished walk does not ask for a second one.
  step_seconds(3.0f);
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(count_loads("loading"), 1);
}

INSTANTIATE_TEST_SUITE_P(effects, walk_scene_test, ::testing::Bool());

TEST_F(walk_scene_test, a_skip_confirmed_during_the_walk_in_leaves_at_once) {
  auto* scene = open_scene();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(run_until([scene] { return state_of(scene) == before::enums::MOVE_1; }, 2.0f));
  scene_changes changes;
  scene->onSkip(nullptr);
  // Three frames are far fewer than the walk in, talk and walk out still need, so the change can
  // only come from the skip.
  step(3);
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(count_loads("loading"), 1);
}

// Derives from the walk fixture for run_to_change and for the reset of the effect setting.
class pan_scene_test : public walk_scene_test {
 protected:
  after::scene_story_as_revival_after* open_after() {
    return open<after::scene_story_as_revival_after>(ns_scene_story_ingame::build_scene_story_as_revival_after,
                                                       "story_as_revival_after",
                                                       ns_scene::scene_enum::STORY_AS_REVIVAL_AFTER);
  }
  moon::scene_story_moon* open_moon() {
    return open<moon::scene_story_moon>(ns_scene_story_ingame::build_scene_story_moon, "story_moon",
                                          ns_scene::scene_enum::STORY_MOON);
  }
  void TearDown() override {
    // Restored here as well as in the test, so the raised speed does not outlast the test wherever
    // it stops.
    app_.set_time_scale(1.0f);
    walk_scene_test::TearDown();
  }
  static float camera_x(const ns_scroll::scroll* in_scroll) { return in_scroll->camera_object()->position().x; }
};

TEST_F(pan_scene_test, at_game_speed_3_the_pan_still_takes_0_1_plus_5_s_and_the_talks_move_noel_then_the_group) {
  auto* scene = open_after();
  ASSERT_NE(scene, nullptr);
  const ns_scroll::scroll* scroll = scene->scroll();
  ASSERT_TRUE(run_until([scene] { return state_of(scene) == after::enums::CAMERA_MOVE; }, 0.5f));
  EXPECT_NEAR(camera_x(scroll), scroll->move_right(), NEAR);
  // A pan running on game time would finish its 5.1 s in 1.7 s at this speed and fail the check at
  // 5.0 s. The next check, at 5.2 s, comes just after the expected end.
  app_.set_time_scale(3.0f);
  step_seconds(5.0f);
  EXPECT_EQ(state_of(scene), after::enums::CAMERA_MOVE);
  step_seconds(0.2f);
  EXPECT_EQ(state_of(scene), after::enums::TALK_1);
  EXPECT_NEAR(camera_x(scroll), scroll->move_left(), NEAR);
  EXPECT_FALSE(scroll->enabled());
  app_.set_time_scale(1.0f);

  // The second talk's end out of order moves nothing.
  engine::game_object* units = scene->obj_units();
  const engine::vec3 group_at = units->position();
  scene->controller_concrete()->onTutoEnd(tutorial_enum::STORY_AS_REVIVAL_AFTER_2, false);
  // Two seconds exceed both Noel's move and the group's 1.5 s walk, so a move started by the wrong
  // talk would be visible in the state or in x.
  step_seconds(2.0f);
  EXPECT_EQ(state_of(scene), after::enums::TALK_1);
  EXPECT_FLOAT_EQ(units->position().x, group_at.x);

  tap_through(tutorial_enum::STORY_AS_REVIVAL_AFTER_1);
  EXPECT_EQ(state_of(scene), after::enums::NOEL_MOVE);
  EXPECT_FLOAT_EQ(scene->obj_noel()->local_scale().x, -1.0f);
  step_seconds(1.1f);
  EXPECT_EQ(state_of(scene), after::enums::TALK_2);
  EXPECT_NEAR(scene->obj_noel()->position().x, -7.5f, NEAR);

  scene_changes changes;
  tap_through(tutorial_enum::STORY_AS_REVIVAL_AFTER_2);
  EXPECT_EQ(state_of(scene), after::enums::MOVE);
  // Each member is mirrored on its own; y must stay 1, so the figures turn round without being
  // flipped over or resized.
  for (const auto& member : scene->obj_units_list()) {
    EXPECT_EQ(member->local_scale().x, -1.0f);
    EXPECT_EQ(member->local_scale().y, 1.0f);
  }
  const at_change walked = run_to_change(changes, units);
  EXPECT_NEAR(walked.seconds, 1.5f, 2.5f * FRAME);
  // As in the walk out, the position is from before the final step, hence the wider tolerance
  // around -10.
  EXPECT_NEAR(walked.last.x, -10.0f, 0.2f);
  EXPECT_FLOAT_EQ(walked.last.y, group_at.y);
}

TEST_F(pan_scene_test, the_moon_scene_leaves_on_its_own_talks_end_only_whatever_the_state) {
  auto* scene = open_moon();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(run_until([scene] { return state_of(scene) == moon::enums::CAMERA_MOVE; }, 0.5f));
  scene_changes changes;
  moon::controller* control = scene->controller_concrete();
  // Every index below END except the scene's own is sent, so a talk added to the enum later is
  // covered without changing this test.
  for (int index = 0; index < tutorial_enum::END; ++index)
    if (index != tutorial_enum::STORY_MOON) control->onTutoEnd(static_cast<tutorial_enum::index>(index), false);
  // The right talk with the flag set must not leave either: the scene needs both the index and
  // false.
  control->onTutoEnd(tutorial_enum::STORY_MOON, true);
  step(3);
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(state_of(scene), moon::enums::CAMERA_MOVE);
  // Sent while the camera is still panning: the same call leaves from CAMERA_MOVE, without waiting
  // for a talk state.
  control->onTutoEnd(tutorial_enum::STORY_MOON, false);
  step(3);
  EXPECT_EQ(changes.count(), 1);
}

// The pan without a scroll hands over on its first execute, once.
struct no_scroll_owner {
  ns_scroll::scroll* scroll() const { return nullptr; }
  int completions = 0;
};

TEST(pan_state, without_a_scroll_it_completes_on_the_first_execute_once) {
  ns_ui::state_camera_move<no_scroll_owner> pan([](no_scroll_owner* in_owner) { ++in_owner->completions; });
  no_scroll_owner owner;
  pan.enter(&owner);
  // Zero seconds are passed, so completion can't depend on elapsed time; the later execute with 1
  // s must not complete again.
  pan.execute(&owner, 0.0f);
  EXPECT_EQ(owner.completions, 1);
  EXPECT_EQ(pan.current_step(), (ns_ui::state_camera_move<no_scroll_owner>::COMPLETE_DISPATCH));
  pan.execute(&owner, 1.0f);
  EXPECT_EQ(owner.completions, 1);
}

}  // namespace
}  // namespace story_scene_test
