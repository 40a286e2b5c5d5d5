/*
 * Drives the particle manager, the particle list and the weather holder with engine objects and
 * checks what ends up live, hidden or built. A request leaves particle_mgr as an event; the list
 * answers it by loading a template or by taking a pooled item. Calls to run() move the scene on so
 * that loads, delays and lifetimes can finish. The counter built then tells a reused particle from
 * a new one. The manager is one instance shared by the whole process, so the fixture creates the
 * list that listens to it for its test.
 */
#include "combat/particle_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/combat_view_test_support.h"
#include "combat/effect_list.h"
#include "combat/effect_mgr.h"
#include "combat/particle_mgr.h"
#include "combat/particle_world.h"
#include "engine/audio.h"
#include "frame/sound_mgr.h"

namespace {

using ns_particle::particle_enum;
using ns_particle::particle_factory;
using ns_particle::particle_item;
using ns_particle::particle_mgr;

// A circle whose ring follows the scale by its transform and whose sparks follow by their start size.
void build_scaled(engine::game_object& in_root) {
  // Has to come first: the "sparks" child looked up further down is made by this call, not here.
  combat_view_test::build_particle(in_root);
  auto* item = in_root.add_component<particle_item>();
  engine::game_object* ring = engine::create_object("ring", &in_root);
  ring->set_local_scale({2.0f, 2.0f, 2.0f});
  ring->add_component<engine::particle_system>();
  auto* ring_part = ring->add_component<ns_particle::particle_sub_item>();
  ring_part->set_scale_type(particle_enum::scale_type::SCALE);
  auto* sparks = in_root.find_child("sparks");
  // The lower end is 0 on purpose, so that a test can see what scaling does with it: the upper 0.4
  // times 1.5 gives 0.6.
  sparks->get_component<engine::particle_system>()->set_start_size(0.0f, 0.4f);
  auto* spark_part = sparks->add_component<ns_particle::particle_sub_item>();
  spark_part->set_scale_type(particle_enum::scale_type::START_SIZE);
  // The item is told of both parts by hand, after their scale types are set.
  item->add_sub_item(ring_part);
  item->add_sub_item(spark_part);
}

// A cloud whose trail outlives its own system: 1.25 s of play and 0.5 s of life.
void build_trailing(engine::game_object& in_root) {
  combat_view_test::build_particle(in_root);
  auto* trail = engine::create_object("trail", &in_root)->add_component<engine::particle_system>();
  // Play and life add up to 1.75 s, well past the 1 s after which the particle's own system ends.
  trail->set_duration(1.25f);
  trail->set_start_lifetime(0.5f);
}

// The scene is a base class, so it is set up before the members below, and the list and the hero
// are created inside it. Derived tests get run(), built, reports and last_built from the scene.
// The hero stands at x 2.0, y 0.5 and is 1.2 high, numbers the placement checks rely on.
struct particle_fixture : ::testing::Test, combat_view_test::scene {
  ns_particle::particle_list* list = engine::create_object("particles")->add_component<ns_particle::particle_list>();
  particle_mgr& mgr = particle_mgr::instance();
  ns_unit::unit* hero = unit_view_test::make_unit("hero", 0.8f, 1.2f, 1.0f, 2.0f, 0.5f);

