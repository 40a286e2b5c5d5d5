// The arena ranking's paging: the 100th page of 20 rows appended to a list
// holding 1,980 (2,000 after) and scrolled to its end, each row in view
// drawing its player's party of five heroes, then the view updated. Each
// iteration is one page; the list is rebuilt to 1,980 rows outside the
// timing. Target: under 0.5 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "arena/pvp/pvp_basic_records.h"
#include "arena/screens/arena_screen_templates.h"
#include "arena/screens/part_ranking.h"
#include "engine/app.h"
#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/ui_canvas.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"
#include "frame/lang_mgr.h"
#include "heroes/hero_local_data.h"

namespace {

namespace ranking = ns_pvp_basic::pvp_basic_select_ranking;

constexpr int PAGE = 20;
constexpr int HELD_BEFORE = 1980;

std::vector<ns_pvp_basic::ranking_data> page_from(int32_t in_first_rank) {
  std::vector<ns_pvp_basic::ranking_data> rows;
  for (int32_t rank = in_first_rank; rank < in_first_rank + PAGE; ++rank) {
    ns_pvp_basic::ranking_data row("3" + std::to_string(1000000 + rank), "player " + std::to_string(rank),
                                   3000 - rank, rank);
    for (int32_t hero = 0; hero < 5; ++hero) row.add_hero((rank + hero) % 7);
    rows.push_back(std::move(row));
  }
  return rows;
}

// The ranking list as the select popup's ranking panel holds it, under an overlay canvas.
ranking::list* make_list() {
  engine::set_screen_size({1280.0f, 720.0f});
  ns_pvp_basic::register_arena_screen_templates();
  engine::game_object* canvas = engine::create_object("canvas");
  canvas->add_component<engine::canvas>();
  engine::game_object* obj = engine::create_object("list", canvas);
  obj->add_component<engine::rect_transform>()->set_size_delta({1100.0f, 510.0f});
  ranking::list* rows = obj->add_component<ranking::list>();
  rows->templates = {std::string(ranking::list::ITEM_TEMPLATE)};
  rows->Init();
  return rows;
}

// The held rows, scrolled to the last ones, where the next page is asked.
void fill_to(ranking::list* in_list, int in_rows) {
  in_list->RecycleAll();
  for (int32_t first = 1; first <= in_rows; first += PAGE) in_list->make_items(page_from(first));
  in_list->scrollOffset = in_list->min_scroll_offset();
  in_list->ViewUpdate(false);
}

void arena_ranking_append_page(benchmark::State& state) {
  engine::app app;
  engine::set_diagnostic_sink([](std::string_view, std::string_view) {});
  lang_mgr::instance().init(true);
  ns_unit::hero::local_data::instance().load_data();
  ranking::list* rows = make_list();
  app.step(1.0f / 60.0f);
  const auto page = page_from(HELD_BEFORE + 1);
  for (auto _ : state) {
    state.PauseTiming();
    fill_to(rows, HELD_BEFORE);
    state.ResumeTiming();
    benchmark::DoNotOptimize(rows->make_items(page));
  }
  state.counters["held"] = rows->data_count();
  state.counters["items"] = rows->item_count();
  ns_unit::hero::local_data::instance().dispose();
  engine::set_diagnostic_sink({});
}
BENCHMARK(arena_ranking_append_page)->Unit(benchmark::kMicrosecond);

}  // namespace
