// A placement tap on the formation editor to a fully rebuilt editor: the
// grid hero picked, dropped on the empty slot 8, the store's exchange, and
// the redraw of grid, joker row, preview with seven models, owned list,
// count and chemistry badge, then the frame that retires the old items.
// The hero table has 41 heroes, all owned here: the owned list holds the 34
// outside the party. Target: under 3 ms.
#include <benchmark/benchmark.h>

#include <any>
#include <span>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/battle_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_local_data.h"
#include "parties/party_info_mgr.h"
#include "parties/party_set.h"
#include "parties/party_set_grid.h"
#include "parties/party_set_inventory.h"
#include "parties/party_set_links.h"
#include "parties/party_set_templates.h"
#include "parties/party_set_test_kit.h"

namespace {

namespace ps = map::stage_select::party_set;
using S = ns_scene::scene_enum;

// Every hero owned, seven of them in party slots 0..6 of the stage scene's set 0.
void make_heroes() {
  auto& heroes = ns_unit::hero::hero_info_mgr_my::instance();
  auto& parties = ns_party::party_info_mgr_my::instance();
  heroes.reset();
  parties.init();
  int32_t slot = 0;
  for (int32_t index : *ns_unit::hero::local_data::instance().index_list()) {
    if (!heroes.load_from_server(static_cast<ns_unit::hero::hero_enum::index>(index), 0, 1, 0, 0, 0, 0, 0, false))
      continue;
    if (slot < 7) parties.party_set(S::GAME, 0, slot++, index, false, false, false, false);
  }
}

void BM_party_editor_placement_tap(benchmark::State& state) {
  engine::app app;
  engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
  ns_scene::scene_mgr::instance()->reset_scene(S::GAME);
  lang_mgr::instance().init(true);
  ns_unit::hero::local_data::instance().load_data();
  battle_mgr::store_links stores;
  stores.hero_info_mgr_my = [] {
    return static_cast<ns_unit::hero::hero_info_mgr*>(&ns_unit::hero::hero_info_mgr_my::instance());
  };
  battle_mgr::instance().set_store_links(stores);
  test_support::test_catalogue kinds;
  party_set_test::plug_hero_models(kinds);
  party_set_test::plug_hero_sort();
  make_heroes();
  ps::party_set_links& links = ps::party_set_links::instance();
  links.has_stage = [](int32_t) { return true; };
  engine::game_object* host = engine::create_object("host");
  engine::game_object* root = ps::build_party_set_template(*host, ps::editor_kind::GENERAL);
  app.step(1.0f / 60.0f);
  const std::vector<std::any> entries{int32_t{S::GAME}, int32_t{0}, int32_t{1}};
  root->get_component<ps::party_set>()->refresh(util_mgr::instance().make_obj_list(std::span<const std::any>(entries)));
  auto* grid = root->find_child("party_list")->get_component<ps::party_list>();
  bool at_home = true;
  for (auto _ : state) {
    // The hero of slot 0 walks to the empty slot 8 and back (an exchange each time).
    grid->get_item(at_home ? 0 : 8)->onClick();
    grid->get_item(at_home ? 8 : 0)->onClick();
    app.step(1.0f / 60.0f);
    at_home = !at_home;
  }
  state.counters["owned_listed"] = static_cast<double>(
      root->find_child("inventory/part_have/list")->get_component<ps::have::have_list>()->data_count());
  party_set_test::unplug_editor_kit();
  battle_mgr::instance().set_store_links({});
}
BENCHMARK(BM_party_editor_placement_tap)->Unit(benchmark::kMicrosecond);

}  // namespace
