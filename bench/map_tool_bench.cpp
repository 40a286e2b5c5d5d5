// The stage editor with a 1,000-stage table (10 enemy and 10 reward entries
// each, 1,500 links): its load, which reads the saved file and rebuilds
// every item, line and REWARD caption (under 100 ms), a filter change over
// every item (under 20 ms), a reward edit in the reward tab, whose rows'
// captions count over the whole table and whose stage item is refreshed
// (under 2 ms), and each of the four reward summaries built over the table
// (under 5 ms each). Only in a tools build.
#include <benchmark/benchmark.h>

#if CLIENT_TOOLS

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/ui_screen.h"
#include "engine/templates.h"
#include "engine/ui_input_field.h"
#include "tools/map_tool/control.h"
#include "tools/map_tool/map_tool_mgr.h"
#include "tools/map_tool/reward_debug_popups.h"
#include "tools/map_tool/reward_tab.h"
#include "ui/pic_enums.h"
#include "tools/map_tool/scene_map_tool.h"
#include "tools/map_tool/stage_list.h"
#include "engine/game_object.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_file.h"

namespace {

constexpr int STAGES = 1000;
constexpr int ENTRIES = 10;
using filter_type = ns_map_tool::map_tool_enum::filter_type;

// A chain 0 -> 1 -> ... -> 999 (999 links) and 501 more i -> i + 2.
std::vector<uint8_t> table_bytes() {
  map::stage_file::table table;
  for (int32_t i = 0; i < STAGES; ++i) {
    auto stage = std::make_shared<map::stage_data>(i);
    stage->set_names("CHAPTER1", "");
    stage->set_max_lv(15);
    stage->set_pos({static_cast<float>(i % 40) * 80.0f, -static_cast<float>(i / 40) * 80.0f});
    for (int32_t e = 0; e < ENTRIES; ++e) {
      stage->set_enemy_info(stage->add_enemy(), ns_unit::unit_enum::SOLDIER, e);
      stage->reward_items().add(e, std::make_shared<map::stage_reward_data>(
                                       e, ns_reward::reward_enum::GOODS, 0, 100 + e, 1 + e,
                                       map::map_enum::reward_appear_type::NORMAL));
    }
    table.add(i, stage);
  }
  const auto link = [&table](int32_t in_src, int32_t in_dest) {
    table.get_item(in_src)->add_stage_next(in_dest);
    table.get_item(in_dest)->add_stage_prev(in_src);
  };
  for (int32_t i = 0; i + 1 < STAGES; ++i) link(i, i + 1);
  for (int32_t n = 0; n < 501; ++n) link(n, n + 2);
  std::vector<uint8_t> out;
  map::stage_file::write(table, out);
  return out;
}

// The editor's scene started, with the table saved in its data folder.
struct editor {
  editor() {
    engine::set_screen_size({1860.0f, 900.0f});
    dir = std::filesystem::temp_directory_path() / ("map_tool_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    static_cast<engine::local_app_services&>(app.services()).set_data_path(dir.string());
    const std::vector<uint8_t> bytes = table_bytes();
    std::ofstream(dir / "stage.bytes", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ns_map_tool::build_scene_map_tool();
    for (int i = 0; i < 2; ++i) app.step(1.0f / 60.0f);
    list = engine::find("map_tool/canvas/map")->get_component<ns_map_tool::stage_list>();
    ns_map_tool::map_tool_mgr::instance().set_filter_type(filter_type::REWARD);
  }
  ~editor() { std::filesystem::remove_all(dir); }
  engine::app app;
  std::filesystem::path dir;
  ns_map_tool::stage_list* list = nullptr;
};

void BM_map_tool_load(benchmark::State& state) {
  editor e;
  for (auto _ : state) {
    if (ns_map_tool::map_tool_mgr::instance().load() != 1) state.SkipWithError("the table did not load");
    state.PauseTiming();
    e.app.step(1.0f / 60.0f);  // the rebuild's old objects go at the frame's end
    state.ResumeTiming();
  }
  state.counters["items"] = e.list->item_count();
  state.counters["lines"] = static_cast<double>(e.list->lines().size());
}
BENCHMARK(BM_map_tool_load)->Unit(benchmark::kMillisecond);

void BM_map_tool_filter_change(benchmark::State& state) {
  editor e;
  ns_map_tool::map_tool_mgr::instance().load();
  bool reward = false;
  for (auto _ : state) {
    ns_map_tool::map_tool_mgr::instance().set_filter_type(reward ? filter_type::REWARD : filter_type::INDEX);
    reward = !reward;
  }
  state.counters["items"] = e.list->item_count();
}
BENCHMARK(BM_map_tool_filter_change)->Unit(benchmark::kMillisecond);

// Stage 0's rewards are story notes, whose captions count their kind over
// every stage; each edit changes the first row's index.
void BM_map_tool_reward_edit(benchmark::State& state) {
  editor e;
  ns_map_tool::map_tool_mgr& tool = ns_map_tool::map_tool_mgr::instance();
  tool.load();
  const map::stage_data_ptr stage = map::stage_data_mgr::instance().get_item(0);
  for (int32_t key : stage->reward_index_list()) stage->set_reward_info(key, ns_reward::reward_enum::STORY_NOTE, key);
  engine::find("map_tool/canvas/control")->get_component<ns_map_tool::control::control>()->set_type(
      ns_map_tool::control::control::REWARD);
  tool.set_select_index(0);
  auto* list = engine::find("map_tool/canvas/control/reward/list")->get_component<ns_map_tool::control::reward::type::list>();
  ns_map_tool::control::reward::type::item* row = list ? list->get_item(0) : nullptr;
  if (!row) {
    state.SkipWithError("no reward row");
    return;
  }
  auto* input = row->index_field()->owner()->find_child("input")->get_component<engine::input_field>();
  int n = 0;
  for (auto _ : state) input->set_text(std::to_string(n++ % 2));
  state.counters["rows"] = static_cast<double>(list->items().size());
}
BENCHMARK(BM_map_tool_reward_edit)->Unit(benchmark::kMillisecond);

// Every stage a region paying gold, two mining types and an attack buff.
void fill_region_data() {
  map::stage_data_mgr& table = map::stage_data_mgr::instance();
  for (int32_t key : table.index_list()) {
    map::stage_guild_data& d = *table.get_item(key)->guild_data();
    d.set_reward_type(ns_reward::reward_enum::GOODS);
    d.set_reward_index(key % 3);
    d.set_reward_value(3000);
    for (int m = 0; m < 2; ++m) {
      d.set(map::stage_guild_data::mining_slot(m, 0), ns_reward::reward_enum::GOODS);
      d.set(map::stage_guild_data::mining_slot(m, 1), key % 2);
      d.set(map::stage_guild_data::mining_slot(m, 2), 2500 * (1 + key % 4));
    }
    d.set_buff_stat_index(key % 5);
    d.set_buff_stat_value(0.01f);
  }
}

// Arguments: 0 stage rewards (all levels), 1 region rewards, 2 buffs, 3 mining type 1.
void BM_map_tool_summary_popup(benchmark::State& state) {
  editor e;
  ns_map_tool::map_tool_mgr::instance().load();
  fill_region_data();
  static constexpr const char* PATHS[] = {"prefab/popup/map/stage_reward_debug", "prefab/popup/map/guild_stage_reward_debug",
                                          "prefab/popup/map/guild_buff_debug", "prefab/popup/map/mining_reward_debug"};
  engine::game_object* obj = engine::instantiate(PATHS[state.range(0)], engine::find("map_tool"));
  auto* popup = obj ? obj->get_component<map::reward_debug_popup>() : nullptr;
  if (!popup) {
    state.SkipWithError("no popup");
    return;
  }
  for (auto _ : state) {
    switch (state.range(0)) {
      case 0: static_cast<map::stage_reward_debug*>(popup)->refresh(); break;
      case 1: static_cast<map::guild_stage_reward_debug*>(popup)->refresh(); break;
      case 2: static_cast<map::guild_buff_debug*>(popup)->print_info(map::guild_buff_debug::make_buff_items().get()); break;
      default: static_cast<map::mining_reward_debug*>(popup)->refresh(); break;
    }
    benchmark::DoNotOptimize(popup->info_text());
  }
  state.counters["text_bytes"] = static_cast<double>(popup->info_text().size());
}
BENCHMARK(BM_map_tool_summary_popup)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

#endif
