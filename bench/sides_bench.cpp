// The battle sides' own part of a frame: both sides' updates over 60 units
// with idle brains, a border pass and ten removals (under 20 us); and one
// ring search among those 60 units through the sides' cell tables (under 3 us).
#include <benchmark/benchmark.h>

#include <ctime>
#include <vector>

#include "abilities/ability_local_data.h"
#include "frame/lang_mgr.h"
#include "support/side_battle.h"
#include "units/cooltime.h"
#include "units/util_target_search.h"

namespace {

using test_support::side_battle;
using team_enum = ns_team::team_enum;
constexpr float FRAME = 1.0f / 60.0f;

// This thread's processor time in seconds: wall time would count the other processes' turns.
double thread_seconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void load_tables() {
  lang_mgr::instance().init(true);
  ns_ability::local_data::instance().load_data();
}

// 30 a side in five rows, my side from x 4, the enemy's from x 36.
std::vector<ns_unit::unit*> add_sixty(side_battle& io_battle) {
  std::vector<ns_unit::unit*> made;
  for (int i = 0; i < 30; ++i) {
    const float y = -2.0f + static_cast<float>(i % 5);
    const float depth = static_cast<float>(i / 5);
    made.push_back(io_battle.add(team_enum::MY_TEAM, {.x = 10.0f - depth, .y = y}));
    made.push_back(io_battle.add(team_enum::ENEMY_TEAM, {.x = 30.0f + depth, .y = y}));
  }
  return made;
}

void BM_sides_frame_60_units(benchmark::State& state) {
  load_tables();
  side_battle battle;
  add_sixty(battle);
  for (const auto team : {team_enum::MY_TEAM, team_enum::ENEMY_TEAM}) side_battle::side(team).util_team()->set_state_idle();
  side_battle::frame(FRAME);
  for (auto _ : state) {
    // Ten of my units die, and both sides are due their border pass.
    const auto& ids = side_battle::side(team_enum::MY_TEAM).get_unit_index_list();
    std::vector<int32_t> dying(ids.begin(), ids.begin() + 10);
    for (const int32_t id : dying) side_battle::side(team_enum::MY_TEAM).get_unit(id)->dead(true, false, false);
    for (const auto team : {team_enum::MY_TEAM, team_enum::ENEMY_TEAM})
      side_battle::side(team).remove_cooltime(ns_unit::cooltime_enum::TEAM_LEFT_RIGHT_UNIT_REFRESH);
    const double begin = thread_seconds();
    side_battle::frame(FRAME);
    state.SetIterationTime(thread_seconds() - begin);
    for (int i = 0; i < 10; ++i) battle.add(team_enum::MY_TEAM, {.x = 4.0f + 0.5f * static_cast<float>(i)})->set_state_idle();
  }
}
BENCHMARK(BM_sides_frame_60_units)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The search of a unit in the middle of its side's block, through the real sides' cells.
void BM_ring_search_60_units_real_sides(benchmark::State& state) {
  load_tables();
  side_battle battle;
  add_sixty(battle);
  ns_unit::unit* searcher = battle.add(team_enum::MY_TEAM, {.x = 8.0f});
  side_battle::frame(FRAME);
  const ns_team::util_team_abstract* opponents = side_battle::side(team_enum::ENEMY_TEAM).util_team();
  for (auto _ : state) benchmark::DoNotOptimize(ns_unit::util_target_search::ring_search(searcher, opponents));
}
BENCHMARK(BM_ring_search_60_units_real_sides)->Unit(benchmark::kMicrosecond);

}  // namespace
