/*
 * Drives the effect table, manager, list and interface effect through whole showings in a test
 * scene. Requests go in through the manager, frames are run so that loads and animations can end,
 * and the live count, the number of built objects and the objects' state are then checked. The
 * manager and the settings are shared between tests, so a test that changes a speed, a switch or
 * the skill table puts it back before it ends.
 */
#include "combat/effect_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/combat_view_test_support.h"
#include "combat/effect_mgr.h"
#include "combat/effect_ui.h"
#include "combat/particle_mgr.h"
#include "engine/time.h"
#include "frame/battle_enums.h"

namespace {

using ns_effect::effect_abstract;
using ns_effect::effect_enum;
using ns_effect::effect_mgr;

// A battlefield object: its unit type is GAME_OBJ and its kind index is set by the test.
class test_game_obj : public ns_unit::unit {
 public:
  ns_unit::unit_enum::unit_type unit_type() const override { return ns_unit::unit_enum::GAME_OBJ; }
};

struct effect_fixture : ::testing::Test, combat_view_test::scene {
  // Created with the fixture, so the list is already listening to the manager when a test sends
  // its first request.
  ns_effect::effect_list* list = engine::create_object("effects")->add_component<ns_effect::effect_list>();
  effect_mgr& mgr = effect_mgr::instance();

  void SetUp() override {
    // Templates registered here go through register_counted, so comparing the built count before
    // and after a request tells a pooled effect from a new one.
    for (const char* file : {"dead_blue", "attack1", "skill_symbol", "talk_icon", "bubble_msg", "miss"})
      register_counted(std::string("effect/") + file, combat_view_test::build_effect);
    engine::register_template("effect/critical", [](engine::game_object&) {});  // no effect component
  }
  // Finds an effect by its object name, which is the template's file name. Null means that no such
  // object was found, which the delay test uses to show that nothing was made yet.
  static effect_abstract* made(const char* in_name) {
    engine::game_object* o = engine::find(in_name);
    return o ? o->get_component<effect_abstract>() : nullptr;
  }
};

TEST(effect_table, has_nineteen_rows_and_refuses_incomplete_ones) {
  ns_effect::util_effect_info table;
  // The kinds with a row run from 0 to 18, which makes nineteen; DUST1 is 19 and has none.
  EXPECT_EQ(table.count(), 19);
  EXPECT_EQ(table.get_item(effect_enum::DUST1), nullptr);
  EXPECT_EQ(table.get_item(-1), nullptr);
  const ns_effect::effect_info* miss = table.get_item(effect_enum::MISS);
  ASSERT_NE(miss, nullptr);
  EXPECT_EQ(miss->filename(), "miss");
  EXPECT_EQ(miss->anchor(), 5);
  EXPECT_EQ(miss->show_pos(), 3);
  // Kind 30 is unused, so these two calls can fail only for their anchor and their file name.
  EXPECT_FALSE(table.init_item(30, "x", -1, 4));
  EXPECT_FALSE(table.init_item(30, "", 4, 4));
  EXPECT_EQ(effect_mgr::instance().get_show_pos(effect_enum::DUST1), -1);
  EXPECT_EQ(effect_mgr::instance().get_filename(effect_enum::TALK_ICON), "talk_icon");
}

TEST_F(effect_fixture, dead_scales_by_the_body_clamped_and_sits_on_its_show_position) {
  struct row {
    float width, height, scale_x, scale_y;
  };
  // The body size becomes the scale, held between 1 and 10 on each axis: width 0.3 is raised to 1,
  // width 25 is cut to 10, and heights 3 and 1 pass unchanged. The second row also shows that a
  // reused effect gets a fresh scale.
  for (const row& r : {row{0.3f, 3.0f, 1.0f, 3.0f}, row{25.0f, 1.0f, 10.0f, 1.0f}}) {
    ASSERT_TRUE(mgr.show_dead(2.0f, 1.0f, r.width * 0.5f, r.height * 0.5f));
    run(1);
    effect_abstract* e = made("dead_blue");
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->owner()->local_scale().x, r.scale_x) << r.width;
    EXPECT_FLOAT_EQ(e->owner()->local_scale().y, r.scale_y) << r.height;
    EXPECT_FLOAT_EQ(e->owner()->position().x, 2.0f);
    EXPECT_FLOAT_EQ(e->model_obj()->local_position().y, -1.0f);  // its frame's middle on the point
    run(31);
    EXPECT_FALSE(e->owner()->active_self());  // "normal" ended: pooled
  }
  EXPECT_EQ(built, 1);  // the second death reused the first object
}

