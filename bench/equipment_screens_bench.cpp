// The equipment manage popup's lists over the packaged catalogue:
// - a choice of another kind's item: the inventory switches to that kind's
//   tab (a grid of 300 items) and the detail redraws (target under 2 ms);
// - the make tab's recipe list of one kind over 1,000 recipes (under 1 ms);
// - a kind grid rebuild over 300 items in each of the seven orders (under 1 ms);
// - the hero chooser of one item opened with 100 owned heroes: the rows and
//   the visible rows' stat differences (under 5 ms);
// - a filter change in the multi-sale and multi-disassembly popups over 300
//   candidates: the grid refilled and the expected gold or yield (under 1 ms);
// - a confirmed multi-sale of 300 items: the sale, its request and the
//   popup refilled (under 5 ms).
#include <benchmark/benchmark.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/text_resource.h"
#include "equipment_tables_support.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/test_content_dir.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_local_data.h"
#include "item_screens/equipment/equipment_equip.h"
#include "item_screens/equipment/equipment_inventory.h"
#include "item_screens/equipment/equipment_manage.h"
#include "item_screens/equipment/equipment_manage_templates.h"
#include "item_screens/equipment/equipment_select_popups.h"
#include "item_screens/equipment/manage_inventory_list.h"
#include "item_screens/equipment/recipe_inventory.h"
#include "items/equipment_equip_mgr.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "items/equipment_tables.h"
#include "parties/equipment_party_utils.h"
#include "scene_registration.h"
#include "ui/sort_enum.h"

namespace {

using S = ns_scene::scene_enum;
using ns_equipment::manage::equipment_manage;
constexpr int ITEMS = 300;
constexpr int RECIPES = 1000;
constexpr int HEROES = 100;
// Row numbers in the packaged catalogue, as load_from_server takes them; they are not item
// numbers.
constexpr int32_t SHIELD_ROW = 3;
constexpr int32_t RING_ROW = 1;

// The popup over a store of 300 shields and 300 rings, on the MANAGE tab.
struct manage_screen {
  // The app is the first member, so it exists before the constructor's body creates objects and is
  // still there when the destructor steps it.
  engine::app app;
  engine::game_object* root = nullptr;

