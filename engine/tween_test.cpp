/*
 * Checks the ease curves on their own, then the tween library through a running app. Most library
 * tests make an app and an object, start tweens, advance time with step and compare the values a
 * setter collected or the state the object ended in. Time moves only through step, so results can
 * be stated frame by frame: a one-second tween takes four steps of DT. Starts answer an id above
 * 0, 0 when there is nothing to tween, or -1 for bad arguments, and the tests keep these apart.
 */
#include "engine/tween.h"
#include "engine/tween_kind.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/renderer.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;

// A quarter second: exact in binary, so pass ends land on frames exactly.
constexpr float DT = 0.25f;

// The ease stays at its default, which the evenly spaced values expected below show to be linear.
tween_params one_second(tween_loop in_loop = tween_loop::none) {
  tween_params p;
  p.duration = 1.0f;
  p.loop = in_loop;
  return p;
}

TEST(tween_ease, every_curve_starts_at_0_and_ends_at_1) {
  for (int i = 0; i < static_cast<int>(tween_ease::END); ++i) {
    const auto e = static_cast<tween_ease>(i);
    EXPECT_EQ(ease_value(e, 0.0f), 0.0f) << i;
    EXPECT_EQ(ease_value(e, 1.0f), 1.0f) << i;
    EXPECT_EQ(ease_value(e, -3.0f), 0.0f) << i;
    EXPECT_EQ(ease_value(e, 7.0f), 1.0f) << i;
  }
  // A NaN t fails the finite check and reads as 0; 99 lies past END, so it must skip the curve
  // table and return t unchanged.
  EXPECT_EQ(ease_value(tween_ease::in_quad, NAN), 0.0f);
  EXPECT_FLOAT_EQ(ease_value(static_cast<tween_ease>(99), 0.3f), 0.3f);
}

