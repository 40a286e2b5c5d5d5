// The components that hand their animation to the tween library.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/renderer.h"
#include "engine/tween.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_event_mgr.h"
#include "ui/move_child.h"
#include "ui/tween_alpha.h"
#include "ui/tween_move.h"
#include "ui/tween_move2.h"
#include "ui/tween_rotation.h"
#include "ui/tween_value.h"

namespace {

using ::testing::ElementsAre;

// A quarter second: a 1 s tween ends exactly on the fourth frame.
constexpr float DT = 0.25f;

// Makes an inactive object with a T, so settings go in before it wakes.
template <class T>
T* make_inactive(const char* in_name, engine::game_object*& out_obj) {
  // The caller has to activate out_obj itself once the settings are in. Deactivating only after
  // add_component would be too late, as the T would have woken with its defaults.
  out_obj = engine::create_object(in_name);
  out_obj->set_active(false);
  return out_obj->add_component<T>();
}

// Members are initialised in declaration order, and each one here uses an earlier one: the app has
// to exist before the object, and the object before its components.
struct counter_fixture {
  engine::app app;
  engine::game_object* obj = engine::create_object("counter");
  engine::text* txt = obj->add_component<engine::text>();
  tween::tween_value* counter = obj->add_component<tween::tween_value>();

  counter_fixture() { counter->set_txt(txt); }