  // Order matters: the scene, texts, tables, party helpers and templates are set up and the store
  // is filled before the popup is instantiated, since it draws on them.
  manage_screen() {
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    ns_scene::scene_mgr::instance()->reset_scene(S::GAME);
    lang_mgr::instance().init(true);
    bench_support::load_equipment_tables();
    ns_equipment::local_set_data::instance().load_data();
    ns_equipment::local_deck_data::instance().load_data();
    ns_equipment::equipment_mgr::instance().set_utils(ns_equipment::make_party_equipment_utils());
    ns_equipment::manage::register_equipment_manage_templates();
    auto& store = ns_equipment::equipment_info_mgr_my::instance();
    store.init();
    // Items 0 to 299 are shields and 300 to 599 rings, which lets a benchmark pick a kind by
    // number range. The third value cycles through 0 to 19, so item 305 is a ring with 5.
    for (int i = 0; i < 2 * ITEMS; ++i) store.load_from_server(i, i < ITEMS ? SHIELD_ROW : RING_ROW, i % 20, 0, false, -1, false);
    root = engine::instantiate("prefab/popup/equipment/equipment_manage");
    app.step(1.0f / 60.0f);
    // The explicit int32_t fixes the type held in the std::any, since any_cast matches the exact
    // type and not an enum. A frame runs before and after this call, so no measured pass includes
    // the popup's first frames.
    popup()->set_info(std::make_shared<std::vector<std::any>>(std::vector<std::any>{int32_t{equipment_manage::MANAGE}}));
    app.step(1.0f / 60.0f);
  }
  // The store and the party helpers belong to singletons that live on. They are cleared last,
  // after the popup is destroyed and one more frame has run, so the next benchmark starts without
  // them.
  ~manage_screen() {
    engine::destroy(root);
    app.step(1.0f / 60.0f);
    ns_equipment::equipment_info_mgr_my::instance().init();
    ns_equipment::equipment_mgr::instance().set_utils({});
  }
  equipment_manage* popup() const { return root->get_component<equipment_manage>(); }
  // Finds a component by its path under the popup. A path that leads nowhere gives null, and the
  // benchmarks use the result directly, so their paths must match the prefab.
  template <class T>
  T* at(const char* in_path) const {
    engine::game_object* obj = root->find_child(in_path);
    return obj ? obj->get_component<T>() : nullptr;
  }
};

void equipment_select_switches_tab_and_detail(benchmark::State& state) {
  manage_screen screen;
  auto& equip = ns_equipment_equip::equipment_equip_mgr::instance();
  auto* inventory = screen.at<ns_equipment::manage::manage::inventory::inventory>("contents/manage/inventory");
  int turn = 0;
  for (auto _ : state) {
    // Alternately a shield and a ring: every choice switches the tab.
    const bool shield = (turn++ % 2) == 0;
    // turn has already been raised when the item number is formed: the first pass chooses shield
    // 1, the second ring 302, the third shield 3. The third argument, 1 or 2, is the kind and must
    // agree with the number's range.
    equip.dispatch_equip_item_refresh(S::GAME, -1, shield ? 1 : 2, shield ? turn % ITEMS : ITEMS + turn % ITEMS);
    benchmark::DoNotOptimize(inventory->current_tab());
  }
  // Counts the ring tab's rows, a check that the grid really held the 300 items.
  state.counters["rows"] =
      screen.at<ns_equipment::manage::manage::inventory::list>("contents/manage/inventory/ring/list")->data_count();
}
BENCHMARK(equipment_select_switches_tab_and_detail)->Unit(benchmark::kMicrosecond);

// Times make_list on the shield part directly, without the tab switch. The order comes from the
// benchmark's argument, so each order is reported as a run of its own.
void equipment_grid_rebuild_per_order(benchmark::State& state) {
  manage_screen screen;
  auto* part = screen.at<ns_equipment::manage::manage::inventory::part_equipment>("contents/manage/inventory/shield");
  const int32_t order = static_cast<int32_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(part->make_list(S::GAME, 1, -1, true, order));
  state.counters["rows"] = part->get_list()->data_count();
}
BENCHMARK(equipment_grid_rebuild_per_order)
    ->Unit(benchmark::kMicrosecond)
    ->ArgName("order")
    ->Arg(ns_sort::sort_enum::GRADE)
    ->Arg(ns_sort::sort_enum::LV)
    ->Arg(ns_sort::sort_enum::STAT_ATK)
    ->Arg(ns_sort::sort_enum::STAT_DEF)
    ->Arg(ns_sort::sort_enum::STAT_SKILL_ATK)
    ->Arg(ns_sort::sort_enum::STAT_SKILL_DEF)
    ->Arg(ns_sort::sort_enum::STAT_HP);

// 1,000 recipes over the packaged rows, every kind among them.
std::string many_recipes() {
  std::string out = R"({"infos":[)";
  // The e_i field cycles through 0 to 5: recipe 13 gets 1, and the value 3 falls on 167 of the
  // 1,000 recipes (3, 9, up to 999).
  for (int i = 0; i < RECIPES; ++i) {
    if (i > 0) out += ",";
    out += R"({"i":)" + std::to_string(i) + R"(,"e_i":)" + std::to_string(i % 6) +
           R"(,"m_c_t":0,"m_c_v":100,"m_l":1,"b_m1_i":0,"b_m1_c":1,"i1_i":0,"i1_c":1})";
  }
  return out + "]}";
}

void equipment_recipe_list_of_a_kind(benchmark::State& state) {
  manage_screen screen;
  test_content_dir content;
  content.write("data/equipment_deck", many_recipes());
  // The screen's constructor has already loaded the packaged recipes, so the file is written and
  // loaded after it; the other way round, the packaged ones would be loaded last.
  ns_equipment::local_deck_data::instance().load_data();
  auto* list = screen.at<ns_equipment::manage::make::inventory::list>("contents/make/inventory/shield/list");
  for (auto _ : state) benchmark::DoNotOptimize(list->make_items(1, -1));
  state.counters["rows"] = list->data_count();
  // Drops the 1,000 recipes from the singleton, which outlives this benchmark.
  ns_equipment::local_deck_data::instance().dispose();
}
BENCHMARK(equipment_recipe_list_of_a_kind)->Unit(benchmark::kMicrosecond);

// A hero table of 100 heroes of the five types, all owned, and one ring held.
void load_chooser_content() {
  // The process number in the name keeps two benchmark runs at the same time from sharing a
  // folder.
  const auto dir = std::filesystem::temp_directory_path() / ("equipment_equip_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "data");
  std::string rows = "{\"infos\":[";
  for (int i = 0; i < HEROES; ++i)
    rows += std::string(i ? "," : "") + R"({"i":)" + std::to_string(i) + R"(,"n":"HERO_NAME_)" + std::to_string(i) +
            R"(","f":"hero_)" + std::to_string(i) + R"(","b_a":30,"l_a":3,"b_h":300,"l_h":30,"p_e":1,"t":)" +
            std::to_string(i % 5) + R"(,"ht":)" + std::to_string(i % 5) + "}";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before load_data reads it.
  std::ofstream(dir / "data" / "hero.json") << rows << "]}";
  engine::set_content_dir(dir.string());
  // The table already in memory is dropped first, then the new one is read while the content
  // folder points at the temporary directory. The folder can be deleted afterwards because the
  // rows have been loaded.
  ns_unit::hero::local_data::instance().dispose();
  ns_unit::hero::local_data::instance().load_data();
  engine::set_content_dir("");
  std::filesystem::remove_all(dir);
  auto& mine = ns_unit::hero::hero_info_mgr_my::instance();
  mine.reset();
  // Every hero in the table is owned, with differing values: hero 7 is loaded with 700 and 3.
  for (int i = 0; i < HEROES; ++i)
    mine.load_from_server(static_cast<ns_unit::hero::hero_enum::index>(i), 100 * i, 1 + i % 5, 0, 0, 0, 0, 0, false);
  auto& store = ns_equipment::equipment_info_mgr_my::instance();
  store.init();
  // The ring is item 0, the number the chooser is opened with.
  store.load_from_server(0, RING_ROW, 5, 0, false, -1, false);
}