TEST_F(effect_fixture, a_zero_scale_means_one_and_a_delay_waits_game_time) {
  ns_unit::unit* hero = unit_view_test::make_unit("hero", 0.8f, 1.2f, 0.5f, 3.0f, 0.0f);
  ASSERT_TRUE(mgr.show_skill_symbol(hero));
  EXPECT_EQ(built, 0);  // the load was asked for in the call and ends a frame later
  run(1);
  effect_abstract* symbol = made("skill_symbol");
  ASSERT_NE(symbol, nullptr);
  EXPECT_EQ(symbol->owner()->local_scale().x, 1.0f);
  EXPECT_EQ(symbol->owner()->parent(), hero->owner());
  EXPECT_FLOAT_EQ(symbol->owner()->position().y, 1.2f);  // the top of the body
  hero->set_x(4.0f);
  EXPECT_FLOAT_EQ(symbol->owner()->position().x, 4.0f);  // it follows the unit

  // The 0.5 after the four rectangle values is the delay, and the two zeros after it are the
  // scale.
  ASSERT_TRUE(mgr.dispatch_make(effect_enum::MISS, 0, 0, 0.5f, 0.5f, 0.5f, 0, 0, nullptr, false));
  engine::set_time_scale(0.5f);
  // At half speed the delay takes about 60 frames, so the effect must be absent after 31 and
  // present after 62.
  run(31);
  EXPECT_EQ(made("miss"), nullptr);  // 0.5 s of game time is a second at half speed
  run(31);
  EXPECT_NE(made("miss"), nullptr);
  // The time scale is global and would slow the tests that follow.
  engine::set_time_scale(1.0f);
}