  // Collects the text shown after each frame, so a test can compare the whole sequence and not
  // only the final state.
  std::vector<std::string> run(int in_frames) {
    std::vector<std::string> seen;
    for (int i = 0; i < in_frames; ++i) {
      app.step(DT);
      seen.push_back(txt->get_text());
    }
    return seen;
  }
};

TEST(tween_value, counts_a_64_bit_value_with_separators_and_ends_on_the_target) {
  counter_fixture f;
  f.counter->set_use_comma(true);
  ASSERT_TRUE(f.counter->start_tween(int64_t{0}, int64_t{1500}));
  // The default duration is one second, so each frame adds a quarter of 1500. The separator
  // appears from 1,125 on, and the fifth frame shows that the text stays put once the tween is
  // gone.
  EXPECT_THAT(f.run(5), ElementsAre("375", "750", "1,125", "1,500", "1,500"));
  EXPECT_EQ(engine::tween_count(f.obj), 0);
}

TEST(tween_value, writes_the_final_text_at_once_for_big_targets_and_zero_time) {
  counter_fixture f;
  f.counter->set_use_comma(true);
  // No frame is stepped in this test: the text must be right as soon as start_tween returns, and
  // no tween may be left behind to overwrite it.
  EXPECT_TRUE(f.counter->start_tween(int64_t{0}, int64_t{2000000}));
  EXPECT_EQ(f.txt->get_text(), "2,000,000");
  EXPECT_EQ(engine::tween_count(f.obj), 0);
  f.counter->set_use_comma(false);
  // The target is small this time, so it is the zero duration that makes the text final at once.
  EXPECT_TRUE(f.counter->start_tween(int64_t{5}, int64_t{4321}, 0.0f));
  EXPECT_EQ(f.txt->get_text(), "4321");
}

TEST(tween_value, the_float_form_refuses_zero_time_and_ends_on_the_decimal_target) {
  counter_fixture f;
  // Unlike the 64-bit form, which accepts zero time and writes the target, this one returns false
  // and leaves the text empty.
  EXPECT_FALSE(f.counter->start_tween(0.0f, 12.5f, 0.0f));
  EXPECT_EQ(f.txt->get_text(), "");
  ASSERT_TRUE(f.counter->start_tween(0.0f, 12.5f, 0.5f));
  // Halfway the value is 6.25 but the text shows 6; the decimal part appears only with the final
  // value.
  EXPECT_THAT(f.run(2), ElementsAre("6", "12.5"));
}

TEST(tween_value, a_new_count_replaces_the_running_one_and_stop_freezes_the_text) {
  counter_fixture f;
  f.counter->start_tween(int64_t{0}, int64_t{100});
  f.run(1);
  // The first count has reached 25 when this one takes over. The new count runs from its own start
  // value, so the next frame shows 100 + 100 / 4 = 125.
  f.counter->start_tween(int64_t{100}, int64_t{200});
  EXPECT_EQ(engine::tween_count(f.obj), 1);
  EXPECT_THAT(f.run(1), ElementsAre("125"));
  EXPECT_TRUE(f.counter->stop_tween());
  EXPECT_THAT(f.run(4), ElementsAre("125", "125", "125", "125"));
}

TEST(tween_alpha, fades_the_material_from_alpha_from_and_needs_a_stop_before_starting_again) {
  engine::app app;
  engine::game_object* obj = nullptr;
  auto* fade = make_inactive<tween_alpha>("sprite", obj);
  auto* r = obj->add_component<engine::renderer>();
  // A colour unlike white, to show that starting the fade replaces all four channels, not just
  // alpha.
  r->set_material_color({0.1f, 0.2f, 0.3f, 0.4f});
  fade->set_alpha_from(1.0f);
  fade->set_alpha_to(0.0f);
  obj->set_active(true);  // enabled: the fade starts
  EXPECT_EQ(r->material_color(), (engine::color{1, 1, 1, 1}));
  app.step(DT);  // start() runs too, and is refused: it is playing
  EXPECT_EQ(r->material_color().a, 0.75f);
  // Three more frames complete the one second: alpha goes from 0.75 to 0. The flag still says
  // playing afterwards, so start_tween is refused until something stops the fade.
  for (int i = 0; i < 3; ++i) app.step(DT);
  EXPECT_EQ(r->material_color().a, 0.0f);
  EXPECT_TRUE(fade->is_playing());  // no end is reported
  EXPECT_FALSE(fade->start_tween());

  obj->set_active(false);  // stops
  EXPECT_FALSE(fade->is_playing());
  obj->set_active(true);  // starts again
  EXPECT_TRUE(fade->is_playing());
  // The fade had ended at 0; enabling it again puts alpha back to alpha_from before any frame has
  // run.
  EXPECT_EQ(r->material_color().a, 1.0f);
}

TEST(tween_move, moves_by_itself_and_arrives_on_the_last_frame_of_its_duration) {
  engine::app app;
  engine::game_object* obj = nullptr;
  auto* mover = make_inactive<tween_move>("guide", obj);
  mover->set_pos({4, 8, 0});
  obj->set_active(true);
  EXPECT_TRUE(mover->is_playing());
  std::vector<float> xs;
  for (int i = 0; i < 4; ++i) {
    // Checked before each step, so the mover must still count as playing just ahead of the fourth
    // frame, on which it arrives. x covers 4 units in one second, one unit per frame.
    EXPECT_TRUE(mover->is_playing()) << i;
    app.step(DT);
    xs.push_back(obj->position().x);
  }
  EXPECT_THAT(xs, ElementsAre(1, 2, 3, 4));
  EXPECT_FALSE(mover->is_playing());
  EXPECT_EQ(obj->position(), (engine::vec3{4, 8, 0}));
  // The arrival has cleared the playing flag, so a new move is accepted even though its
  // destination is the current position.
  EXPECT_TRUE(mover->start_tween());  // again: already there, arrives in a second
}

TEST(tween_move, a_disable_stops_the_move_and_a_refused_move_does_not_stick) {
  engine::app app;
  engine::game_object* obj = nullptr;
  auto* mover = make_inactive<tween_move>("guide", obj);
  mover->set_is_play_auto(false);
  mover->set_pos({4, 0, 0});
  obj->set_active(true);
  EXPECT_FALSE(mover->is_playing());
  EXPECT_TRUE(mover->start_tween());
  // Refused because the first move is still running; that move carries on undisturbed.
  EXPECT_FALSE(mover->start_tween());
  app.step(DT);
  // Disabling goes through on_disable to stop_tween, which clears the flag and also removes the
  // library's tween from the object.
  mover->set_enabled(false);
  EXPECT_FALSE(mover->is_playing());
  EXPECT_EQ(engine::tween_count(obj), 0);
  // The flag is raised before the library is asked. When the library turns down the NaN position
  // the flag must be lowered again, or each later start would be refused.
  EXPECT_FALSE(mover->start_tween_internal(engine::tween_loop::none, {NAN, 0, 0}));
  EXPECT_FALSE(mover->is_playing());
}

struct panel_fixture {
  engine::app app;
  engine::game_object* obj = nullptr;
  tween_move2* slider = nullptr;
  engine::rect_transform* rect = nullptr;