void equipment_equip_open_with_100_heroes(benchmark::State& state) {
  engine::app app;
  client::compose(app);
  engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
  ns_scene::scene_mgr::instance()->reset_scene(S::GAME);
  app.step(1.0f / 60.0f);
  lang_mgr::instance().init(true);
  bench_support::load_equipment_tables();
  load_chooser_content();
  engine::game_object* root = engine::instantiate("prefab/popup/equipment/equipment_equip", engine::create_object("host"));
  app.step(1.0f / 60.0f);
  auto* popup = root ? root->get_component<ns_equipment::equipment_equip::equipment_equip>() : nullptr;
  // The scene and the item number, both held as int32_t.
  const auto params = std::make_shared<std::vector<std::any>>(std::vector<std::any>{int32_t{S::GAME}, int32_t{0}});
  // This first opening is not timed. It proves that the popup accepts the parameters, and the
  // short circuit keeps a missing popup from being called.
  if (!popup || !popup->set_info(params)) {
    state.SkipWithError("the chooser did not open");
    return;
  }
  // Opens the same popup again in each pass, so the figure is the cost of filling the rows, not of
  // instantiating the prefab.
  for (auto _ : state) benchmark::DoNotOptimize(popup->set_info(params));
  state.counters["rows"] = popup->get_list()->data_count();
  int stat_rows = 0;
  // Walks the row objects, not the 100 data entries, and skips those that hold no data, so
  // stat_rows counts only the lines shown in filled rows.
  for (int i = 0; i < popup->get_list()->item_count(); ++i)
    if (auto* row = popup->get_list()->item_at(i); row && row->data())
      if (auto* stats = row->owner()->find_child("stat")->get_component<ns_equipment::equipment_equip::stat_list>())
        stat_rows += static_cast<int>(stats->row_count());
  state.counters["stat_rows"] = stat_rows;
  engine::destroy(root);
  ns_equipment::equipment_info_mgr_my::instance().init();
  ns_unit::hero::hero_info_mgr_my::instance().reset();
  ns_unit::hero::local_data::instance().dispose();
  ns_unit::hero::local_data::instance().load_data();  // the packaged table for the benchmarks after this one
}
BENCHMARK(equipment_equip_open_with_100_heroes)->Unit(benchmark::kMicrosecond);

// A multi-item popup over 300 candidates: 100 D shields, 100 C necklaces,
// 100 unidentified canes.
constexpr int32_t NECKLACE_ROW = 4;
constexpr int32_t CANE_ROW = 0;

