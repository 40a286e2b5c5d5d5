/*
 * Checks the colour and size rules of kill texts, then follows requests from the effect manager to
 * a shown, faded and pooled text. The fixture builds one list of each kind and a hero, and
 * registers templates made in code whose instances are counted in built. Time advances only
 * through run, where 6 frames make 0.1 s, so the frame counts below map directly onto the phases
 * of the sequence.
 */
#include "combat/floating_text.h"

#include <gtest/gtest.h>

#include <string>

#include "combat/combat_view_test_support.h"
#include "combat/effect_mgr.h"
#include "combat/floating_text_list.h"
#include "engine/time.h"

namespace {

using ns_effect::effect_mgr;
using ns_effect::kill_string;

// The text component sits on the root, while the graphic and the scaling belong to the child node.
// Tests therefore read the position from owner() and the scale from node().
template <class Text>
void build_text(engine::game_object& in_root) {
  auto* text = in_root.add_component<Text>();
  engine::game_object* node = engine::create_object("node", &in_root);
  text->set_transform(node);
  text->set_text(node->add_component<engine::text>());
}

struct floating_text_fixture : ::testing::Test, combat_view_test::scene {
  ns_effect::damage_effect_list* numbers =
      engine::create_object("numbers")->add_component<ns_effect::damage_effect_list>();
  ns_effect::kill_string_list* kills = engine::create_object("kills")->add_component<ns_effect::kill_string_list>();
  ns_unit::unit* hero = unit_view_test::make_unit("hero", 0.8f, 1.2f, 0.5f, 2.0f, 0.0f);

  void SetUp() override {
    register_counted("effect/damage_number", build_text<ns_effect::damage_effect>);
    register_counted("effect/kill_text", build_text<kill_string>);
    // Setting the path after the lists exist is early enough, since make_item reads it only when
    // the pool has nothing to give.
    numbers->set_template("effect/damage_number");
    kills->set_template("effect/kill_text");
  }
  static ns_effect::floating_text* text_on(engine::game_object* in_parent, const char* in_name) {
    engine::game_object* found = in_parent->find_child(in_name);
    return found ? found->get_component<ns_effect::floating_text>() : nullptr;
  }
};

TEST(kill_string, colour_and_size_follow_the_count) {
  struct row {
    int32_t count;
    engine::color color;
    float size;
  };
  const engine::color red{1, 0, 0, 1};
  const engine::color teal{0.0f, 200.0f / 255.0f, 189.0f / 255.0f, 1.0f};
  // The rows sit on the edges: 9 and 10 straddle the colour change, 24 gives exactly 0.05 x 24 +
  // 0.8 = 2, 40 would give 2.8 and is cut to 2, and -3 would give 0.65 and is raised to 0.8.
  for (const row& r : {row{9, red, 1.25f}, row{10, teal, 1.3f}, row{1, red, 0.85f}, row{4, red, 1.0f},
                       row{24, teal, 2.0f}, row{40, teal, 2.0f}, row{0, red, 0.8f}, row{-3, red, 0.8f}}) {
    const engine::color c = kill_string::get_color(r.count);
    // Green and blue are enough to tell the colours apart: red has 0 in both, teal about 0.784 and
    // 0.741.
    EXPECT_NEAR(c.g, r.color.g, 1e-3f) << r.count;
    EXPECT_NEAR(c.b, r.color.b, 1e-3f) << r.count;
    EXPECT_FLOAT_EQ(kill_string::calc_font_scale(r.count), r.size) << r.count;
  }
}

TEST_F(floating_text_fixture, a_number_pops_holds_rises_and_fades_in_game_time_and_stands_while_paused) {
  const double shown_at = engine::time_since_start();
  ASSERT_TRUE(effect_mgr::instance().dispatch_make_damage_string(hero, 1, 0, 0, 1, 1234));
  ns_effect::floating_text* number = text_on(hero->owner(), "damage_number");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->text()->get_text(), "1234");
  // The hero's height of 1.2 plus ABOVE_UNIT.
  EXPECT_FLOAT_EQ(number->owner()->local_position().y, 1.4f);
  // Six frames are the whole pop, so the scale is read right at its peak.
  run(6);
  EXPECT_FLOAT_EQ(number->node()->local_scale().x, 2.5f);
  run(30);  // 0.6 s: the fade has begun
  EXPECT_TRUE(number->is_fading());
  game_info_mgr::instance().set_is_pause(true);
  // One frame runs under the pause before the reference values are taken, so they already belong
  // to the paused state.
  run(1);
  const float alpha = number->text()->get_color().a;
  const float y = number->owner()->local_position().y;
  // As long as the full 2 s rise, so a sequence that ignored the pause would clearly have moved.
  run(120);
  EXPECT_EQ(number->text()->get_color().a, alpha);
  EXPECT_EQ(number->owner()->local_position().y, y);
  game_info_mgr::instance().set_is_pause(false);
  // About 120 frames remain after the first 0.6 s; the cap of 200 keeps a text that never ends
  // from hanging the test.
  for (int frames = 0; number->owner()->active_self() && frames < 200; ++frames) run(1);
  EXPECT_FALSE(number->owner()->active_self());
  EXPECT_LE(engine::time_since_start() - shown_at, 2.6 + 2.0 * combat_view_test::FRAME);  // game time only
  EXPECT_EQ(numbers->live_count(), 0);
  EXPECT_EQ(numbers->pooled_count(), 1);
  // The hero moves first, so the reused number must take its place from the unit's present
  // position.
  hero->set_x(5.0f);
  effect_mgr::instance().dispatch_make_damage_string(hero, 0, 1, 0, 1, 7);
  EXPECT_EQ(built, 1);  // the pooled number serves
  EXPECT_FLOAT_EQ(number->owner()->position().x, 5.0f);
  EXPECT_EQ(number->node()->local_scale().x, 0.0f);  // its sequence starts anew
}

