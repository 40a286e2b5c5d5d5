// The hit effect of an instant hit: which kind shows what, and only for the
// main target of an attacker with a hit point.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "combat/bullet_obj_data.h"
#include "combat/particle_mgr.h"
#include "combat/util_attack_effect.h"
#include "engine/app.h"
#include "support/test_battle.h"
#include "support/unit_view_recorder.h"

namespace ns_bullet {
namespace {

using ns_unit::unit_enum;
using obj_type = ns_effect::effect_enum::obj_type;
using particle = ns_particle::particle_enum;

// Checks the lookups directly, without units or managers. 98 stands for the big slam list, 29 for
// the slam list and 50 for the list without effect; hero 0, soldier 1 and monster 2 fall through
// to the default.
TEST(util_attack_effect, the_effect_follows_the_attacker_kind) {
  struct row {
    int32_t unit_type;
    int32_t index;
    obj_type kind;  // NONE: nothing shows
    int32_t effect;
    float scale;
  };
  const row rows[] = {
      {unit_enum::HERO, ns_unit::hero::hero_enum::KENJI, obj_type::SPINE, ns_effect::effect_enum::ATTACK_SWORD, 1.0f},
      {unit_enum::HERO, 0, obj_type::PARTICLE, particle::HIT_NORMAL_1, 1.0f},
      {unit_enum::SOLDIER, 46, obj_type::NONE, -1, 0.0f},  // DREN
      {unit_enum::SOLDIER, 1, obj_type::PARTICLE, particle::HIT_NORMAL_1, 1.0f},
      {unit_enum::MONSTER, 98, obj_type::PARTICLE, particle::HIT_SLAM_1, 1.5f},
      {unit_enum::MONSTER, 29, obj_type::PARTICLE, particle::HIT_SLAM_1, 1.0f},
      {unit_enum::MONSTER, 70, obj_type::PARTICLE, particle::DUST_1, 1.5f},
      {unit_enum::MONSTER, 53, obj_type::PARTICLE, particle::DUST_1_MID, 3.5f},
      {unit_enum::MONSTER, 50, obj_type::NONE, -1, 0.0f},  // KUMA
      {unit_enum::MONSTER, 2, obj_type::PARTICLE, particle::HIT_NORMAL_1, 1.0f},
  };
  for (const row& r : rows) {
    // Fresh for each row, so no result carries over to the next.
    std::optional<attack_effect_data> got;
    switch (r.unit_type) {
      case unit_enum::HERO: got = util_attack_effect::get_attack_effect_data_hero(r.index); break;
      case unit_enum::SOLDIER: got = util_attack_effect::get_attack_effect_data_soldier(r.index); break;
      // A type other than hero and soldier is looked up as a monster, so rows of a further type
      // need their own case.
      default: got = util_attack_effect::get_attack_effect_data_monster(r.index); break;
    }
    // Names the failing row, as the expectations below are the same for each.
    SCOPED_TRACE(testing::Message() << r.unit_type << "/" << r.index);
    if (r.kind == obj_type::NONE) {
      EXPECT_FALSE(got.has_value());
      continue;
    }
    // Ends the test on an empty result, since reading through it below would be undefined.
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->obj_type(), r.kind);
    EXPECT_EQ(got->effect_index(), r.effect);
    EXPECT_FLOAT_EQ(got->scale(), r.scale);
  }
}

// Walks one attacker through its states: no hit point yet, a target that is not the main one, a
// shown hit, and destroyed.
TEST(util_attack_effect, only_the_main_target_of_an_attacker_with_a_hit_point_shows_it) {
  engine::app app;
  test_support::test_battle battle;
  auto view = std::make_unique<test_support::unit_view_recorder>();
  // The view itself is moved into make_unit; this raw pointer lets the test set the hit point
  // later and is valid only while the view lives.
  test_support::unit_view_recorder* seen = view.get();
  // Monster 53 has a particle and scale unlike the default, so the event also proves that the
  // right lookup was used.
  ns_unit::unit* from = test_support::test_battle::make_unit(
      test_support::test_battle::make_data(ns_team::team_enum::MY_TEAM, unit_enum::MONSTER, 1, 53), 0.0f, 0.0f,
      std::move(view));
  struct made {
    int32_t type;
    float x, y, scale;
  };
  std::vector<made> shown;
  subscription listen = ns_particle::particle_mgr::instance().event_make.connect(
      [&shown](int32_t in_type, float in_x, float in_y, float in_scale, ns_unit::unit*, bool) {
        shown.push_back({in_type, in_x, in_y, in_scale});
      });
  const auto record = [from](bool in_is_main) {
    bullet_obj_data::values values;
    values.from = from;
    values.is_main_target = in_is_main;
    values.attack = 10;
    return bullet_obj_data(values);
  };
  const util_attack_effect effects;
  EXPECT_FALSE(effects.set_effect_bullet_none(record(true)));  // the hit point is (0, 0)
  seen->hit = {2.0f, 1.5f};
  // The hit point is set by now, so the target flag alone causes this refusal.
  EXPECT_FALSE(effects.set_effect_bullet_none(record(false)));
  EXPECT_TRUE(effects.set_effect_bullet_none(record(true)));
  // One event in all, so the two refused calls showed nothing.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].type, particle::DUST_1_MID);
  EXPECT_FLOAT_EQ(shown[0].x, 2.0f);
  EXPECT_FLOAT_EQ(shown[0].y, 1.5f);
  EXPECT_FLOAT_EQ(shown[0].scale, 3.5f);
  // Built while the attacker lives, so the last call tests a record that outlasts its attacker.
  const bullet_obj_data kept = record(true);
  engine::destroy(from->get_game_obj());
  app.step(0.0f);
  EXPECT_FALSE(effects.set_effect_bullet_none(kept));  // the attacker is gone
}

}  // namespace
}  // namespace ns_bullet
