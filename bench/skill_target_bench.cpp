// Skill target selection on a full side: 100,000 queries over every target
// type, the source among 60 candidates, must take under 0.3 s. A skill
// object's attack on 60 targets spreads its hits over 12 frames, none of
// them above 0.1 ms of CPU (counter max_frame_ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "combat/converter_unit_tables.h"
#include "combat/skill_obj_mgr.h"
#include "combat/skill_table_fixture.h"
#include "combat/skill_target_links.h"
#include "combat/util_skill_target.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/test_content_dir.h"
#include "frame/timer.h"
#include "units/unit.h"
#include "units/unit_base_stat.h"

namespace {

using ns_unit::unit_enum;
using T = ns_skill::skill_enum;
using team = ns_team::team_enum;

// Both benchmarks use this size: make_side builds this many units, and the query source is the one
// in the middle, number 30.
constexpr int CANDIDATES = 60;
constexpr int QUERIES = 100000;

// Lets a unit's type be set per instance through type_, so that one class can stand for the heroes
// and the soldiers of a mixed side.
class bench_unit : public ns_unit::unit {
 public:
  unit_enum::unit_type unit_type() const override { return type_; }
  unit_enum::unit_type type_ = unit_enum::HERO;
};

// Returns plain pointers to components that live on engine objects, so each benchmark constructs
// its engine::app before calling this. The remainders give every unit a different mix of traits:
// unit 30 is a GROUND hero of SHORT range with index 30, squad 5, 910 hp and x 7.5.
std::vector<ns_unit::unit*> make_side() {
  std::vector<ns_unit::unit*> side;
  for (int i = 0; i < CANDIDATES; ++i) {
    auto* u = engine::create_object("unit")->add_component<bench_unit>();
    u->init_brain();
    u->type_ = i % 3 == 0 ? unit_enum::HERO : unit_enum::SOLDIER;
    u->data()->team_ = team::MY_TEAM;
    u->data()->id_ = i;
    // Indexes repeat after 41 units, so units 0 and 41 both have index 0 and a lookup by index can
    // meet more than one unit.
    u->data()->index_ = i % 41;
    u->data()->squad_id_ = i / 6;
    u->data()->set_max_hp(1000);
    // Gives 400 to 999 hp, below the maximum of 1000 for every unit and different for each: unit 1
    // has 437, unit 17 has 400 + 629 % 600 = 429.
    u->data()->set_hp(400 + (i * 37) % 600);
    ns_unit::unit_base_stat base;
    base.pos_type = i % 4 == 0 ? unit_enum::pos_type::SKY : unit_enum::pos_type::GROUND;
    base.range_type = i % 2 == 0 ? unit_enum::range_type::SHORT : unit_enum::range_type::LONG;
    u->data()->set_base_stat_info(&base, i % 7);
    const ns_rect::rect_center body(0.0f, 0.5f, 1.0f, 1.0f);
    u->data()->set_rect(&body);
    u->set_x(static_cast<float>(i) * 0.25f);
    side.push_back(u);
  }
  return side;
}

// Stands in for the game's own target description. The order of the tests matters: a team of -1
// has no description at all, a type that names one particular hero gives that hero's index, and
// only then do the general HERO and SOLDIER types match. Every other type gives nullopt.
std::optional<ns_unit::target_description> describe(int32_t in_type, int32_t in_team, int32_t) {
  if (in_team == -1) return std::nullopt;
  const int32_t hero = converter_skill_target_type_hero_mgr::instance().get_hero_index(in_type);
  if (hero >= 0) return ns_unit::target_description{.unit_type = unit_enum::HERO, .unit_index = hero};
  if (in_type == T::HERO) return ns_unit::target_description{.unit_type = unit_enum::HERO};
  if (in_type == T::SOLDIER) return ns_unit::target_description{.unit_type = unit_enum::SOLDIER};
  return std::nullopt;
}

void BM_skill_target_queries(benchmark::State& state) {
  engine::app app;
  const std::vector<ns_unit::unit*> side = make_side();
  ns_unit::skill_target_links& links = ns_unit::skill_target_links::instance();
  // Answers every candidate request with a fresh copy of the whole side, whatever the team, unit
  // or range asked for. It holds side by reference, so it must not be called once this function
  // has returned.
  const auto whole_side = [&side](team::team_type, ns_unit::unit*, float) {
    return std::optional<std::vector<ns_unit::unit*>>(side);
  };
  links.attack_candidates = whole_side;
  links.other_candidates = whole_side;
  links.make_target_data = describe;
  ns_unit::unit* src = side[CANDIDATES / 2];
  const ns_unit::util_skill_target& targets = ns_unit::util_skill_target::instance();
  const int32_t actions[] = {T::ATTACK, T::HEAL, T::BUFF, T::DEBUFF};
  size_t found = 0;
  for (auto _ : state) {
    for (int q = 0; q < QUERIES; ++q) {
      // Runs from -1 to T::END - 1 and starts over: q = 0 gives -1, q = T::END gives T::END - 1
      // and q = T::END + 1 gives -1 again.
      const int32_t type = q % (T::END + 1) - 1;
      const auto result = targets.find_target(team::MY_TEAM, src, 0, actions[q % 4], type, 0, false, 0.0f,
                                              q % 5 == 0 ? 1.5f : 0.0f);
      // A query without a result counts as 0. The running sum keeps the results in use, so the
      // calls cannot be optimized away.
      found += result ? result->size() : 0;
    }
  }
  benchmark::DoNotOptimize(found);
  // The links are a singleton and outlive this function, while the lambdas in them refer to the
  // local side.
  links.reset_to_defaults();
}
// One iteration is the whole batch of 100,000 queries, so the reported time compares directly with
// the 0.3 s limit, as 300 ms.
BENCHMARK(BM_skill_target_queries)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_skill_obj_hits_over_frames(benchmark::State& state) {
  engine::app app;
  test_content_dir content;
  engine::create_object("timer")->add_component<ns_timer::timer>();
  ns_skill::skill_table_fixture table(content);
  table.add(T::index::FIREBALL_TYPE1, ns_skill::active_row(T::ATTACK, 1));
  table.load();
  std::vector<ns_unit::unit*> targets = make_side();
  // make_side puts its units on MY_TEAM; they change sides here because the attacker made below is
  // on MY_TEAM.
  for (ns_unit::unit* u : targets) u->data()->team_ = team::ENEMY_TEAM;
  auto* from = engine::create_object("unit")->add_component<bench_unit>();
  from->init_brain();
  from->data()->team_ = team::MY_TEAM;
  ns_skill_obj::skill_obj_data data;
  data.from = from;
  for (ns_unit::unit* u : targets) data.target_list.emplace_back(u);
  data.skill_effect_data = std::make_shared<ns_skill::skill_effect_data>(
      static_cast<int32_t>(T::index::FIREBALL_TYPE1), ns_buff::buff_enum::NONE, nullptr, 1, false, 0, 1, 0.0f, 1.0f,
      1.0f, 0.0f, -1.0f, -1.0f, false);
  double max_frame_ms = 0.0;
  for (auto _ : state) {
    // Full hp before each attack keeps the damage of up to 200 iterations from adding up on the
    // same targets.
    for (ns_unit::unit* u : targets) u->data()->set_hp(1000);
    // Runs before the frame clock starts, so its cost is in the benchmark's own time but not in
    // max_frame_ms.
    ns_skill_obj::skill_obj_mgr::instance().do_effect(&data, false);
    // Twelve steps, 0.2 s of game time, let one attack deal all its hits before the next iteration
    // starts another.
    for (int frame = 1; frame <= 12; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      app.step(1.0f / 60.0f);
      const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
      // The worst step over all iterations, 200 x 12 = 2,400 of them, so one slow frame is enough
      // to set the counter.
      max_frame_ms = std::max(max_frame_ms, spent.count());
    }
  }
  state.counters["max_frame_ms"] = max_frame_ms;
}
BENCHMARK(BM_skill_obj_hits_over_frames)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