// Empties the store and loads items 0 to 299 with the kinds in turn: item 3 is a shield, 4 a
// necklace, 5 a cane. Only canes pass a row as the sixth argument, the others -1. The sale
// benchmark calls this before every pass.
void fill_candidates() {
  auto& store = ns_equipment::equipment_info_mgr_my::instance();
  store.init();
  for (int i = 0; i < ITEMS; ++i) {
    const int32_t row = i % 3 == 0 ? SHIELD_ROW : i % 3 == 1 ? NECKLACE_ROW : CANE_ROW;
    store.load_from_server(i, row, 0, 0, false, i % 3 == 2 ? CANE_ROW : -1, false);
  }
}

// Sets up one of the multi-item popups in the same order as manage_screen: tables, helpers,
// templates and candidates first, then the prefab named by the caller.
struct select_screen {
  engine::app app;
  engine::game_object* root = nullptr;

  explicit select_screen(const char* in_template) {
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    ns_scene::scene_mgr::instance()->reset_scene(S::GAME);
    lang_mgr::instance().init(true);
    bench_support::load_equipment_tables();
    ns_equipment::equipment_mgr::instance().set_utils(ns_equipment::make_party_equipment_utils());
    ns_equipment::manage::register_equipment_manage_templates();
    fill_candidates();
    root = engine::instantiate(in_template);
    app.step(1.0f / 60.0f);
    // These popups are opened without parameters, hence the null.
    popup()->set_info(nullptr);
    app.step(1.0f / 60.0f);
  }
  ~select_screen() {
    engine::destroy(root);
    app.step(1.0f / 60.0f);
    ns_equipment::equipment_info_mgr_my::instance().init();
    ns_equipment::equipment_mgr::instance().set_utils({});
  }
  ns_equipment::select_popup::equipment_select_popup* popup() const {
    return root->get_component<ns_equipment::select_popup::equipment_select_popup>();
  }
};

// Argument 0 measures the sale popup and 1 the disassembly popup, through the same steps.
void equipment_select_filter_change(benchmark::State& state) {
  select_screen screen(state.range(0) == 0 ? "prefab/popup/equipment/equipment_select_sell"
                                           : "prefab/popup/equipment/equipment_select_disassemble");
  auto* grid = screen.popup()->inven()->get_list();
  for (auto _ : state) {
    // The three calls go together: the change event refills the grid, the whole grid is then
    // selected, and the select event makes the panel add up the selection. Selecting before the
    // refill would apply to the old rows.
    ns_equipment::equipment_mgr::instance().dispatch_select_changed();
    grid->set_select_all(true, 0);  // what the panel adds up: every candidate
    ns_equipment::equipment_mgr::instance().dispatch_select(1, 0);
    benchmark::DoNotOptimize(grid->data_count());
  }
  state.counters["rows"] = grid->data_count();
}
BENCHMARK(equipment_select_filter_change)->Unit(benchmark::kMicrosecond)->ArgName("disassemble")->Arg(0)->Arg(1);

void equipment_select_sell_confirmed(benchmark::State& state) {
  select_screen screen("prefab/popup/equipment/equipment_select_sell");
  ns_equipment::select_popup::equipment_select_popup* popup = screen.popup();
  // The numbers must match those fill_candidates loads, 0 to 299.
  std::vector<int32_t> all(ITEMS);
  for (int i = 0; i < ITEMS; ++i) all[static_cast<size_t>(i)] = i;
  // The whole list is one std::any, so the outer vector has a single element, not 300.
  const auto chosen = std::make_shared<std::vector<std::any>>(std::vector<std::any>{all});
  int sold = 0;
  for (auto _ : state) {
    // A sale takes the items out of the store, so it is refilled before each pass, with the clock
    // stopped.
    state.PauseTiming();
    fill_candidates();
    state.ResumeTiming();
    popup->onConfirm(chosen);
    // Adds what left the store in this pass. With kAvgIterations the counter shows the mean, which
    // is 300 when every pass sells everything and less if items stay behind.
    sold += ITEMS - ns_equipment::equipment_info_mgr_my::instance().total_size();
  }
  state.counters["sold"] = benchmark::Counter(sold, benchmark::Counter::kAvgIterations);
}
BENCHMARK(equipment_select_sell_confirmed)->Unit(benchmark::kMicrosecond);

}  // namespace
