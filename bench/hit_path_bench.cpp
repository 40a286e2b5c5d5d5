// What one battle frame pays for hits: at least 1,000,000 landed hits a
// second through the whole hit path (empty ability containers, pictures and
// numbers raised to nobody), and at least 5,000,000 damage formula calls a
// second against a target holding the four reduction abilities.
#include <benchmark/benchmark.h>

#include <string>

#include "abilities/ability_container.h"
#include "abilities/ability_enum.h"
#include "abilities/ability_local_data.h"
#include "abilities/ability_stat_data.h"
#include "abilities/battle_stat_links.h"
#include "abilities/battle_stat_mgr.h"
#include "combat/util_damage.h"
#include "combat/util_hurt.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/test_content_dir.h"
#include "bench_units.h"
#include "units/unit.h"

namespace {

using ns_unit::unit_enum;
using ab = ns_ability::ability_enum;

// Stays under the int32 maximum of 2,147,483,647 while letting one target take a very long run of
// hits between refills.
constexpr int32_t HP = 2000000000;

using bench_support::bench_unit;
using bench_support::read_unit;

// Callers construct an engine::app first and never delete the unit, which belongs to its game
// object. Both defences are 500, so normal and skill hits start from the same base.
bench_unit* make_unit(ns_team::team_enum::team_type in_team, int32_t in_id) {
  auto* u = engine::create_object("unit")->add_component<bench_unit>();
  u->init_brain();
  u->data()->team_ = in_team;
  u->data()->id_ = in_id;
  u->data()->set_max_hp(HP);
  u->data()->set_hp(HP);
  u->stat()->set_origin_value(ns_unit::stat_enum::DEFENSE, 500.0f);
  u->stat()->set_origin_value(ns_unit::stat_enum::SKILL_DEFENSE, 500.0f);
  return u;
}

void BM_landed_hits(benchmark::State& state) {
  engine::app app;
  ns_battle_stat::battle_stat_links::instance().read_unit = read_unit;
  ns_battle_stat::battle_stat_mgr::instance().reset_stores();
  bench_unit* attacker = make_unit(ns_team::team_enum::MY_TEAM, 0);
  bench_unit* target = make_unit(ns_team::team_enum::ENEMY_TEAM, 1000);
  ns_unit::hurt_args args;
  args.target = target;
  args.from = attacker;
  args.attack = 1000;
  args.is_main_target = true;
  ns_unit::util_hurt& hurt = ns_unit::util_hurt::instance();
  int64_t landed = 0;
  for (auto _ : state) {
    // Only hits for which hurt returns true are counted, so "landed" can fall below the item rate,
    // which counts every iteration.
    landed += hurt.hurt(args) ? 1 : 0;
    // Refilling at 1,000,000,000 keeps the target from dying mid-run, and the branch is rarely
    // taken, so it hardly weighs on the timing.
    if (target->hp() < HP / 2) target->data()->set_hp(HP);
  }
  state.counters["landed"] = benchmark::Counter(static_cast<double>(landed), benchmark::Counter::kIsRate);
  state.SetItemsProcessed(state.iterations());
  // The links are a singleton that outlives this benchmark, so the read_unit hook set above is
  // taken out before another one runs.
  ns_battle_stat::battle_stat_links::instance().reset_to_defaults();
}
BENCHMARK(BM_landed_hits);

// Builds the ability table as JSON in which a row's position equals its ability index; unused
// positions hold null to keep that alignment. With used indexes 1 and 3 the rows would read null,
// {"i":1,...}, null, {"i":3,...}. The loop ends at HURT_DAMAGE_REDUCE_SKY_UNIT, so an ability with
// a higher index would get no row.
std::string reduction_table() {
  std::string rows;
  for (int32_t i = 0; i <= ab::HURT_DAMAGE_REDUCE_SKY_UNIT; ++i) {
    const bool used = i == ab::SKILL_HURT_DAMAGE_REDUCE || i == ab::ATTACK_HURT_DAMAGE_REDUCE ||
                      i == ab::HURT_DAMAGE_REDUCE_BOSS || i == ab::HURT_DAMAGE_REDUCE_SKY_UNIT;
    if (i > 0) rows += ",";
    rows += used ? R"({"i":)" + std::to_string(i) + R"(,"t":4,"e_t":1})" : std::string("null");
  }
  return R"({"infos":[)" + rows + "]}";
}

void BM_damage_formula_with_reductions(benchmark::State& state) {
  // The table has to be written before load_data reads it; declared ahead of the app, the
  // directory also outlives it.
  test_content_dir content;
  content.write("data/ability", reduction_table());
  engine::app app;
  ns_ability::local_data::instance().load_data();
  bench_unit* target = make_unit(ns_team::team_enum::ENEMY_TEAM, 1000);
  // These are the four indexes reduction_table writes rows for; change both lists together.
  for (ab::index index : {ab::SKILL_HURT_DAMAGE_REDUCE, ab::ATTACK_HURT_DAMAGE_REDUCE, ab::HURT_DAMAGE_REDUCE_BOSS,
                          ab::HURT_DAMAGE_REDUCE_SKY_UNIT}) {
    const ns_ability::ability_stat_data data(index, 0.1f, 1.0f, 10.0f, 3.0f, -1.0f, -1.0f, 2, -1);
    target->brain()->ability_data()->refresh_ability(&data, false, ns_unit::stat_enum::DEFAULT,
                                                     ns_team::team_enum::ENEMY_TEAM, 1000);
  }
  ns_unit::attacker_facts boss_in_the_sky;
  boss_in_the_sky.unit_type = unit_enum::MONSTER_BIG;
  boss_in_the_sky.pos_type = unit_enum::pos_type::SKY;
  const ns_unit::util_damage formula;
  int64_t sum = 0;
  // Flipped before each call, so the formula sees 1, 0, 1, 0 and so on.
  int32_t kind = 0;
  for (auto _ : state) {
    kind ^= 1;  // normal and skill hits read different reductions
    sum += formula.calc_damage(target, 1000, kind, 0.2f, 0.1f, 1.5f, boss_in_the_sky);
  }
  // Using the sum keeps the compiler from discarding the formula calls as dead code.
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations());
  ns_ability::local_data::instance().dispose();
}
BENCHMARK(BM_damage_formula_with_reductions);

}  // namespace
