// The two peter scenes, driven frame by frame: the notice and the rise
// before the first one's talk, and the second one's show, darkening and
// notice after its talk, each to one scene change.
#include <gtest/gtest.h>

#include "frame/game_event_mgr.h"
#include "stories/scenes/scene_story_peter_as_1.h"
#include "stories/scenes/scene_story_peter_as_2.h"
#include "stories/scenes/story_scene_build.h"
#include "stories/scenes/story_scene_test_fixture.h"

namespace story_scene_test {
namespace {

namespace first = ns_scene_story_peter_as_1;
namespace second = ns_scene_story_peter_as_2;
// Tolerance for values reached by moving or fading over many frames; values set directly are
// compared with EXPECT_FLOAT_EQ.
constexpr float NEAR = 1e-3f;

// Reads through the concrete brain without a null check, so it is usable only after open() has
// stepped until the brain exists.
template <class Scene>
int state_of(const Scene* in_scene) {
  return in_scene->brain_concrete()->current_state_type();
}

// Adds a count of scene change events to the shared fixture, so that a test can tell "not yet"
// from "exactly once".
class peter_scenes : public fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    // Connected after the base set-up and before a scene is opened, so a change during the opening
    // would be counted too.
    counted_ = game_event_mgr::instance().event_scene_change.connect([this] { ++changes_; });
  }
  // The root name has to equal the one the builder gives its root, since open() finds the scene by
  // it.
  first::scene_story_peter_as_1* open_first() {
    return open<first::scene_story_peter_as_1>(ns_scene_story_ingame::build_scene_story_peter_as_1,
                                                 "story_peter_as_1", ns_scene::scene_enum::STORY_PETER_AS_1);
  }
  second::scene_story_peter_as_2* open_second() {
    return open<second::scene_story_peter_as_2>(ns_scene_story_ingame::build_scene_story_peter_as_2,
                                                  "story_peter_as_2", ns_scene::scene_enum::STORY_PETER_AS_2);
  }

  int changes_ = 0;
  subscription counted_;
};

TEST_F(peter_scenes, the_first_shows_the_notice_raises_peter_and_talks_after_8_5_s) {
  auto* scene = open_first();
  ASSERT_NE(scene, nullptr);
  engine::text* notice = scene->txt_notice();
  EXPECT_FALSE(notice->owner()->active_self());
  EXPECT_TRUE(ns_tutorial::tutorial_info_mgr::instance().is_exist(tutorial_enum::STORY_PETER_AS_1));
  engine::game_object* peter = scene->obj_peter();
  const engine::vec3 built = peter->position();
  // The times below count from the first frame on which RESET is seen; run_until stops there
  // without a further step.
  ASSERT_TRUE(run_until([scene] { return state_of(scene) == first::enums::RESET; }, 0.5f));
  EXPECT_FLOAT_EQ(peter->position().y, -5.0f);

  step_seconds(1.1f);
  EXPECT_TRUE(notice->owner()->active_self());
  EXPECT_EQ(notice->get_text(), lang_mgr::instance().get_text("STORY_PETER_AS_1_NOTICE_1"));
  // The steps add up to 8.3 s with no talk, and 0.3 s more make 8.6 s with the talk on, which puts
  // its start around 8.5 s.
  step_seconds(8.3f - 1.1f);
  EXPECT_FALSE(tutorial_mgr::instance().is_playing({tutorial_enum::NONE}));
  step_seconds(0.3f);
  EXPECT_TRUE(tutorial_mgr::instance().is_playing({tutorial_enum::STORY_PETER_AS_1}));
  // Peter is built at y -5, so he has risen 2.27 by now; x and z must stay as built.
  EXPECT_NEAR(peter->position().y, -2.73f, NEAR);
  EXPECT_FLOAT_EQ(peter->position().x, built.x);
  EXPECT_FLOAT_EQ(peter->position().z, built.z);
}