TEST(tween_ease, midpoints_match_the_standard_curves) {
  const float pi = 3.14159265f;
  struct row {
    tween_ease ease;
    float t;
    float expected;
  };
  // The in_out curves pass through 0.5 at their middle whatever their power, so quad and cubic are
  // read at 0.25 instead, where 2t^2 gives 0.125 and 4t^3 gives 0.0625. The in_back row expects
  // about -0.088, below the start, as that curve first pulls back.
  const row rows[] = {
      {tween_ease::linear, 0.5f, 0.5f},
      {tween_ease::in_quad, 0.5f, 0.25f},
      {tween_ease::out_quad, 0.5f, 0.75f},
      {tween_ease::in_out_quad, 0.25f, 0.125f},
      {tween_ease::in_cubic, 0.5f, 0.125f},
      {tween_ease::out_cubic, 0.5f, 0.875f},
      {tween_ease::in_out_cubic, 0.25f, 0.0625f},
      {tween_ease::in_quart, 0.5f, 0.0625f},
      {tween_ease::out_quint, 0.5f, 1.0f - 0.03125f},
      {tween_ease::in_sine, 0.5f, 1.0f - std::cos(pi / 4.0f)},
      {tween_ease::out_sine, 0.5f, std::sin(pi / 4.0f)},
      {tween_ease::in_out_sine, 0.5f, 0.5f},
      {tween_ease::in_expo, 0.5f, std::pow(2.0f, -5.0f)},
      {tween_ease::out_expo, 0.5f, 1.0f - std::pow(2.0f, -5.0f)},
      {tween_ease::in_circ, 0.5f, 1.0f - std::sqrt(0.75f)},
      {tween_ease::out_circ, 0.5f, std::sqrt(0.75f)},
      {tween_ease::in_back, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
      {tween_ease::out_bounce, 0.5f, 0.765625f},
      {tween_ease::in_bounce, 0.5f, 1.0f - 0.765625f},
      {tween_ease::in_out_bounce, 0.5f, 0.5f},
      {tween_ease::in_out_elastic, 0.5f, 0.5f},
  };
  for (const row& r : rows)
    EXPECT_NEAR(ease_value(r.ease, r.t), r.expected, 1e-4f) << static_cast<int>(r.ease);
}

TEST(tween_library, a_value_tween_counts_from_the_frame_it_was_made_and_completes_on_the_last) {
  app a;
  game_object* o = create_object("o");
  std::vector<float> seen;
  int completed_at = 0;
  tween_params p = one_second();
  p.on_complete = [&] { completed_at = static_cast<int>(frame_count()); };
  ASSERT_GT(tween_value(o, 0.0f, 8.0f, p, [&](float v) { seen.push_back(v); }), 0);
  // Two frames more than the tween needs: they must add neither a value nor a second completion.
  for (int i = 0; i < 6; ++i) a.step(DT);
  EXPECT_THAT(seen, ElementsAre(2.0f, 4.0f, 6.0f, 8.0f));
  EXPECT_EQ(completed_at, 4);
  EXPECT_EQ(tween_count(o), 0);
}

TEST(tween_library, a_tween_made_by_a_completion_follows_without_a_gap) {
  app a;
  game_object* o = create_object("o");
  std::vector<int> ends;
  // Declared before the first tween's parameters because the completion below captures it by
  // reference and starts it four frames later.
  tween_params second = one_second();
  second.on_complete = [&] { ends.push_back(static_cast<int>(frame_count())); };
  tween_params first = one_second();
  first.on_complete = [&] {
    ends.push_back(static_cast<int>(frame_count()));
    tween_move(o, {0, 0, 0}, second);
  };
  tween_move(o, {4, 0, 0}, first);
  for (int i = 0; i < 10; ++i) a.step(DT);
  // The second tween starts inside frame 4 and first advances in frame 5, so it ends at 8; a lost
  // frame would make it 9.
  EXPECT_THAT(ends, ElementsAre(4, 8));
  EXPECT_EQ(o->position(), (vec3{0, 0, 0}));
}

TEST(tween_library, loop_restarts_and_ping_pong_runs_back_without_completing) {
  app a;
  game_object* o = create_object("o");
  std::vector<float> loop_seen, pong_seen;
  bool completed = false;
  tween_params loop = one_second(tween_loop::loop);
  loop.on_complete = [&] { completed = true; };
  tween_params pong = one_second(tween_loop::ping_pong);
  pong.on_complete = loop.on_complete;
  tween_value(o, 0.0f, 4.0f, loop, [&](float v) { loop_seen.push_back(v); });
  tween_value(o, 0.0f, 4.0f, pong, [&](float v) { pong_seen.push_back(v); });
  for (int i = 0; i < 9; ++i) a.step(DT);
  // At a full second the loop already shows the new pass's 0, so its end value 4 is never seen,
  // while the ping-pong turns on 4 and shows it once.
  EXPECT_THAT(loop_seen, ElementsAre(1, 2, 3, 0, 1, 2, 3, 0, 1));
  EXPECT_THAT(pong_seen, ElementsAre(1, 2, 3, 4, 3, 2, 1, 0, 1));
  // Neither repeating mode has a last pass, so no completion is due and both tweens still count as
  // running.
  EXPECT_FALSE(completed);
  EXPECT_EQ(tween_count(o), 2);
}

TEST(tween_library, one_long_frame_spanning_several_passes_keeps_the_phase) {
  app a;
  game_object* o = create_object("o");
  std::vector<float> seen;
  tween_value(o, 0.0f, 4.0f, one_second(tween_loop::ping_pong), [&](float v) { seen.push_back(v); });
  a.step(2.25f);  // two passes and a quarter: forwards again
  a.step(0.75f);  // the end of the third pass: at the far end, now going back
  a.step(0.25f);
  // The setter runs once a frame however many passes the frame spans. The last step is a quarter
  // into the fourth pass, which runs backwards: 4 - 1 = 3.
  EXPECT_THAT(seen, ElementsAre(1, 4, 3));
}

TEST(tween_library, follows_the_game_speed_and_stands_still_while_paused) {
  app a;
  game_object* o = create_object("o");
  std::vector<float> seen;
  tween_value(o, 0.0f, 1.0f, one_second(), [&](float v) { seen.push_back(v); });
  a.set_time_scale(0.0f);
  a.step(DT);
  a.set_time_scale(2.0f);
  a.step(DT);
  a.step(DT);
  // A frame at scale 0 still calls the setter, with the unchanged 0; at scale 2 each quarter
  // second counts as half the pass.
  EXPECT_THAT(seen, ElementsAre(0.0f, 0.5f, 1.0f));
}

TEST(tween_library, stop_tweens_stops_only_that_objects_tweens_without_completion) {
  app a;
  game_object* o = create_object("o");
  game_object* other = create_object("other");
  bool completed = false;
  tween_params p = one_second();
  p.on_complete = [&] { completed = true; };
  tween_move(o, {4, 0, 0}, p);
  tween_scale(o, {2, 2, 1}, p);
  const int kept = tween_move(other, {4, 0, 0}, one_second());
  a.step(DT);
  EXPECT_EQ(stop_tweens(o), 2);
  // Stopped tweens are gone at once, without waiting for a frame, so a second stop finds none.
  EXPECT_EQ(stop_tweens(o), 0);
  // Long enough for the stopped tweens to have completed had they still been running, and for the
  // other object's move to finish.
  for (int i = 0; i < 4; ++i) a.step(DT);
  EXPECT_FALSE(completed);
  EXPECT_EQ(o->position(), (vec3{1, 0, 0}));  // left where it was stopped
  EXPECT_EQ(other->position(), (vec3{4, 0, 0}));
  EXPECT_EQ(stop_tween(kept), 0);  // already ended
  EXPECT_EQ(tween_count(), 0);
}

// A stop of an object reads its tweens only while it has running ones: every
// way a tween ends (completing, by id, by kind, by its object) must leave the
// others of the object to be stopped, also from a completion handler.
TEST(tween_library, an_object_keeps_its_running_tweens_stoppable_whichever_way_others_ended) {
  app a;
  game_object* o = create_object("o");
  int stopped_by_completion = -1;
  tween_params quick;
  quick.duration = DT;
  quick.on_complete = [&] { stopped_by_completion = stop_tweens(o); };
  // An empty setter is accepted: this tween serves only as a one-frame timer for its completion.
  tween_value(o, 0.0f, 1.0f, quick, {});
  tween_move(o, {4, 0, 0}, one_second());
  a.step(DT);
  EXPECT_EQ(stopped_by_completion, 1);  // the move, not the tween that completed
  // Three tweens on one object, ended below in three ways: by id, by kind, and by stopping
  // whatever is left.
  const int by_id = tween_scale(o, {2, 2, 1}, one_second());
  tween_shake(o, {1, 1, 0}, one_second());
  tween_rotate(o, {0, 0, 90}, one_second());
  a.step(DT);
  EXPECT_EQ(stop_tween(by_id), 1);
  EXPECT_EQ(stop_tweens(o, tween_kind::shake, false), 1);
  EXPECT_EQ(stop_tweens(o), 1);  // the rotation
  EXPECT_EQ(stop_tweens(o), 0);
  game_object* gone = create_object("gone");
  tween_move(gone, {1, 0, 0}, one_second());
  // No stop is called here: the move has to end with its object.
  destroy(gone);
  a.step(DT);
  EXPECT_EQ(tween_count(), 0);
}

TEST(tween_library, move_rotate_scale_and_fade_end_exactly_on_their_targets) {
  app a;
  game_object* parent = create_object("parent");
  // The parent's offset tells world from local: a move that wrote the local position would end at
  // x 11.
  parent->set_position({10, 0, 0});
  game_object* o = create_object("o", parent);
  auto* r = o->add_component<renderer>();
  tween_params p = one_second();
  p.ease = tween_ease::out_back;
  EXPECT_GT(tween_move(o, {1, 2, 3}, p), 0);
  EXPECT_GT(tween_rotate(o, {30, 40, 90}, p), 0);
  EXPECT_GT(tween_scale(o, {2, 3, 1}, p), 0);
  EXPECT_GT(tween_fade(o, 0.25f, p), 0);
  a.step(0.5f);
  // At half-way out_back gives about 1.088, so alpha is near 1 - 0.75 x 1.088 = 0.184.
  EXPECT_LT(r->material_color().a, 0.25f);  // out_back overshoots half-way
  a.step(0.5f);
  EXPECT_EQ(o->position(), (vec3{1, 2, 3}));  // world position
  EXPECT_EQ(o->rotation(), 90.0f);
  EXPECT_EQ(o->local_scale(), (vec3{2, 3, 1}));
  EXPECT_EQ(r->material_color(), (color{1, 1, 1, 0.25f}));
}

TEST(tween_library, a_delay_holds_the_property_and_its_leftover_carries_into_the_pass) {
  app a;
  game_object* o = create_object("o");
  std::vector<float> seen;
  tween_params p = one_second();
  p.delay = 0.375f;
  ASSERT_GT(tween_value(o, 0.0f, 8.0f, p, [&](float v) { seen.push_back(v); }), 0);
  // The first frame falls wholly inside the delay and calls no setter, so six frames give five
  // values.
  for (int i = 0; i < 6; ++i) a.step(DT);
  // 0.25 waits; 0.5 leaves 0.125 of the pass; then 0.375, 0.625, 0.875, end.
  EXPECT_THAT(seen, ElementsAre(1.0f, 3.0f, 5.0f, 7.0f, 8.0f));
  tween_params bad = one_second();
  bad.delay = NAN;
  EXPECT_EQ(tween_value(o, 0.0f, 1.0f, bad, {}), -1);
}

TEST(tween_library, a_colour_tween_blends_all_channels_and_ping_pongs_back) {
  app a;
  game_object* o = create_object("o");
  // The arguments are valid but there is nothing to colour, hence 0 and not -1.
  EXPECT_EQ(tween_color(o, {1, 0, 0, 1}, one_second()), 0);  // no renderer
  auto* r = o->add_component<renderer>();
  tween_params p = one_second(tween_loop::ping_pong);
  p.duration = 0.5f;
  ASSERT_GT(tween_color(o, {1, 0, 0, 0.5f}, p), 0);
  a.step(DT);
  // Half-way from the renderer's initial opaque white: green and blue fall from 1 to 0.5, alpha
  // from 1 to 0.75.
  EXPECT_EQ(r->material_color(), (color{1, 0.5f, 0.5f, 0.75f}));
  a.step(DT);
  EXPECT_EQ(r->material_color(), (color{1, 0, 0, 0.5f}));
  a.step(DT);
  a.step(DT);
  EXPECT_EQ(r->material_color(), (color{}));
}

TEST(tween_library, a_shake_moves_around_the_object_and_gives_its_offset_back) {
  app a;
  game_object* o = create_object("o");
  o->set_position({5, 5, 0});
  tween_params p = one_second();
  tween_shake(o, {1, 1, 0}, p);
  a.step(DT);
  const vec3 shaken = o->position();
  EXPECT_NE(shaken, (vec3{5, 5, 0}));
  EXPECT_LE(std::fabs(shaken.x - 5.0f), 1.0f);
  EXPECT_EQ(shaken.z, 0.0f);
  o->set_position({shaken.x + 1.0f, shaken.y, 0});  // someone else moves it meanwhile
  for (int i = 0; i < 3; ++i) a.step(DT);
  // The shake takes back only its own offset, so the 1 added from outside survives: 5 + 1 = 6.
  EXPECT_THAT(o->position().x, FloatEq(6.0f));
  EXPECT_THAT(o->position().y, FloatEq(5.0f));

  tween_shake(o, {1, 1, 0}, p);
  a.step(DT);
  // A stop in mid-shake has to return the offset too, as the end of the tween does.
  stop_tweens(o);
  EXPECT_THAT(o->position().x, FloatEq(6.0f));
}

TEST(tween_library, destroyed_objects_and_listeners_end_quietly) {
  app a;
  game_object* o = create_object("o");
  game_object* l = create_object("listener");
  auto* listener = l->add_component<renderer>();
  int calls = 0;
  tween_params p = one_second();
  p.listener = listener;
  p.on_complete = [&] { ++calls; };
  tween_value(o, 0, 1, p, [&](float) { ++calls; });
  destroy(l);
  a.step(DT);  // the listener goes at the end of this frame
  // Calls made during the frame in which the listener goes are allowed; the count must only stay
  // still from here on, though the tweened object lives on.
  const int after_first = calls;
  for (int i = 0; i < 4; ++i) a.step(DT);
  EXPECT_EQ(calls, after_first);

  game_object* gone = create_object("gone");
  tween_move(gone, {1, 1, 1}, one_second());
  destroy(gone);
  a.step(DT);
  a.step(DT);
  EXPECT_EQ(tween_count(), 0);
}

TEST(tween_library, refuses_bad_arguments_and_a_fade_without_renderer) {
  app a;
  game_object* o = create_object("o");
  tween_params bad_loop;
  bad_loop.loop = static_cast<tween_loop>(7);
  tween_params bad_duration;
  bad_duration.duration = INFINITY;
  EXPECT_EQ(tween_move(nullptr, {}, {}), -1);
  EXPECT_EQ(tween_value(o, NAN, 1, {}, {}), -1);
  EXPECT_EQ(tween_move(o, {}, bad_loop), -1);
  EXPECT_EQ(tween_scale(o, {}, bad_duration), -1);
  EXPECT_EQ(tween_fade(o, 0.5f, {}), 0);
  // A destroyed object can still be named within the frame; starting on it answers 0, unlike the
  // null object above, which is a bad argument.
  destroy(o);
  EXPECT_EQ(tween_move(o, {}, {}), 0);
  EXPECT_EQ(stop_tweens(nullptr), 0);
  EXPECT_EQ(tween_count(), 0);
}

TEST(tween_library, a_zero_duration_jumps_to_the_end_at_the_first_advance) {
  app a;
  game_object* o = create_object("o");
  tween_params p;
  p.duration = 0.0f;
  bool completed = false;
  p.on_complete = [&] { completed = true; };
  tween_move(o, {3, 0, 0}, p);
  // Even with no duration the start itself never completes the tween, so a caller can finish its
  // own set-up before the handler runs.
  EXPECT_FALSE(completed);
  a.step(DT);
  EXPECT_TRUE(completed);
  EXPECT_EQ(o->position(), (vec3{3, 0, 0}));
}

TEST(tween_library, without_an_app_nothing_starts) {
  // Count and stop answer 0 when no app exists.
  EXPECT_EQ(tween_count(), 0);
  EXPECT_EQ(stop_tween(1), 0);
  {
    app a;
    game_object* o = create_object("o");
    tween_move(o, {1, 0, 0}, one_second());
    EXPECT_EQ(tween_count(), 1);
  }
  // The first app was destroyed with its move still running, and that tween must not show up here.
  app b;  // a new app starts with no tweens, wherever it lives
  EXPECT_EQ(tween_count(), 0);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A field whose piece falls while field and piece shake: the parent's shake
// stop reaches the child's shake only; a paused fall holds its place and
// time, and once resumed still ends at its target.
TEST(tween_library, shakes_stop_and_moves_pause_by_kind_over_a_subtree) {
  app a;
  game_object* field = create_object("field");
  game_object* piece = create_object("piece", field);
  piece->set_position({2.0f, 0.0f, 0.0f});
  // Looping shakes never end by themselves, so only the stop below can bring their count down.
  tween_params shake = one_second(tween_loop::loop);
  tween_shake(field, {0.1f, 0.1f, 0.0f}, shake);
  tween_shake(piece, {0.1f, 0.1f, 0.0f}, shake);
  tween_move(piece, {2.0f, -10.0f, 0.0f}, one_second());
  a.step(DT);
  a.step(DT);

  EXPECT_EQ(stop_tweens(field, tween_kind::shake, true), 2);
  EXPECT_EQ(tween_count(field), 0);
  EXPECT_EQ(tween_count(piece), 1);  // the fall runs on

  EXPECT_EQ(pause_tweens(field, tween_kind::move, false), 0);  // not the child without the flag
  EXPECT_EQ(pause_tweens(field, tween_kind::move, true), 1);
  const float held_y = piece->position().y;
  // Two seconds, longer than the whole fall: if time ran on during the pause, the piece would have
  // landed.
  for (int i = 0; i < 8; ++i) a.step(DT);
  EXPECT_FLOAT_EQ(piece->position().y, held_y);
  EXPECT_EQ(resume_tweens(field, tween_kind::move, true), 1);
  EXPECT_EQ(resume_tweens(field, tween_kind::move, true), 0);  // already running
  // Half a second of the fall was left at the pause, so four frames are more than enough to finish
  // it.
  for (int i = 0; i < 4; ++i) a.step(DT);
  EXPECT_FLOAT_EQ(piece->position().y, -10.0f);
  EXPECT_FLOAT_EQ(piece->position().x, 2.0f);
  EXPECT_EQ(tween_count(piece), 0);
}

}  // namespace
}  // namespace engine
