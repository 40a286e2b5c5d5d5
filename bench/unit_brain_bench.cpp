// One frame of the battle units' brains: 200 units in IDLE_COOLTIME with six
// running timers each must step well under 60 µs.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "units/unit.h"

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
