// The logic never reads what the effects setting or battery-saver mode drops:
// the same requests with visuals on, off or in battery-saver mode leave the
// logic random source and the units exactly where they were.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "combat/combat_view_test_support.h"
#include "combat/effect_list.h"
#include "combat/effect_mgr.h"
#include "combat/floating_text.h"
#include "combat/floating_text_list.h"
#include "combat/particle_list.h"
#include "combat/particle_mgr.h"
#include "engine/random.h"

namespace {

enum class visuals { on, off, sleep };

// Draws from the logic source every frame, as a battle does, and shows every kind of visual.
std::vector<float> run_battle(visuals in_mode) {
  combat_view_test::scene s;
  s.register_counted("effect/attack1", combat_view_test::build_effect);
  s.register_counted("particle/hit/normal1", combat_view_test::build_particle);
  engine::create_object("effects")->add_component<ns_effect::effect_list>();
  engine::create_object("particles")->add_component<ns_particle::particle_list>();
  engine::create_object("numbers")->add_component<ns_effect::damage_effect_list>();
  game_info_mgr::instance().use_effect_set(in_mode != visuals::off, false);
  battle_mgr::instance().set_is_sleep_mode(in_mode == visuals::sleep);
  ns_unit::unit* hero = unit_view_test::make_unit("hero", 0.8f, 1.2f);
  std::vector<float> trace;
  for (int frame = 0; frame < 120; ++frame) {
    const float roll = engine::logic_random().range(0.0f, 1.0f);
    hero->set_x(hero->x() + roll * 0.01f);
    if (frame % 10 == 0) {
      ns_effect::effect_mgr::instance().show_attack1(hero);
      ns_effect::effect_mgr::instance().dispatch_make_damage_string(hero, 1, 0, 0, 1, frame);
      ns_particle::particle_mgr::instance().show_particle(ns_particle::particle_enum::HIT_NORMAL_1, hero->x(), 0.0f,
                                                          0.1f, 1.0f);
    }
    s.run(1);
    trace.push_back(hero->x());
  }
  trace.push_back(engine::logic_random().range(0.0f, 1.0f));
  battle_mgr::instance().set_is_sleep_mode(false);
  game_info_mgr::instance().use_effect_set(true, false);
  return trace;
}

TEST(battle_visuals, leave_the_logic_the_same_with_effects_off_or_in_battery_saver_mode) {
  const std::vector<float> on = run_battle(visuals::on);
  EXPECT_EQ(run_battle(visuals::off), on);
  EXPECT_EQ(run_battle(visuals::sleep), on);
}

}  // namespace