  panel_fixture() {
    slider = make_inactive<tween_move2>("hud", obj);
    rect = obj->add_component<engine::rect_transform>();
    // The place is set while the panel is inactive, so the read at the end of the first frame
    // finds (10, 20) as the shown position. The hidden place lies 100 units below it.
    rect->set_anchored_position({10, 20});
    slider->set_target_pos({10, -80});
    obj->set_active(true);
  }
};

TEST(tween_move2, listens_from_the_end_of_its_first_frame_with_the_shown_place_read_then) {
  panel_fixture f;
  EXPECT_FALSE(f.slider->did_add_event());
  // A direct hide would jump to (10, -80) at once, so the unchanged position shows that nobody is
  // subscribed yet.
  game_event_mgr::instance().dispatch_move_tween_start(false, true);
  EXPECT_EQ(f.rect->anchored_position(), (engine::vec2{10, 20}));
  f.app.step(DT);
  EXPECT_TRUE(f.slider->did_add_event());
  EXPECT_EQ(f.slider->default_pos(), (engine::vec2{10, 20}));
}

TEST(tween_move2, hides_at_once_slides_back_on_show_and_ignores_a_second_show) {
  panel_fixture f;
  f.app.step(DT);
  game_event_mgr& hub = game_event_mgr::instance();
  hub.dispatch_move_tween_start(false, true);
  EXPECT_EQ(f.rect->anchored_position(), (engine::vec2{10, -80}));
  EXPECT_EQ(f.slider->current_pos(), (engine::vec2{10, -80}));

  // Slides from -80 back to 20: 100 units in four frames, 25 on each.
  hub.dispatch_move_tween_start(true, false);
  EXPECT_TRUE(f.slider->is_playing());
  std::vector<float> ys;
  for (int i = 0; i < 4; ++i) {
    f.app.step(DT);
    ys.push_back(f.rect->anchored_position().y);
  }
  EXPECT_THAT(ys, ElementsAre(-55, -30, -5, 20));
  EXPECT_FALSE(f.slider->is_playing());

  // A position equal to current_pos_ is refused before the library is involved, so no empty
  // one-second move keeps the panel playing.
  EXPECT_FALSE(f.slider->show_tween(false));  // already where it is shown
  EXPECT_FALSE(f.slider->is_playing());
}

TEST(tween_move2, ignores_the_hub_while_disabled_and_rereads_only_x_after_an_orientation_change) {
  panel_fixture f;
  f.app.step(DT);
  game_event_mgr& hub = game_event_mgr::instance();
  f.slider->set_enabled(false);
  // The subscription outlives the disable; it is the handler that returns early for a disabled
  // component.
  hub.dispatch_move_tween_start(false, true);
  EXPECT_EQ(f.rect->anchored_position(), (engine::vec2{10, 20}));
  f.slider->set_enabled(true);

  hub.dispatch_move_tween_start(false, false);  // sliding out
  f.app.step(DT);
  // Stands in for a new layout in the middle of a slide. The refresh stops the slide and takes x =
  // 33 from the panel, but keeps y = 20 from the first frame, since the y of a sliding panel is
  // not its shown place.
  f.rect->set_anchored_position({33, 44});
  hub.dispatch_tween_default_pos_refresh();
  EXPECT_FALSE(f.slider->is_playing());
  EXPECT_EQ(f.slider->default_pos(), (engine::vec2{33, 20}));
}

TEST(tween_move2, a_destroyed_panel_unsubscribes_and_stops) {
  panel_fixture f;
  f.app.step(DT);
  // Starts a slide, so that the panel is destroyed with both a subscription and a running tween to
  // clean up.
  game_event_mgr::instance().dispatch_move_tween_start(false, false);
  engine::destroy(f.obj);
  f.app.step(DT);
  EXPECT_FALSE(game_event_mgr::instance().dispatch_move_tween_start(true, false));
  EXPECT_EQ(engine::tween_count(), 0);
}

TEST(tween_rotation, stays_playing_after_the_turn_until_stopped) {
  engine::app app;
  engine::game_object* obj = nullptr;
  auto* turn = make_inactive<tween_rotation>("wheel", obj);
  turn->set_value({0, 0, 180});
  obj->set_active(true);
  for (int i = 0; i < 2; ++i) app.step(DT);
  EXPECT_EQ(obj->rotation(), 90.0f);
  // The turn takes one second, so it is complete after two of these four frames; the other two
  // show that the angle holds at 180 and that the flag stays set.
  for (int i = 0; i < 4; ++i) app.step(DT);
  EXPECT_EQ(obj->rotation(), 180.0f);
  EXPECT_TRUE(turn->is_playing());
  EXPECT_FALSE(turn->start_tween());
  EXPECT_TRUE(turn->stop_tween());
  // The first stop cleared the flag, so there is nothing left to stop; the start after it is
  // accepted for the same reason.
  EXPECT_FALSE(turn->stop_tween());
  EXPECT_TRUE(turn->start_tween());
}

TEST(move_child, goes_up_for_three_seconds_then_back_down_for_three) {
  engine::app app;
  engine::game_object* obj = engine::create_object("child");
  obj->add_component<move_child>();
  // Frame 1 only starts the climb; the next 12 frames of 0.25 s make up the three seconds.
  for (int i = 0; i < 13; ++i) app.step(DT);  // starts in frame 1, up by frame 13
  EXPECT_EQ(obj->position(), (engine::vec3{move_child::POS_X, 3, 0}));
  // Six frames are 1.5 s, half of the way down from 3. The last six bring it to 0, and no tween is
  // left on the object.
  for (int i = 0; i < 6; ++i) app.step(DT);
  EXPECT_THAT(obj->position().y, ::testing::FloatEq(1.5f));
  for (int i = 0; i < 6; ++i) app.step(DT);
  EXPECT_EQ(obj->position(), (engine::vec3{move_child::POS_X, 0, 0}));
  EXPECT_EQ(engine::tween_count(obj), 0);
}

}  // namespace
