// The loading overlays' fades: the loading screen refuses a show while shown
// and a hide while hidden; the transition refuses a fade towards where it
// already goes, keeps a running fade-out, and falls back to the duration it
// was created with.
#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/loading.h"
#include "frame/loading_mgr.h"
#include "frame/loading_obj_mgr.h"
#include "frame/loading_transition.h"

namespace {

// Twenty steps make one second, so a fade of 1 second moves the alpha by about 0.05 a step.
constexpr float FRAME = 0.05f;

class loading_test : public ::testing::Test {
 protected:
  void SetUp() override {
    app_.register_scene("empty", [] {});
    app_.load_scene("empty");
    loading_obj_mgr::make_object();
    app_.step(FRAME);
    obj_ = loading_obj_mgr::instance();
    ASSERT_NE(obj_, nullptr);
  }
  void run(float in_seconds) {
    // The small slack absorbs rounding in the summed float: half a second is meant to take ten
    // steps, and a sum just short of 0.5 must not add an eleventh.
    for (float t = 0.0f; t < in_seconds - 1e-4f; t += FRAME) app_.step(FRAME);
  }
  loading_transition& transition() const { return *obj_->transition(); }
  loading& screen() const { return *obj_->loading_screen(); }

  engine::app app_;
  loading_obj_mgr* obj_ = nullptr;
  loading_mgr& mgr_ = loading_mgr::instance();
};

TEST_F(loading_test, the_loading_screen_shows_once_and_hides_after_its_fade) {
  EXPECT_EQ(mgr_.hide_loading(true), 0) << "hidden at start";
  // A time of 0 selects the persistent object's show duration, 1 second by default.
  EXPECT_EQ(mgr_.show_loading(true, 0.0f), 1);
  EXPECT_TRUE(mgr_.is_loading_visible());
  run(0.5f);
  const float halfway = screen().alpha();
  EXPECT_EQ(mgr_.show_loading(true, 0.0f), 0) << "already showing: nothing restarts";
  run(0.1f);
  // The refused show left the fade running, so the alpha has climbed past the halfway value
  // instead of starting again from 0.
  EXPECT_GT(screen().alpha(), halfway);
  run(1.0f);
  EXPECT_FLOAT_EQ(screen().alpha(), 1.0f);

  EXPECT_EQ(mgr_.hide_loading(true), 1);
  run(0.5f);
  EXPECT_TRUE(mgr_.is_loading_visible()) << "still fading out";
  // Together with the half second above this makes 1.1 seconds, just past the 1 second hide
  // duration.
  run(0.6f);
  EXPECT_FALSE(mgr_.is_loading_visible());
  EXPECT_EQ(mgr_.hide_loading(false), 0);
}

TEST_F(loading_test, the_transition_refuses_a_fade_it_already_makes) {
  // A negative time selects the transition's configured duration, which is 1 second here.
  ASSERT_EQ(mgr_.show_transition_tween(-1.0f), 1);
  run(0.5f);
  EXPECT_EQ(mgr_.show_transition_tween(-1.0f), 0) << "still fading in";
  run(0.6f);
  EXPECT_FLOAT_EQ(transition().alpha(), 1.0f);
  EXPECT_EQ(mgr_.show_transition_tween(-1.0f), 0) << "fully shown";

  ASSERT_EQ(mgr_.hide_transition_tween(-1.0f), 1);
  run(0.5f);
  const float halfway = transition().alpha();
  EXPECT_EQ(mgr_.hide_transition_tween(-1.0f), 0) << "the running fade-out is kept";
  run(0.1f);
  // A fade-out begun again from full alpha would be above the halfway value here; the kept one is
  // below it.
  EXPECT_LT(transition().alpha(), halfway);
  // The three runs since the hide add up to 1.1 seconds, enough for the fade to end.
  run(0.5f);
  EXPECT_FALSE(mgr_.is_transsition_visible()) << "the fade-out's end hides it";
}

TEST_F(loading_test, a_hidden_transition_fades_out_from_its_current_alpha) {
  mgr_.show_transition_tween(-1.0f);
  run(1.1f);
  mgr_.hide_transition();  // at once: the picture keeps its alpha of 1
  ASSERT_FALSE(mgr_.is_transsition_visible());
  EXPECT_EQ(mgr_.hide_transition_tween(-1.0f), 1);
  EXPECT_TRUE(mgr_.is_transsition_visible());
  run(0.5f);
  // The tolerance is a little over one frame's change of 0.05, so a single step more or less does
  // not fail the test.
  EXPECT_NEAR(transition().alpha(), 0.5f, 0.06f);
  run(0.6f);
  ASSERT_FALSE(mgr_.is_transsition_visible());

  // Already transparent: no fade runs and no end comes, so it stays active
  // and transparent until the next hide or fade.
  EXPECT_EQ(mgr_.hide_transition_tween(-1.0f), 0);
  run(1.5f);
  EXPECT_TRUE(mgr_.is_transsition_visible());
  EXPECT_FLOAT_EQ(transition().alpha(), 0.0f);
  EXPECT_FALSE(transition().is_fading());
  mgr_.hide_transition();
  EXPECT_FALSE(mgr_.is_transsition_visible());
}

TEST_F(loading_test, a_fade_without_a_duration_uses_the_one_the_transition_was_made_with) {
  ASSERT_FLOAT_EQ(mgr_.transition_time(), 1.0f);
  const auto hide_slowly = [this] {
    // Asking for 2 seconds each time means the 1 second expected after the next show cannot be
    // merely the last time asked for.
    mgr_.hide_transition_tween(2.0f);
    run(2.1f);
    // A failing ASSERT leaves only this lambda; the test itself goes on.
    ASSERT_FALSE(mgr_.is_transsition_visible());
  };
  mgr_.show_transition_tween(2.0f);
  // An explicit time becomes the reported duration, which the fallback below has to undo.
  EXPECT_FLOAT_EQ(mgr_.transition_time(), 2.0f);
  run(2.1f);
  hide_slowly();
  for (float asked : {0.0f, -1.0f}) {
    // Names the requested time in failure messages, since both passes share the same checks.
    SCOPED_TRACE(asked);
    ASSERT_EQ(mgr_.show_transition_tween(asked), 1);
    EXPECT_FLOAT_EQ(mgr_.transition_time(), 1.0f);
    run(0.5f);
    // Half way after half a second confirms that the fade itself runs for 1 second, not only that
    // the reported time changed.
    EXPECT_NEAR(transition().alpha(), 0.5f, 0.06f);
    run(0.6f);
    EXPECT_FLOAT_EQ(transition().alpha(), 1.0f);
    hide_slowly();
  }
}

}  // namespace
