// The hero lists: HERO_ALL's MANAGE grid rebuilt by PARTY over a table of
// 500 heroes (every other one owned; target under 2 ms), and HERO_REVIEW's
// list of 1,000 loaded reviews scrolled one frame (target under 0.1 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/text_resource.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "hero_screens/hero_all_manage.h"
#include "hero_screens/review/hero_review.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_local_data.h"
#include "scene_registration.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int HEROES = 500;
constexpr int REVIEWS = 1000;
constexpr float SCROLL_STEP = 40.0f;

// A hero table of 500 pickable heroes of the five types, every other one owned.
void load_heroes(engine::app& io_app) {
  // The benchmark library may call a benchmark function several times to settle its iteration
  // count, and both benchmarks come here, so the flag keeps the load to the first call in the
  // process.
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
  ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::GAME);
  io_app.step(FRAME);
  lang_mgr::instance().init(true);
  // The process id in the name keeps two runs at the same time from writing to one folder.
  const auto dir = std::filesystem::temp_directory_path() / ("hero_list_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "data");
  std::string rows = "{\"infos\":[";
  // Row 0 gets no leading comma, which keeps the array valid JSON; i % 5 gives each of the five
  // types 100 heroes.
  for (int i = 0; i < HEROES; ++i)
    rows += std::string(i ? "," : "") + R"({"i":)" + std::to_string(i) + R"(,"n":"HERO_NAME_)" + std::to_string(i) +
            R"(","f":"hero_)" + std::to_string(i) + R"(","b_a":30,"l_a":3,"b_h":300,"l_h":30,"p_e":1,"t":)" +
            std::to_string(i % 5) + "}";
  // The unnamed stream closes at the end of this statement, so the whole file is on disk before
  // load_data reads it.
  std::ofstream(dir / "data" / "hero.json") << rows << "]}";
  engine::set_content_dir(dir.string());
  ns_unit::hero::local_data::instance().dispose();
  ns_unit::hero::local_data::instance().load_data();
  engine::set_content_dir("");
  // The folder goes only after the table has been loaded and the content directory has been
  // pointed elsewhere.
  std::filesystem::remove_all(dir);
  auto& mine = ns_unit::hero::hero_info_mgr_my::instance();
  mine.reset();
  // Even indices only, 0 to 498, so 250 of the 500 heroes are owned. The values vary by index:
  // hero 8 is loaded with 800, 4 and 1.
  for (int i = 0; i < HEROES; i += 2)
    mine.load_from_server(static_cast<ns_unit::hero::hero_enum::index>(i), 100 * i, 1 + i % 5, 0, 0, 0, i % 7, 0,
                          false);
}

// Gives null for a null root, a missing child or a missing component, so callers need a single
// check on the result.
template <class T>
T* part_of(engine::game_object* in_root, const char* in_path) {
  engine::game_object* obj = in_root ? in_root->find_child(in_path) : nullptr;
  return obj ? obj->get_component<T>() : nullptr;
}

void BM_hero_all_manage_build_by_party(benchmark::State& state) {
  engine::app app;
  client::compose(app);
  load_heroes(app);
  engine::game_object* obj = engine::instantiate("prefab/popup/hero/hero_all", engine::create_object("host"));
  app.step(FRAME);
  auto* manage = part_of<ns_hero_ui::all::manage::manage>(obj, "contents/manage");
  // The popup sets its parts up when it opens.
  if (manage) manage->init();
  // This first build runs outside the timed loop, so the loop measures rebuilds of a grid that is
  // already filled. On failure the function must return before the loop, after the error is set.
  if (!manage || !manage->refresh_list(ns_sort::sort_enum::PARTY)) {
    state.SkipWithError("the MANAGE grid did not build");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(manage->refresh_list(ns_sort::sort_enum::PARTY));
  state.counters["rows"] = static_cast<double>(manage->grid()->data_count());
  state.counters["owned"] = static_cast<double>(ns_unit::hero::hero_info_mgr_my::instance().count());
}
BENCHMARK(BM_hero_all_manage_build_by_party)->Unit(benchmark::kMicrosecond);

void BM_hero_review_list_scroll_frame(benchmark::State& state) {
  engine::app app;
  client::compose(app);
  load_heroes(app);
  engine::game_object* obj = engine::instantiate("prefab/popup/hero/hero_review", engine::create_object("host"));
  app.step(FRAME);
  auto* rows = part_of<ns_hero_ui::review::list>(obj, "list");
  ns_unit::hero::hero_review_list page;
  for (int i = 0; i < REVIEWS; ++i)
    page.emplace_back(ns_unit::hero::hero_enum::index{0}, "u" + std::to_string(i), "Player " + std::to_string(i),
                      1 + i % 5, i, i / 2, "A review text of some length, number " + std::to_string(i),
                      "2026-01-01 00:00:" + std::to_string(i % 60));
  if (!rows || !rows->make_items(page)) {
    state.SkipWithError("the review list did not fill");
    return;
  }
  // One untimed frame after the fill keeps work left over from making the rows out of the first
  // measured iteration.
  app.step(FRAME);
  float direction = -1.0f;
  for (auto _ : state) {
    float offset = rows->scrollOffset + direction * SCROLL_STEP;
    // The offset moves between min_scroll_offset() and 0, and a step past either end is taken the
    // other way instead, so the list moves in every frame. With a minimum of -100, an offset of
    // -80 would go to -120, so the direction turns and the offset becomes -40.
    if (offset < rows->min_scroll_offset() || offset > 0.0f) {
      direction = -direction;
      offset = rows->scrollOffset + direction * SCROLL_STEP;
    }
    rows->scrollOffset = offset;
    app.step(FRAME);
  }
  // Reported together to show how many list items serve the 1,000 loaded reviews.
  state.counters["reviews"] = static_cast<double>(rows->data_count());
  state.counters["items"] = static_cast<double>(rows->item_count());
}
BENCHMARK(BM_hero_review_list_scroll_frame)->Unit(benchmark::kMicrosecond);

}  // namespace