  // The names are those of particle_mgr::get_filename with "particle/" in front, so a change in
  // that table has to be followed here.
  void SetUp() override {
    for (const char* file : {"buff_circle", "debuff_circle", "hit/normal1", "dust1", "explosion/soul1"})
      register_counted(std::string("particle/") + file, combat_view_test::build_particle);
    register_counted("particle/appear_circle", build_scaled);
    register_counted("particle/blast_cloud", build_trailing);
    engine::register_template("particle/gold_blast", [](engine::game_object&) {});  // no particle system
  }
  // Objects go by the last part of their path: "hit/normal1" is found as "normal1". Null means
  // there is no such object or it has no particle_item.
  static particle_item* item_of(const char* in_name) {
    engine::game_object* o = engine::find(in_name);
    return o ? o->get_component<particle_item>() : nullptr;
  }
};

// Widths that don't matter to a kind are set to 1 or, for the hit, to 5, to show that they are
// ignored. The two tail rows differ in width alone: 2.0 gives 1.2 and 0.3 gives 0.5. The kinds -1
// and END lie just outside the valid range and give 0, a scale at which the list refuses to place
// anything.
TEST(particle_factory, sizes_on_a_unit_follow_the_kind) {
  combat_view_test::scene s;
  struct row {
    int32_t type;
    float width, btm_width, scale;
  };
  for (const row& r : {row{particle_enum::BUFF_CIRCLE, 1, 1.0f, 1.5f}, row{particle_enum::DEBUFF_CIRCLE, 1, 0.02f, 0.1f},
                       row{particle_enum::APPEAR_CIRCLE, 1, 0.3f, 0.6f},
                       row{particle_enum::EXPLOSION_TAIL_PINK, 2.0f, 1, 1.2f},
                       row{particle_enum::EXPLOSION_TAIL_PINK, 0.3f, 1, 0.5f}, row{particle_enum::HIT_NORMAL_1, 5, 5, 1},
                       row{-1, 1, 1, 0}, row{particle_enum::END, 1, 1, 0}}) {
    ns_unit::unit* u = unit_view_test::make_unit("u", r.width, 1.0f, r.btm_width);
    EXPECT_FLOAT_EQ(particle_factory::calc_scale(r.type, u), r.scale) << r.type << " " << r.width;
  }
  EXPECT_EQ(particle_factory::calc_scale(0, nullptr), 0.0f);
  EXPECT_EQ(particle_factory::get_pos_type(particle_enum::EXPLOSION_SOUL1), particle_enum::pos_type::CENTER);
}

// Covers both ways a repeat is refused: while the first load is still pending, and once the
// particle is on the unit.
TEST_F(particle_fixture, one_particle_of_a_kind_per_unit_attached_under_its_feet) {
  ASSERT_TRUE(mgr.show_particle(particle_enum::BUFF_CIRCLE, hero, true));
  // True only says that the event was raised; dispatch_make doesn't learn what the list did with
  // it.
  ASSERT_TRUE(mgr.show_particle(particle_enum::BUFF_CIRCLE, hero, true));  // asked, refused by the list
  run(1);
  EXPECT_EQ(built, 1);
  // The circle is loaded by now, so the one new build after this comes from the debuff circle.
  mgr.show_particle(particle_enum::BUFF_CIRCLE, hero, true);
  mgr.show_particle(particle_enum::DEBUFF_CIRCLE, hero, true);
  run(1);
  EXPECT_EQ(built, 2);
  EXPECT_EQ(list->live_count(), 2);
  particle_item* circle = list->get_item(particle_enum::BUFF_CIRCLE, hero->id());
  ASSERT_NE(circle, nullptr);
  // The last argument of the requests was true, which makes the particle a child of the unit's
  // object.
  EXPECT_EQ(circle->owner()->parent(), hero->owner());
  EXPECT_EQ(circle->owner()->local_position().z, 0.0f);
  EXPECT_TRUE(circle->system()->is_playing());
  mgr.dispatch_hide(particle_enum::HIT_NORMAL_1, hero);  // not carried: nothing changes
  EXPECT_EQ(list->live_count(), 2);
  mgr.dispatch_hide(particle_enum::BUFF_CIRCLE, hero);
  EXPECT_EQ(list->live_count(), 1);
  EXPECT_FALSE(circle->owner()->active_self());
}

// A delay of 0 raises the event at once, while 0.5 s goes through the timer, so after one step
// there is a hit but no dust.
TEST_F(particle_fixture, a_particle_at_a_point_waits_its_delay_dies_out_and_is_reused) {
  ASSERT_TRUE(mgr.show_particle(particle_enum::HIT_NORMAL_1, 3.0f, 1.0f, 0.0f, 1.0f));
  ASSERT_TRUE(mgr.show_particle(particle_enum::DUST_1, 3.0f, 1.0f, 0.5f, 1.0f));
  run(1);
  particle_item* hit = item_of("normal1");
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->owner()->position().z, -7.0f);
  EXPECT_EQ(item_of("dust1"), nullptr);
  run(30);
  EXPECT_NE(item_of("dust1"), nullptr);
  run(65);  // 0.5 + 0.5 s of life, seen at the check after
  EXPECT_FALSE(hit->owner()->active_self());
  // There is no run() before the next check: a pooled particle is shown within the request itself,
  // without a load.
  mgr.show_particle(particle_enum::HIT_NORMAL_1, 0.0f, 0.0f, 0.0f, 1.0f);
  EXPECT_TRUE(hit->owner()->active_self());
  EXPECT_EQ(built, 2);
}

