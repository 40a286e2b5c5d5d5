// The fall scene's turning figure and fall, and the note scene's walk,
// talks and note, driven frame by frame.
#include <gtest/gtest.h>

#include <vector>

#include "frame/game_event_mgr.h"
#include "stories/notes/story_note_mgr.h"
#include "stories/scenes/scene_story_morvelane_1.h"
#include "stories/scenes/scene_story_note_1.h"
#include "stories/scenes/story_scene_build.h"
#include "stories/scenes/story_scene_states.h"
#include "stories/scenes/story_scene_test_fixture.h"

namespace story_scene_test {
namespace {

namespace fall_scene = ns_scene_story_cinema_morvelane_1;
namespace note_scene = ns_scene_story_note_1;
using ns_popup::popup_enum;

class fall_scene_test : public fixture {
 protected:
  fall_scene::scene_story_morvelane_1* open_scene() {
    return open<fall_scene::scene_story_morvelane_1>(ns_scene_story_ingame::build_scene_story_morvelane_1,
                                                       "story_morvelane_1", ns_scene::scene_enum::STORY_MORVELANE_1);
  }
  static int state_of(const fall_scene::scene_story_morvelane_1* in_scene) {
    return in_scene->brain_concrete()->current_state_type();
  }
};

TEST_F(fall_scene_test, the_figure_turns_a_quarter_every_0_4_s_and_stands_still_while_paused) {
  auto* scene = open_scene();
  ASSERT_NE(scene, nullptr);
  // Only changes are recorded, so frames in which the figure stands still add nothing. The
  // starting angle plus four turns make the five entries, and the fourth of them shows the wrap
  // from 270 to 0 instead of 360.
  std::vector<float> angles{scene->current_rot()};
  // The limit of 200 frames ends the loop if the figure stops turning; the list is then too short
  // and the comparison fails instead of the test hanging.
  for (int i = 0; i < 200 && angles.size() < 5; ++i) {
    step();
    if (scene->current_rot() != angles.back()) angles.push_back(scene->current_rot());
  }
  EXPECT_EQ(angles, (std::vector<float>{90.0f, 180.0f, 270.0f, 0.0f, 90.0f}));
  game_info_mgr::instance().set_is_pause(true);
  const float paused_at = scene->current_rot();
  const int paused_state = state_of(scene);
  // The pause starts right after a turn. Turning on at 0.4 s a quarter would make seven turns in 3
  // s, from 90 to 0, so the equal angle can't come from a full circle.
  step_seconds(3.0f);
  EXPECT_EQ(scene->current_rot(), paused_at);
  EXPECT_EQ(state_of(scene), paused_state);
}

TEST_F(fall_scene_test, the_fall_hands_over_to_the_talk_once_after_2_s) {
  auto* scene = open_scene();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(run_until([scene] { return state_of(scene) == fall_scene::enums::FALL; }, 1.0f));
  int talks = 0;
  // Connected while the fall still runs, so the first request for the talk is counted too. The
  // comparison adds 1 for this scene's talk and 0 for another. The counter is declared before the
  // subscription and therefore outlives it.
  const subscription counted = tutorial_mgr::instance().event_tutorial_ui_init.connect(
      [&talks](tutorial_enum::index in_index, bool) { talks += in_index == tutorial_enum::STORY_MORVELANE_1; });
  // The checks at 1.9 s and 2.1 s enclose the 2 s fall with 0.1 s to spare on each side, which
  // leaves room for whole frames and for the frame in which FALL was first seen.
  step_seconds(1.9f);
  EXPECT_EQ(state_of(scene), fall_scene::enums::FALL);
  step_seconds(0.2f);
  EXPECT_EQ(state_of(scene), fall_scene::enums::TALK);
  // The finished fall asks no more, even run again in the same state.
  scene->get_state(fall_scene::enums::FALL)->execute(scene, 5.0f);
  // Exactly one: 0 would mean the fall ended without asking for its talk, 2 that the extra execute
  // above asked again.
  EXPECT_EQ(talks, 1);
  EXPECT_EQ(state_of(scene), fall_scene::enums::TALK);
}

TEST_F(fall_scene_test, a_skip_confirmed_during_the_fall_leaves_the_scene) {
  auto* scene = open_scene();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(run_until([scene] { return state_of(scene) == fall_scene::enums::FALL; }, 1.0f));
  scene->onSkip(nullptr);  // what the question's confirm runs
  // Stepping 4 s goes well past the 2 s of the fall, so a fall that still handed over after the
  // skip would have time to disturb the single load.
  step_seconds(4.0f);
  EXPECT_EQ(count_loads("loading"), 1);
  // The scene that loads is "loading"; the place the player ends up in is the reserved index, so
  // both are checked.
  EXPECT_EQ(ns_scene::scene_mgr::instance()->reserved_scene_index(), ns_scene::scene_enum::MAP);
}

class note_scene_test : public fixture {
 protected:
  note_scene::scene_story_note_1* open_scene() {
    return open<note_scene::scene_story_note_1>(ns_scene_story_ingame::build_scene_story_note_1, "story_note_1",
                                                  ns_scene::scene_enum::STORY_NOTE_1);
  }
  static int state_of(const note_scene::scene_story_note_1* in_scene) {
    return in_scene->brain_concrete()->current_state_type();
  }
  static bool viewer_shown() {
    return ns_popup::popup_mgr::instance().is_show(popup_enum::index::STORY_NOTE_VIEWER);
  }
};

TEST_F(note_scene_test, the_scene_walks_in_talks_shows_the_note_talks_again_and_walks_out_to_one_scene_change) {
  auto* scene = open_scene();
  ASSERT_NE(scene, nullptr);
  // Both talks are recorded at the opening, before either plays.
  const ns_tutorial::tutorial_info_mgr& done = ns_tutorial::tutorial_info_mgr::instance();
  EXPECT_TRUE(done.is_exist(tutorial_enum::STORY_NOTE_1_1));
  EXPECT_TRUE(done.is_exist(tutorial_enum::STORY_NOTE_1_2));
  engine::game_object* units = scene->obj_units();
  ASSERT_NE(units, nullptr);
  ASSERT_TRUE(run_until([scene] { return state_of(scene) == note_scene::enums::RESET; }, 0.5f));
  // Checked while the state is still RESET, since the walk in changes x afterwards. The half unit
  // is the same distance as WALK_START_OFFSET.
  EXPECT_FLOAT_EQ(units->position().x, scene->scroll()->bound_left() - 0.5f);

  // 1.0 s of reset and 3.5 s of walk before the first talk.
  step_seconds(4.4f);
  // Reset and walk end at 1.0 + 3.5 = 4.5 s. This check at 4.4 s and the next one at 4.6 s lie on
  // either side of that moment.
  EXPECT_FALSE(tutorial_mgr::instance().is_playing({tutorial_enum::NONE}));
  step_seconds(0.2f);
  EXPECT_EQ(state_of(scene), note_scene::enums::TALK_1);
  EXPECT_NEAR(units->position().x, 3.0f, 1e-3f);

  // The second talk's end before its state changes nothing.
  scene->controller_concrete()->onTutoEnd(tutorial_enum::STORY_NOTE_1_2, false);
  EXPECT_EQ(state_of(scene), note_scene::enums::TALK_1);
  tap_through(tutorial_enum::STORY_NOTE_1_1);
  EXPECT_EQ(state_of(scene), note_scene::enums::NOTE_VIEW);
  // The state changes as soon as the talk ends, but the viewer gets 20 frames to appear before it
  // is looked for.
  step(20);
  ASSERT_TRUE(viewer_shown());
  // Only the viewer's close moves on.
  scene->controller_concrete()->onTutoEnd(tutorial_enum::STORY_NOTE_1_2, false);
  // A whole second passes, so neither the stray talk end nor a timer of that length can be what
  // leaves NOTE_VIEW.
  step_seconds(1.0f);
  EXPECT_EQ(state_of(scene), note_scene::enums::NOTE_VIEW);
  ns_popup::popup_mgr::instance().hide(popup_enum::index::STORY_NOTE_VIEWER, false);
  // The close may take some frames to reach the scene, so the state is awaited for up to 1 s
  // instead of being read at once.
  ASSERT_TRUE(run_until([scene] { return state_of(scene) == note_scene::enums::TALK_2; }, 1.0f));
  // Shown, not given.
  EXPECT_EQ(ns_story_note::story_note_info_mgr::instance().count(), 0);

  tap_through(tutorial_enum::STORY_NOTE_1_2);
  EXPECT_EQ(state_of(scene), note_scene::enums::MOVE_2);
  // 1.9 s is just short of the 2 s walk out, so no load may have started yet. The further 4 s
  // reach 5.9 s, late enough for a second load to show up in the count.
  step_seconds(1.9f);
  EXPECT_EQ(count_loads("loading"), 0);
  step_seconds(4.0f);
  EXPECT_EQ(count_loads("loading"), 1);
}

}  // namespace
}  // namespace story_scene_test
