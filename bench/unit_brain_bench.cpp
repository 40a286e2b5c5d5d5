// One frame of the battle units' brains: 200 units in IDLE_COOLTIME with six
// running timers each must step well under 60 µs.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "units/unit.h"
#include "units/unit_list_abstract.h"
#include "units/unit_pool.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

void BM_idle_cooltime_pass(benchmark::State& state) {
  engine::app app;
  std::vector<ns_unit::unit*> units;
  const ns_unit::cooltime_enum::type types[] = {ns_unit::cooltime_enum::ATTACK,       ns_unit::cooltime_enum::SKILL,
                                       ns_unit::cooltime_enum::TARGET_RESET, ns_unit::cooltime_enum::LIVE,
                                       ns_unit::cooltime_enum::BUFF_STUN,    ns_unit::cooltime_enum::BUFF_SHIELD};
  for (int i = 0; i < state.range(0); ++i) {
    auto* u = engine::create_object("unit")->add_component<ns_unit::unit>();
    u->init_brain();
    for (ns_unit::cooltime_enum::type type : types) u->add_cooltime(type, 1e9f, false, true, true, true);
    u->set_state_idle_cooltime();
    units.push_back(u);
  }
  for (auto _ : state) {
    for (ns_unit::unit* u : units) u->update_brain(FRAME, true);
  }
}
BENCHMARK(BM_idle_cooltime_pass)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Counts the units it would have to make from a template.
class counting_factory : public ns_unit::unit_factory {
 public:
  counting_factory() : unit_factory("bench") {}
  ns_unit::unit* make(const ns_unit::unit_make_data&) override {
    ++made;
    return nullptr;
  }
  int made = 0;
};

class bench_list : public ns_unit::unit_list_abstract {
 public:
  bench_list() : unit_list_abstract(ns_team::team_enum::ENEMY_TEAM, 5000, ns_unit::unit_enum::MONSTER) {
    auto owned = std::make_unique<counting_factory>();
    factory = owned.get();
    factory_ = std::move(owned);
  }
  counting_factory* factory = nullptr;
};

class bench_monster : public ns_unit::unit {
 public:
  ns_unit::unit_enum::unit_type unit_type() const override { return ns_unit::unit_enum::MONSTER; }
};

// 100 units taken again from a warm pool must take well under 0.3 ms and
// instantiate no template.
void BM_warm_pool_make(benchmark::State& state) {
  engine::app app;
  bench_list list;
  const ns_unit::unit_make_data data(ns_unit::unit_enum::MONSTER, -1, -1, 3, 1, 0, 0, 1, ns_team::team_enum::ENEMY_TEAM,
                                     ns_unit::unit_enum::make_type::NORMAL, -1, -1.0f);
  std::vector<ns_unit::unit*> units;
  for (int i = 0; i < state.range(0); ++i) {
    auto* u = engine::create_object("monster")->add_component<bench_monster>();
    u->init(&data, false);
    units.push_back(u);
  }
  ns_unit::unit_pool::instance().push(units);
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) benchmark::DoNotOptimize(list.make_item(&data, false, true));
    state.PauseTiming();
    ns_unit::unit_pool::instance().push(units);
    state.ResumeTiming();
  }
  if (list.factory->made > 0) state.SkipWithError("a template was instantiated");
}
BENCHMARK(BM_warm_pool_make)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