// The second round plays the pooled object again, which shows that the longer life of the trail
// also counts on reuse; built stays at 1.
TEST_F(particle_fixture, a_part_that_lives_longer_keeps_the_particle_shown_every_play) {
  for (int play = 0; play < 2; ++play) {
    ASSERT_TRUE(mgr.show_particle(particle_enum::BLAST_CLOUD, 1.0f, 1.0f, 0.0f, 1.0f));
    run(1);
    particle_item* cloud = item_of("blast_cloud");
    ASSERT_NE(cloud, nullptr);
    run(100);  // its own system ended at 1 s; the trail lives until 1.75 s
    EXPECT_TRUE(cloud->owner()->active_self()) << "play " << play;
    run(25);
    EXPECT_FALSE(cloud->owner()->active_self()) << "play " << play;
  }
  EXPECT_EQ(built, 1);
}

// Three particles are live at first: one on the hero, one on the other unit and one at a point.
// The hero's reset takes one and leaves two.
TEST_F(particle_fixture, resets_take_back_a_units_particles_or_all_and_scales_follow_the_parts) {
  ns_unit::unit* other = unit_view_test::make_unit("other", 0.6f, 1.0f, 0.3f);
  mgr.show_particle_appear(hero);
  mgr.show_particle(particle_enum::BUFF_CIRCLE, other, true);
  mgr.show_particle(particle_enum::HIT_NORMAL_1, 0.0f, 0.0f, 0.0f, 1.0f);
  run(1);
  particle_item* appear = list->get_item(particle_enum::APPEAR_CIRCLE, hero->id());
  ASSERT_NE(appear, nullptr);
  EXPECT_FLOAT_EQ(appear->owner()->find_child("ring")->local_scale().x, 3.0f);  // 2 x 1.5
  EXPECT_FLOAT_EQ(appear->owner()->find_child("sparks")->get_component<engine::particle_system>()->start_size_min(),
                  0.6f);  // a lower end of 0 takes the upper
  ASSERT_TRUE(mgr.dispatch_reset(hero->id()));
  EXPECT_EQ(list->live_count(), 2);
  // A negative id means everything, including the particle at a point, which belongs to no unit.
  mgr.dispatch_reset(-1);
  EXPECT_EQ(list->live_count(), 0);
}