TEST_F(peter_scenes, the_first_leaves_on_the_end_of_any_tutorial_not_skipped) {
  auto* scene = open_first();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(run_until([scene] { return state_of(scene) == first::enums::NOTICE; }, 2.0f));
  // HERO_PICK is not this scene's talk, which shows that the index does not matter here. The
  // second argument does: with true nothing loads within 3 frames, with false "loading" loads
  // once.
  scene->controller_concrete()->onTutoEnd(tutorial_enum::HERO_PICK, true);
  step(3);
  EXPECT_EQ(changes_, 0);
  EXPECT_EQ(count_loads("loading"), 0);
  scene->controller_concrete()->onTutoEnd(tutorial_enum::HERO_PICK, false);
  step(3);
  EXPECT_EQ(count_loads("loading"), 1);
}

// With and without the darkening image: the states keep their times.
class peter_second : public peter_scenes, public ::testing::WithParamInterface<bool> {};

TEST_P(peter_second, the_second_talks_after_5_s_and_changes_scene_14_s_after_the_talk) {
  const bool has_dark = GetParam();
  auto* scene = open_second();
  ASSERT_NE(scene, nullptr);
  engine::image* dark = scene->img_dark();
  engine::text* notice = scene->txt_notice();
  EXPECT_FALSE(dark->owner()->active_self());
  EXPECT_FALSE(notice->owner()->active_self());
  ASSERT_TRUE(run_until([scene] { return state_of(scene) == second::enums::RESET; }, 0.5f));
  EXPECT_FALSE(scene->obj_as()->active_self());
  // 4.9 s without a talk and 5.1 s with one bracket the start at 5 s.
  step_seconds(4.9f);
  EXPECT_FALSE(tutorial_mgr::instance().is_playing({tutorial_enum::NONE}));
  step_seconds(0.2f);
  EXPECT_TRUE(tutorial_mgr::instance().is_playing({tutorial_enum::STORY_PETER_AS_2}));
  // The image is taken from the scene only once the talk runs. The object itself stays in the
  // tree, so dark remains valid and the check below can see that it was never switched on.
  if (!has_dark) scene->set_objects(nullptr, scene->obj_as(), nullptr, notice);

  tap_through(tutorial_enum::STORY_PETER_AS_2);
  EXPECT_EQ(state_of(scene), second::enums::AS_SHOW);
  EXPECT_TRUE(scene->obj_as()->active_self());
  step_seconds(3.1f);
  EXPECT_EQ(state_of(scene), second::enums::AS_IDLE);
  // 3.1 + 7.6 = 10.7 s since the talk: the state is FADE and the darkening, if there is one, has
  // reached full alpha.
  step_seconds(3.0f + 4.6f);
  EXPECT_EQ(state_of(scene), second::enums::FADE);
  EXPECT_EQ(dark->owner()->active_self(), has_dark);
  if (has_dark) {
    EXPECT_NEAR(dark->get_color().a, 1.0f, NEAR);
  }
  step_seconds(0.4f + 2.1f);
  EXPECT_EQ(state_of(scene), second::enums::NOTICE);
  EXPECT_EQ(notice->get_text(), lang_mgr::instance().get_text("STORY_PETER_AS_2_NOTICE_1"));
  EXPECT_NEAR(notice->get_color().a, 1.0f, NEAR);
  EXPECT_EQ(changes_, 0);
  // 3.1 + 7.6 + 2.5 = 13.2 s since the talk: the notice ends at 14.
  step_seconds(0.7f);
  // 13.9 s since the talk, just short of the end; the last step makes it 14.1 s and brings the one
  // change.
  EXPECT_EQ(changes_, 0);
  step_seconds(0.2f);
  EXPECT_EQ(changes_, 1);
}

// Bool() runs the test with false and then true, against the same times.
INSTANTIATE_TEST_SUITE_P(dark, peter_second, ::testing::Bool());

}  // namespace
}  // namespace story_scene_test
