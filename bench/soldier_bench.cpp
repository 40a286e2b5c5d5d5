// The login's soldier lists (basic-info steps 22 to 26: reset, inventory,
// 300 soldier rows, slot reset, 900 slot rows) read into the stores, and
// every soldier's stats computed from the packaged soldier table.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "heroes/soldier_connect_mgr.h"
#include "heroes/soldier_equip_connect_mgr.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_local_data.h"
#include "heroes/soldier_stat.h"

namespace {

using namespace ns_unit::soldier;

constexpr int SOLDIERS = 300;
// Ten blocks of 90 rows, each block being 30 heroes with 3 slots in one scene.
constexpr int SLOT_ROWS = 900;
constexpr int HEROES_PER_SCENE = 30;

// Builds one flat list of fields: a leading "x" that the reader skips by starting at index 1, the
// inventory count, 300 soldier rows of 16 fields and 900 slot rows of 5, with "end" after each
// part. in_scenes must not be empty, since its size is used as a divisor.
lib_network::packet login_lists(const std::vector<int>& in_scenes) {
  lib_network::packet f = {"x", "300", "end"};
  for (int i = 0; i < SOLDIERS; ++i) {
    const std::vector<std::string> row = {std::to_string(i), std::to_string(i % 2), std::to_string(100 * i), "1000",
                                          "0", "1", "2", "3", "1", "0", "4", "2", "0", "120", "40", "0"};
    f.insert(f.end(), row.begin(), row.end());
  }
  f.push_back("end");
  for (int i = 0; i < SLOT_ROWS; ++i) {
    // The scene changes every 90 rows and wraps round when the scenes run out. Row 95 falls in the
    // second scene, hero 31 % 30 = 1, slot 2, and holds soldier 95.
    const int scene = in_scenes[static_cast<size_t>(i / (3 * HEROES_PER_SCENE)) % in_scenes.size()];
    const int hero = (i / 3) % HEROES_PER_SCENE;
    // The last value depends on the slot alone: slots 0, 1 and 2 give 2, 4 and 5.
    for (int v : {scene, hero, i % 3, i % SOLDIERS, 2 + 2 * (i % 3) - (i % 3 == 2 ? 1 : 0)})
      f.push_back(std::to_string(v));
  }
  f.push_back("end");
  return f;
}

void soldier_login_and_stats(benchmark::State& state) {
  engine::app app;
  local_data::instance().load_data();
  engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
  ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::GAME);
  const lib_network::packet fields = login_lists(ns_scene::scene_mgr::instance()->battle_scene_index_list());
  soldier_info_mgr_my& store = soldier_info_mgr_my::instance();
  ns_soldier_equip::soldier_equip_info_mgr& slots = ns_soldier_equip::soldier_equip_info_mgr_my::instance();
  // Connects the records' stat link to the real computation, so that the refresh in the loop is
  // measured with its full cost. The link is a singleton's and is cleared again after the loop.
  soldier_record_links::instance().refresh_stat = [](const soldier_stat_request& in_request) {
    return util_stat::refresh_stat(in_request);
  };
  for (auto _ : state) {
    store.reset();
    // One index runs through the three retrieve calls, which must therefore keep the order in
    // which login_lists wrote the parts.
    int index = 1;
    soldier_connect_mgr::instance().inventory_retrieve(&fields, index);
    soldier_connect_mgr::instance().soldier_retrieve(&fields, index);
    slots.reset();
    ns_soldier_equip::soldier_equip_connect_mgr::instance().equip_retrieve(&fields, index);
    for (int32_t key : store.index_list()) store.get_item(key)->refresh_stat(true, ns_scene::scene_enum::GAME);
    benchmark::DoNotOptimize(index);
  }
  soldier_record_links::instance().refresh_stat = nullptr;
  // The soldier rows carry 300 different numbers, so a count below 300 means that rows were not
  // stored.
  state.counters["soldiers"] = store.count();
}
BENCHMARK(soldier_login_and_stats)->Unit(benchmark::kMillisecond);

}  // namespace
