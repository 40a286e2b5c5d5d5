// The guild war buffs on a world map of 1,000 stages in a chain: the
// connected-region count of a region next to a same-team group of 25, and
// both team-wide buff refreshes (connected regions, region stats) of one side.
#include <benchmark/benchmark.h>

#include <string>

#include "abilities/ability_local_data.h"
#include "combat/global_buff_ability_mgr.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/game_info_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/shared_enums.h"
#include "frame/test_content_dir.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/core/guild_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "world_map/stage_data_mgr.h"

namespace {

constexpr int STAGES = 1000;
constexpr int32_t TARGET = 500;
constexpr int GROUP = 25;
constexpr int32_t MY_GUILD = 1, RIVAL = 2;

// The five region stat abilities over their base rows, as the ability table keeps them.
std::string ability_table() {
  std::string rows;
  for (int32_t i = 0; i <= 124; ++i) {
    if (i > 0) rows += ",";
    const bool global = i == 38 || i == 56 || i == 104 || i == 122 || i == 124;
    const bool base = i == 37 || i == 55 || i == 103 || i == 121 || i == 123;
    if (global)
      rows += R"({"i":)" + std::to_string(i) + R"(,"t":3,"s_t":-1,"b_i":)" + std::to_string(i - 1) + R"(,"e_t":2})";
    else if (base)
      rows += R"({"i":)" + std::to_string(i) + R"(,"t":3,"s_t":-1,"b_i":-1,"e_t":2})";
    else
      rows += "null";
  }
  return R"({"infos":[)" + rows + "]}";
}

// A chain 0 -> 1 -> ... -> 999; the rival holds the target, my guild the 25
// stages after it, each with a stat bonus.
void prepare() {
  static bool done = false;
  if (done) return;
  done = true;
  static engine::app app;
  static test_content_dir content;
  content.write("data/ability", ability_table());
  ns_ability::local_data::instance().load_data();
  engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
  game_info_mgr::instance().set_uid("uid1");
  ns_guild::guild_info_mgr::instance().set_my_team(MY_GUILD);
  ns_guild::guild_info_mgr::instance().set_my_grade(0);
  map::stage_data_mgr& stages = map::stage_data_mgr::instance();
  for (int i = 0; i < STAGES; ++i) stages.add_item();
  for (int32_t i = 0; i + 1 < STAGES; ++i) {
    stages.get_item(i)->add_stage_next(i + 1);
    stages.get_item(i + 1)->add_stage_prev(i);
  }
  ns_guild::guild_stage_info_mgr& owners = ns_guild::guild_stage_info_mgr::instance();
  owners.get_item(TARGET, true)->set_guild_type(RIVAL);
  for (int32_t s = TARGET + 1; s <= TARGET + GROUP; ++s) {
    owners.get_item(s, true)->set_guild_type(MY_GUILD);
    stages.get_item(s)->guild_data()->set_buff_stat_index(s % 5);
    stages.get_item(s)->guild_data()->set_buff_stat_value(0.01f);
  }
  ns_global_buff::global_buff_ability_mgr::instance().init();
}

void BM_guild_connect_count_group_of_25(benchmark::State& state) {
  prepare();
  const ns_guild::guild_mgr& mgr = ns_guild::guild_mgr::instance();
  for (auto _ : state) benchmark::DoNotOptimize(mgr.find_stage_connect_count(MY_GUILD, TARGET));
}
BENCHMARK(BM_guild_connect_count_group_of_25)->Unit(benchmark::kMicrosecond);

void BM_guild_both_buff_refreshes_of_one_side(benchmark::State& state) {
  prepare();
  const ns_guild::guild_mgr& mgr = ns_guild::guild_mgr::instance();
  for (auto _ : state) {
    benchmark::DoNotOptimize(mgr.refresh_global_buff_connect(ns_team::team_enum::MY_TEAM, TARGET, true));
    benchmark::DoNotOptimize(mgr.refresh_global_buff_stage(ns_team::team_enum::MY_TEAM, TARGET, true));
  }
}
BENCHMARK(BM_guild_both_buff_refreshes_of_one_side)->Unit(benchmark::kMicrosecond);

}  // namespace