TEST_F(effect_fixture, a_looping_effect_stays_until_its_kind_is_removed_even_when_its_load_is_late) {
  ns_unit::unit* hero = unit_view_test::make_unit("hero", 0.8f, 1.2f);
  mgr.show_talk_icon(hero);
  // 90 frames is far longer than one run of "normal", so an icon that is still active must be
  // looping.
  run(90);
  effect_abstract* icon = made("talk_icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->owner()->active_self());
  EXPECT_FLOAT_EQ(icon->owner()->local_scale().x, 0.7f);
  EXPECT_EQ(list->live_count(effect_enum::TALK_ICON), 1);
  ASSERT_TRUE(mgr.dispatch_remove(effect_enum::TALK_ICON));
  EXPECT_FALSE(icon->owner()->active_self());
  EXPECT_EQ(list->live_count(), 0);

  // Two new icons: one from the pool at once, one loading; then everything is removed.
  mgr.show_talk_icon(hero);
  // The first call took the one pooled icon, so this one finds the pool empty and starts a load.
  mgr.show_talk_icon(hero);
  mgr.show_bubble_msg(hero);
  // Sent before a frame is run, so the second icon and the message are still loading. The icon
  // from the pool is live and is hidden at once.
  mgr.dispatch_remove(-1);
  run(1);
  // Three objects in all: the first icon, the second icon and the message. The removed icon is
  // still built, since a removal does not cancel its load.
  EXPECT_EQ(built, 3);
  EXPECT_EQ(list->live_count(effect_enum::TALK_ICON), 0);  // the late icon went to the pool hidden
  EXPECT_EQ(list->live_count(effect_enum::BUBBLE_MSG), 1);  // a one-shot still shows and ends by itself
  run(31);
  EXPECT_EQ(list->live_count(), 0);
  mgr.show_talk_icon(hero);
  mgr.show_talk_icon(hero);
  EXPECT_EQ(list->live_count(effect_enum::TALK_ICON), 2);  // both hidden icons reused
  EXPECT_EQ(built, 3);
}

TEST_F(effect_fixture, two_requests_load_twice_and_another_animation_is_followed_by_normal) {
  mgr.show_attack1(0, 0, 1, 1);
  // The first effect is neither loaded nor pooled yet, so the second request cannot reuse it and
  // builds its own object.
  mgr.show_attack1(0, 0, 1, 1);
  run(1);
  EXPECT_EQ(built, 2);
  EXPECT_EQ(list->live_count(effect_enum::ATTACK1), 2);
  effect_abstract* e = made("attack1");
  // "spin" replaces the running "normal", and its end starts "normal" again instead of ending the
  // effect, so this effect outlives the other one.
  ASSERT_TRUE(e->play_ani("spin", false));
  run(16);  // "spin" ended: "normal" once more
  EXPECT_EQ(e->model()->current_ani_name(), "normal");
  run(31);
  EXPECT_EQ(list->live_count(), 0);
}

TEST_F(effect_fixture, nothing_is_made_without_a_list_a_kind_or_with_visuals_off) {
  EXPECT_FALSE(mgr.dispatch_make(-1, 0, 0, 1, 1, 0, 0, 0, nullptr, false));
  // END is the first value past the kinds and is refused like -1.
  EXPECT_FALSE(mgr.dispatch_make(effect_enum::END, 0, 0, 1, 1, 0, 0, 0, nullptr, false));
  EXPECT_FALSE(mgr.show_dead(nullptr));
  game_info_mgr::instance().use_effect_set(false, false);
  // The manager answers true because a list took the request; the list then drops it, as the zero
  // built count below shows.
  EXPECT_TRUE(mgr.show_attack1(0, 0, 1, 1));  // asked for, then dropped by the list
  game_info_mgr::instance().use_effect_set(true, false);
  battle_mgr::instance().set_is_sleep_mode(true);
  mgr.show_attack1(0, 0, 1, 1);
  battle_mgr::instance().set_is_sleep_mode(false);
  // Frames are run before counting, so a load started by mistake would have time to finish and be
  // seen.
  run(2);
  EXPECT_EQ(built, 0);
  // A template without the effect component: destroyed, its path named.
  mgr.dispatch_make(effect_enum::CRITICAL, 0, 0, 1, 1, 0, 0, 0, nullptr, false);
  run(1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("effect/critical"), std::string::npos);
  EXPECT_EQ(list->live_count(), 0);
  engine::destroy(list->owner());
  run(1);
  // With the list destroyed nobody listens to the make event, and the same call that gave true
  // above now gives false.
  EXPECT_FALSE(mgr.show_attack1(0, 0, 1, 1));
}

TEST_F(effect_fixture, dust_goes_to_the_particles_and_object_deaths_pick_by_index) {
  std::vector<std::string> asked;
  // Writes each particle request as text: the type, the first three characters of the scale, then
  // the marks for a unit and for attaching. DUST1 with scale 0.5 becomes "2/0.5", where 2 is the
  // particle kind DUST_1.
  auto heard = ns_particle::particle_mgr::instance().event_make.connect(
      [&](int32_t in_type, float, float, float in_scale, ns_unit::unit* in_unit, bool in_attach) {
        asked.push_back(std::to_string(in_type) + "/" + std::to_string(in_scale).substr(0, 3) +
                        (in_unit ? "/unit" : "") + (in_attach ? "/attached" : ""));
      });
  EXPECT_TRUE(mgr.dispatch_make(effect_enum::DUST1, 1, 1, 1, 1, 0, 0.5f, 0, nullptr, false));
  auto* obj = engine::create_object("obj")->add_component<test_game_obj>();
  obj->init_brain();
  struct row {
    int32_t index;
    const char* expect;
  };
  // Object index 7 asks for EXPLOSION_TAIL_PINK (13), 0 for EXPLOSION_TAIL_FIRE (12) and 5 for
  // EXPLOSION_SOUL1 (11). Index 13 asks for no particle, which is why the list below has four
  // entries and not five.
  for (const row& r : {row{7, "13/0.0/unit"}, row{0, "12/0.0/unit"}, row{5, "11/0.0/unit"}, row{13, ""}}) {
    obj->data()->index_ = r.index;
    ASSERT_TRUE(mgr.show_dead_using_unit(obj));
  }
  EXPECT_EQ(asked, (std::vector<std::string>{"2/0.5", "13/0.0/unit", "12/0.0/unit", "11/0.0/unit"}));
  run(1);
  EXPECT_NE(made("dead_blue"), nullptr);  // the drum shows the plain death
}

TEST_F(effect_fixture, hurt_effects_come_from_the_damage_table_or_the_skill_table) {
  using d = ns_unit::unit_enum::damage_type;
  // The last argument is the fallback, returned when no table gives an effect. NORMAL damage falls
  // back to 1, and so does skill 3, for which the table answers -1.
  EXPECT_EQ(mgr.get_hurt_effect_type(static_cast<int>(d::BOMB1), 0, 1), effect_enum::BOMB1);
  EXPECT_EQ(mgr.get_hurt_effect_type(static_cast<int>(d::NORMAL), 0, 1), 1);
  EXPECT_EQ(mgr.get_hurt_effect_type(static_cast<int>(d::SKILL), 44, 1), 1);  // no skill table
  mgr.set_skill_effect_table([](int32_t in_skill) { return in_skill == 44 ? effect_enum::IRONBALL : -1; });
  EXPECT_EQ(mgr.get_hurt_effect_type(static_cast<int>(d::SKILL_DIRECT), 44, 1), effect_enum::IRONBALL);
  EXPECT_EQ(mgr.get_hurt_effect_type(static_cast<int>(d::SKILL_UNABLE_DODGE), 3, 1), 1);
  // An empty function takes the table out of the shared manager again.
  mgr.set_skill_effect_table({});
}

TEST(effect_ui, waits_for_its_graphic_then_plays_at_the_inverse_game_speed_and_hides) {
  combat_view_test::scene s;
  game_info_mgr::instance().set_game_speed(2.0f);
  engine::game_object* root = engine::create_object("flash");
  auto* graphic = root->add_component<engine::skeleton_graphic>();
  auto* fx = root->add_component<ns_effect::effect_ui>();
  fx->set_model_obj(graphic);
  fx->set_auto_use(true);
  // Without skeleton data the component must keep waiting and build no model; setting the data is
  // enough for it to start.
  s.run(3);
  EXPECT_EQ(fx->model(), nullptr);
  graphic->set_skeleton_data("battle_effect");
  s.run(2);
  ASSERT_NE(fx->model(), nullptr);
  // Game speed 2 gives a model speed of 1/2.
  EXPECT_FLOAT_EQ(fx->model()->speed(), 0.5f);
  EXPECT_FALSE(fx->model()->raycast_target());
  EXPECT_TRUE(root->active_self());
  // The wait is 61 frames here, against 31 for "normal" in the tests above, because the model
  // plays at half speed.
  s.run(61);
  EXPECT_FALSE(root->active_self());
  game_info_mgr::instance().set_game_speed(1.0f);
}

}  // namespace