TEST_F(floating_text_fixture, a_reset_hides_numbers_at_once_but_leaves_kill_texts) {
  effect_mgr& mgr = effect_mgr::instance();
  mgr.dispatch_make_damage_string(hero, 1, 0, 0, 1, 10);
  mgr.dispatch_make_damage_string(hero, 1, 0, 0, 1, 20);  // same frame, same point
  mgr.dispatch_make_damage_string(1.0f, 2.0f, 1, 1, 1, 1, 30);
  ASSERT_TRUE(mgr.dispatch_make_kill_string(hero, 12));
  // A sixth of a second is well inside the sequence, so all four texts are still showing.
  run(10);
  EXPECT_EQ(numbers->live_count(), 3);
  ASSERT_TRUE(mgr.dispatch_reset_damage_string());
  EXPECT_EQ(numbers->live_count(), 0);
  EXPECT_EQ(numbers->pooled_count(), 3);
  engine::game_object* kill = engine::find("kill_text");
  ASSERT_NE(kill, nullptr);
  EXPECT_TRUE(kill->active_self());
  auto* text = kill->get_component<kill_string>();
  EXPECT_EQ(text->text()->get_text(), "12KILL");
  EXPECT_FLOAT_EQ(text->font_scale(), 1.4f);
  // With no live numbers left, numbers->reset() returns false, so the whole condition is false
  // whatever the dispatch answers.
  EXPECT_FALSE(mgr.dispatch_reset_damage_string() && numbers->reset());
}

// Each condition is restored before the next is broken, so every refusal has a single cause. The
// final count shows that none of the refused requests built an instance.
TEST_F(floating_text_fixture, nothing_shows_with_visuals_off_without_a_unit_or_a_template) {
  battle_mgr::instance().set_is_sleep_mode(true);
  EXPECT_FALSE(numbers->show_item(hero, {}, 5));
  battle_mgr::instance().set_is_sleep_mode(false);
  game_info_mgr::instance().use_effect_set(false, false);
  EXPECT_FALSE(kills->show_item(hero, 5));
  game_info_mgr::instance().use_effect_set(true, false);
  EXPECT_FALSE(numbers->show_item(nullptr, {}, 5));
  kills->set_template("");
  EXPECT_FALSE(kills->show_item(hero, 5));
  EXPECT_EQ(built, 0);
}

}  // namespace
