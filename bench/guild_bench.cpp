// The guild war's region table: a region list of 1,000 rows read into the
// owner table with the reward countdown restarted, and one countdown tick
// over 1,000 regions.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/game_info_mgr.h"
#include "frame/timer.h"
#include "guild/core/guild_connect_mgr.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"

namespace {

constexpr int REGIONS = 1000;

lib_network::packet region_list() {
  lib_network::packet fields = {"0", "1"};
  for (int i = 0; i < REGIONS; ++i)
    for (const std::string& f : {std::to_string(i), std::string("uid") + std::to_string(i % 7), std::to_string(i % 3),
                                 std::to_string(i), std::string("name"), std::to_string(100 + i)})
      fields.push_back(f);
  fields.push_back("end");
  return fields;
}

// The timer service reads the game's clock; the app lives for the run.
void prepare() {
  static bool done = false;
  if (done) return;
  done = true;
  static engine::app app;
  static auto clock = std::make_shared<ns_timer::manual_timer_clock>();
  static ns_timer::timer timers(clock);
  game_info_mgr::instance().set_uid("uid1");
  ns_guild::guild_info_mgr::instance().set_my_team(1);
  ns_guild::guild_info_mgr::instance().set_my_grade(0);
}

void BM_guild_region_list_read(benchmark::State& state) {
  prepare();
  const lib_network::packet fields = region_list();
  for (auto _ : state) {
    ns_guild::guild_connect_mgr::instance().onStageGetAns(&fields);
    benchmark::DoNotOptimize(ns_guild::guild_stage_info_mgr::instance().index_list().size());
  }
}
BENCHMARK(BM_guild_region_list_read)->Unit(benchmark::kMicrosecond);

void BM_guild_reward_countdown_tick(benchmark::State& state) {
  prepare();
  const lib_network::packet fields = region_list();
  ns_guild::guild_connect_mgr::instance().onStageGetAns(&fields);
  ns_guild::guild_stage_info_mgr& table = ns_guild::guild_stage_info_mgr::instance();
  for (auto _ : state) {
    table.onStageRewardTimerUpdate();
    // Keep every region counting down.
    if (table.reward_cooltime_remain_sec_min() < 2) {
      state.PauseTiming();
      ns_guild::guild_connect_mgr::instance().onStageGetAns(&fields);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_guild_reward_countdown_tick)->Unit(benchmark::kMicrosecond);

}  // namespace
