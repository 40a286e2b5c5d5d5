/*
 * Drives both UI fades with a fixed time step and checks the alpha seen after each frame. The
 * fixture wakes a panel with an image and a fade; its run samples the image's colour alpha, so the
 * renderer fade's tests read renderer_alpha themselves. One timing rule lies behind the expected
 * values: a pass shows its end value on the frame that lands on the duration, but is over only
 * once time lies beyond it. For a 0.25 s pass in steps of 0.0625 s that means frame 4 and frame 5.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "ui/tween_alpha_ui_image.h"
#include "ui/tween_alpha_ui_renderer.h"

namespace {

using ::testing::ElementsAreArray;

// A sixteenth of a second: exact in binary, so pass ends land on frames.
constexpr float DT = 0.0625f;

// A UI object with an image, holding the fade component (made inactive
// first, so its settings are in place before it wakes).
template <class Fade>
struct fade_fixture {
  // Declared first, so the app exists before the constructor body creates the panel and is
  // destroyed after the other members.
  engine::app app;
  engine::game_object* obj = nullptr;
  engine::image* img = nullptr;
  Fade* fade = nullptr;

  // Auto play is off unless asked for, so that waking the panel starts nothing and a test controls
  // the first frame of its fade.
  explicit fade_fixture(bool in_auto_play = false) {
    obj = engine::create_object("panel");
    obj->set_active(false);
    img = obj->add_component<engine::image>();
    fade = obj->add_component<Fade>();
    fade->set_is_auto_play(in_auto_play);
    obj->set_active(true);
  }

  // The image's alpha after each of in_frames frames.
  std::vector<float> run(int in_frames) {
    std::vector<float> seen;
    for (int i = 0; i < in_frames; ++i) {
      app.step(DT);
      seen.push_back(img->alpha());
    }
    return seen;
  }
};

TEST(tween_alpha_ui, a_single_pass_without_ping_pong_calls_back_once_on_the_frame_it_passes_the_end) {
  fade_fixture<tween_alpha_ui_image> f;
  f.fade->set_is_ping_pong(false);
  std::vector<int> calls;
  ASSERT_TRUE(f.fade->start(0.25f, 0.0f, 1.0f, [&] { calls.push_back(static_cast<int>(engine::frame_count())); }));
  EXPECT_EQ(f.img->alpha(), 0.0f);  // the source alpha at once
  EXPECT_TRUE(f.fade->is_playing());
  // Alpha follows elapsed time over duration: 0.0625 / 0.25 = 0.25 on frame 1, up to 1.0 on frame
  // 4. Frames 5 and 6 hold the end value.
  const std::vector<float> expected = {0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f};
  EXPECT_THAT(f.run(6), ElementsAreArray(expected));
  EXPECT_EQ(calls, std::vector<int>{5});  // 0.3125 s is the first time beyond 0.25 s
  EXPECT_FALSE(f.fade->is_playing());
  EXPECT_TRUE(f.obj->active_self());
}

TEST(tween_alpha_ui, refuses_equal_alphas_and_durations_of_zero_or_less_and_clamps_alphas) {
  fade_fixture<tween_alpha_ui_image> f;
  EXPECT_FALSE(f.fade->start(0.15f, 1.0f, 1.0f, {}));
  EXPECT_FALSE(f.fade->start(0.0f, 0.0f, 1.0f, {}));
  EXPECT_FALSE(f.fade->start(-1.0f, 0.0f, 1.0f, {}));
  EXPECT_FALSE(f.fade->is_playing());
  // Out-of-range alphas are not a reason to refuse: -2 becomes 0 and 3 becomes 1, and the fade
  // runs between those.
  EXPECT_TRUE(f.fade->start(0.5f, -2.0f, 3.0f, {}));
  EXPECT_EQ(f.fade->src_alpha(), 0.0f);
  EXPECT_EQ(f.fade->dest_alpha(), 1.0f);
}

TEST(tween_alpha_ui, the_defaults_fade_out_and_back_and_finish_at_the_source_alpha) {
  fade_fixture<tween_alpha_ui_image> f;
  f.fade->set_duration(0.25f);
  int calls = 0;
  // This form of start takes duration, alphas and ping-pong from the component's settings; only
  // the duration was changed here. The callback comes once for the whole trip out and back, not
  // once per pass.
  f.fade->start([&] { ++calls; });
  // Out in four frames, the frame past the end clamps, back in four, one more to pass 0.
  const std::vector<float> expected = {0.75f, 0.5f, 0.25f, 0.0f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f};
  EXPECT_THAT(f.run(10), ElementsAreArray(expected));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(f.fade->is_playing());
}

TEST(tween_alpha_ui, a_ping_pong_delay_holds_at_the_destination_alpha_only) {
  fade_fixture<tween_alpha_ui_image> f;
  f.fade->set_duration(0.25f);
  f.fade->set_ping_pong_delay(0.5f);
  f.fade->start(nullptr);
  // Eighteen frames cover everything: five for the pass out, the wait up to frame 13, then 0.25,
  // 0.5, 0.75 and 1 on frames 14 to 17. Frame 18 passes the end, and the fade stops there without
  // a second wait at the source alpha.
  const std::vector<float> seen = f.run(18);
  // The pass ends at frame 5; the wait ends with scaled time 0.3125 + 0.5 at
  // frame 13, then one more frame: the run back starts at frame 14.
  for (int frame = 4; frame <= 13; ++frame) EXPECT_EQ(seen[frame - 1], 0.0f) << frame;
  EXPECT_EQ(seen[14 - 1], 0.25f);
  EXPECT_EQ(seen[18 - 1], 1.0f);
  EXPECT_FALSE(f.fade->is_playing());
}

TEST(tween_alpha_ui, an_endless_ping_pong_blinks_until_stopped_and_auto_hide_deactivates) {
  fade_fixture<tween_alpha_ui_image> f;
  f.fade->set_duration(0.25f);
  // A loop count of 0 means no limit. A single trip out and back takes 10 frames, so the 40 frames
  // below would have finished a counted fade.
  f.fade->set_loop_count(0);
  f.fade->start(nullptr);
  f.run(40);
  EXPECT_TRUE(f.fade->is_playing());
  EXPECT_TRUE(f.fade->stop());
  EXPECT_FALSE(f.fade->is_playing());

  f.fade->set_loop_count(1);
  f.fade->set_is_auto_hide(true);
  f.fade->set_is_ping_pong(false);
  f.fade->start(nullptr);
  // Five frames are the least that work: frame 4 only reaches the end value, and the hiding comes
  // with the end of the pass on frame 5.
  f.run(5);
  EXPECT_FALSE(f.obj->active_self());
}

TEST(tween_alpha_ui, fades_children_inactive_ones_too_and_picks_up_new_graphics_within_a_tenth_of_a_second) {
  fade_fixture<tween_alpha_ui_image> f;
  engine::game_object* hidden = engine::create_object("hidden", f.obj);
  hidden->set_active(false);
  auto* hidden_txt = hidden->add_component<engine::text>();
  f.fade->set_is_ping_pong(false);
  f.fade->start(1.0f, 1.0f, 0.0f, {});
  f.app.step(DT);
  // The text was added after the fade had woken and sits on an inactive object, yet it has faded
  // from the first frame: 1 - 0.0625 / 1 = 0.9375.
  EXPECT_EQ(hidden_txt->alpha(), 0.9375f);

  engine::game_object* late = engine::create_object("late", f.obj);
  auto* late_img = late->add_component<engine::image>();
  late_img->set_color({0.2f, 0.4f, 0.6f, 1.0f});
  f.app.step(DT);  // 0.125 s of list timer: the list is collected again
  // The late image takes the fade's current value, 1 - 0.125 = 0.875, rather than starting a fade
  // of its own, and its red, green and blue are untouched.
  EXPECT_EQ(late_img->get_color(), (engine::color{0.2f, 0.4f, 0.6f, 0.875f}));
}

TEST(tween_alpha_ui, without_children_only_the_objects_own_graphic_fades) {
  fade_fixture<tween_alpha_ui_image> f;
  engine::game_object* child = engine::create_object("child", f.obj);
  auto* child_img = child->add_component<engine::image>();
  f.fade->set_is_include_children(false);
  f.fade->start(1.0f, 1.0f, 0.0f, {});
  f.app.step(DT);
  EXPECT_EQ(f.img->alpha(), 0.9375f);
  EXPECT_EQ(child_img->alpha(), 1.0f);
  EXPECT_EQ(f.fade->get_graphic(0), f.img);
  // The list holds one entry, so index 1 is already out of range; a negative index is answered
  // with null too.
  EXPECT_EQ(f.fade->get_graphic(1), nullptr);
  EXPECT_EQ(f.fade->get_graphic(-1), nullptr);
}

TEST(tween_alpha_ui, the_renderer_fade_moves_the_renderer_alpha_and_leaves_the_colour) {
  fade_fixture<tween_alpha_ui_renderer> f;
  engine::game_object* child = engine::create_object("child", f.obj);
  auto* child_txt = child->add_component<engine::text>();
  f.fade->start(0.25f, 0.0f, 1.0f, {});
  f.app.step(DT);
  EXPECT_EQ(child_txt->renderer_alpha(), 0.25f);
  EXPECT_EQ(f.img->renderer_alpha(), 0.25f);
  // The colour alpha keeps its initial 1 while the renderer alpha moves.
  EXPECT_EQ(f.img->alpha(), 1.0f);
  EXPECT_EQ(f.fade->get_alpha(), 0.25f);
  // The list is depth first with the object's own graphic in front, so index 0 is the panel's
  // image and index 1 the child's text.
  EXPECT_EQ(f.fade->get_item(1), child_txt);
}

TEST(tween_alpha_ui, disabling_drops_the_callback_and_only_auto_play_restarts_on_enable) {
  fade_fixture<tween_alpha_ui_image> f;
  int calls = 0;
  f.fade->start(0.25f, 0.0f, 1.0f, [&] { ++calls; });
  f.app.step(DT);
  f.obj->set_active(false);
  EXPECT_FALSE(f.fade->is_playing());
  f.obj->set_active(true);
  // Twelve frames are more than the rest of the 0.25 s pass would need, so a fade that had resumed
  // on enable would show in the alpha or in the call count.
  f.run(12);
  EXPECT_FALSE(f.fade->is_playing());
  EXPECT_EQ(f.img->alpha(), 0.25f);  // left where the disable stopped it
  EXPECT_FALSE(f.fade->dispatch_callback());
  EXPECT_EQ(calls, 0);

  f.fade->set_is_auto_play(true);
  f.fade->set_enabled(false);
  // Enabling restarts with the alphas of the last start, 0 to 1, which is why the alpha drops from
  // 0.25 to 0.
  f.fade->set_enabled(true);
  EXPECT_TRUE(f.fade->is_playing());
  EXPECT_EQ(f.img->alpha(), 0.0f);  // restarted from the source alpha
}

TEST(tween_alpha_ui, auto_play_starts_when_created) {
  // The flag is set while the panel is still inactive, so waking it starts the fade with the
  // default settings: from 1 to 0 in one second, hence 0.9375 after one step.
  fade_fixture<tween_alpha_ui_renderer> f(true);
  EXPECT_TRUE(f.fade->is_playing());
  EXPECT_EQ(f.img->renderer_alpha(), 1.0f);
  f.app.step(DT);
  EXPECT_EQ(f.img->renderer_alpha(), 0.9375f);
}

TEST(tween_alpha_ui, a_callback_that_restarts_the_fade_keeps_the_new_run) {
  fade_fixture<tween_alpha_ui_image> f;
  f.fade->set_is_ping_pong(false);
  f.fade->set_is_auto_hide(true);
  int calls = 0;
  f.fade->start(0.25f, 0.0f, 1.0f, [&] {
    // Only the first call starts another run; the inner callback just counts, so the chain ends
    // after two.
    if (++calls == 1) f.fade->start(0.25f, 1.0f, 0.0f, [&] { ++calls; });
  });
  f.run(5);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(f.fade->is_playing());
  EXPECT_TRUE(f.obj->active_self());  // the first run's auto hide gave way
  // The second run needs its own five frames. Nothing restarts the fade this time, so the auto
  // hide set at the beginning takes effect.
  f.run(5);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(f.obj->active_self());
}

}  // namespace