TEST_F(particle_fixture, zero_scale_placements_and_bad_templates_leak_nothing) {
  // An effect redirected with scale 0 draws at 1.
  engine::create_object("effects")->add_component<ns_effect::effect_list>();
  // The effect list must exist before this call, as it is the listener that turns the effect into
  // a particle request.
  ASSERT_TRUE(ns_effect::effect_mgr::instance().dispatch_make(19, 1.0f, 1.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, nullptr,
                                                              false));
  run(1);
  EXPECT_EQ(list->live_count(), 1);
  // Scale 0 from anyone else: the fresh particle goes back to the pool hidden.
  mgr.show_particle(particle_enum::HIT_NORMAL_1, 0.0f, 0.0f, 0.0f, 0.0f);
  run(1);
  EXPECT_EQ(list->live_count(), 1);
  ASSERT_NE(last_built.get(), nullptr);
  particle_item* hit = last_built->get_component<particle_item>();
  EXPECT_FALSE(hit->owner()->active_self());
  // A failed reuse keeps it pooled: a proper request still finds it.
  mgr.show_particle(particle_enum::HIT_NORMAL_1, 0.0f, 0.0f, 0.0f, -1.0f);
  // Like the failed request before it, this one needs no run(), because the hidden hit is already
  // in the pool.
  mgr.show_particle(particle_enum::HIT_NORMAL_1, 0.0f, 0.0f, 0.0f, 1.0f);
  EXPECT_TRUE(hit->owner()->active_self());
  // One build for the redirected effect and one for the hit; the three hit requests share a single
  // object.
  EXPECT_EQ(built, 2);
  mgr.show_particle(particle_enum::GOLD_BLAST, 0.0f, 0.0f, 0.0f, 1.0f);
  run(1);
  // The template without a particle system yields one report that names its path, and the test
  // goes on.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("particle/gold_blast"), std::string::npos);
  EXPECT_FALSE(mgr.show_particle(-1, 0, 0, 0, 1));
  EXPECT_FALSE(mgr.show_particle(particle_enum::END, hero, false));
}

// The height is the hero's y plus half the body: 0.5 + 1.2 / 2 = 1.1.
TEST_F(particle_fixture, the_soul_explosion_stands_half_a_body_higher_and_visuals_off_drop_requests) {
  mgr.show_particle(particle_enum::EXPLOSION_SOUL1, hero, false);
  run(1);
  particle_item* soul = item_of("soul1");
  ASSERT_NE(soul, nullptr);
  EXPECT_FLOAT_EQ(soul->owner()->position().x, 2.0f);
  EXPECT_FLOAT_EQ(soul->owner()->position().y, 1.1f);
  // Shown without a parent, the particle keeps no link to the hero, so it can't be found by the
  // hero's id.
  EXPECT_EQ(soul->unit_id(), -1);
  engine::game_object* sound = engine::create_object("sound");
  auto* audio = sound->add_component<engine::audio_source>();
  auto* sounds = sound->add_component<ns_sound::sound_mgr>();
  engine::register_audio_clip("sound/effect/appear", 0.5f);
  sounds->add_effect(ns_sound::sound_enum::effect_type::APPEAR, engine::load_audio_clip("sound/effect/appear"));
  game_info_mgr::instance().use_effect_set(false, false);
  EXPECT_TRUE(mgr.show_particle_appear(hero));
  // Visuals are back on before the next step, so the unchanged count proves that the request was
  // dropped when made and not held until later. The one live particle is the soul explosion.
  game_info_mgr::instance().use_effect_set(true, false);
  run(1);
  EXPECT_EQ(list->live_count(), 1);  // nothing shown, but the sound was asked for
  ASSERT_FALSE(audio->history().empty());
  EXPECT_EQ(audio->history().back().path, "sound/effect/appear");
}

// Calls onLoadComplete directly in place of a loader; the path and the values passed to it play no
// part in the result.
TEST(particle_world, holds_one_weather_object_until_a_full_reset) {
  combat_view_test::scene s;
  engine::register_template("particle/world/rain", combat_view_test::build_particle);
  auto* world = engine::create_object("weather")->add_component<ns_particle::particle_world>();
  EXPECT_EQ(ns_particle::particle_world::get_path(ns_particle::particle_world::type::SNOW), "particle/world/snow");
  EXPECT_EQ(ns_particle::particle_world::get_path(ns_particle::particle_world::type::NONE), "");
  const ns_factory::object_template rain{"particle/world/rain"};
  world->onLoadComplete(rain.path, &rain, nullptr);
  ASSERT_NE(world->current_obj(), nullptr);
  EXPECT_EQ(world->current_obj()->parent(), world->owner());
  // A load that failed passes a null template and must leave the weather already shown in place.
  world->onLoadComplete(rain.path, nullptr, nullptr);
  EXPECT_NE(world->current_obj(), nullptr);
}

}  // namespace
