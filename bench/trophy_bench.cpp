// The trophy part of the player's team-wide buffs rebuilt at battle start
// with 300 owned trophies, each carrying a team-wide attack bonus.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "abilities/ability_local_data.h"
#include "combat/global_buff_ability_mgr.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/text_resource.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "services/trophy_data.h"
#include "services/trophy_info.h"
#include "services/trophy_mgr.h"

namespace {

constexpr int TROPHIES = 300;

// A table of 300 normal trophies on the packaged ability table.
void load_tables(engine::app& io_app) {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
  io_app.step(0.016f);
  ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::GAME);
  lang_mgr::instance().init(true);
  ns_ability::local_data::instance().load_data();
  ns_global_buff::global_buff_ability_mgr::instance().init();
  const auto dir = std::filesystem::temp_directory_path() / ("trophy_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "data");
  std::string rows = "{\"infos\":[";
  for (int i = 0; i < TROPHIES; ++i)
    rows += std::string(i ? "," : "") + "{\"i\":" + std::to_string(i) +
            ",\"t\":0,\"n\":\"\",\"m_l\":5,\"c_t\":0,\"c_i\":1,\"c_v\":100,\"c_v_i\":50,\"ab_i\":38,\"ab_r\":0.01,"
            "\"ab_p\":1,\"ab_t_t\":0,\"l_t\":0,\"l_v\":0.01,\"b_c\":1}";
  std::ofstream(dir / "data" / "trophy.json") << rows + "]}";
  engine::set_content_dir(dir.string());
  ns_trophy::local_data::instance().load_data();
  engine::set_content_dir("");
  std::filesystem::remove_all(dir);
}

void trophy_buff_refresh(benchmark::State& state) {
  engine::app app;
  load_tables(app);
  ns_trophy::trophy_info_mgr& mine = ns_trophy::trophy_info_mgr_my::instance();
  mine.init();
  for (int i = 0; i < TROPHIES; ++i) mine.load_from_server(i, 1 + i % 5);
  ns_trophy::trophy_mgr& trophies = ns_trophy::trophy_mgr::instance();
  if (!trophies.refresh_global_buff(ns_scene::scene_enum::GAME, ns_team::team_enum::MY_TEAM, true)) {
    state.SkipWithError("no trophy buff was built");
    return;
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(
        trophies.refresh_global_buff(ns_scene::scene_enum::GAME, ns_team::team_enum::MY_TEAM, true));
  mine.init();
}
BENCHMARK(trophy_buff_refresh)->Unit(benchmark::kMicrosecond);

}  // namespace
