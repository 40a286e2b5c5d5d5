// A rebuild of the party manage popup's party tab for a full set: nine slot
// items, seven hero models with three soldier models each, every chemistry
// line and the overview, then the frame that retires the old objects.
// Target: under 3 ms.
#include <benchmark/benchmark.h>

#include <any>
#include <memory>
#include <vector>

#include "abilities/chemistry_links.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/battle_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_local_data.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_local_data.h"
#include "parties/party_info_abstract.h"
#include "parties/party_info_mgr.h"
#include "parties/party_tab.h"
#include "parties/party_tab_templates.h"
#include "parties/party_set_test_kit.h"
#include "parties/party_tab_test_kit.h"
#include "parties/party_total_mgr.h"

namespace {

namespace pp = ns_party::part_party;
using S = ns_scene::scene_enum;

// Hero i stands on SLOTS[i], so hero 3 is on slot 4. Slots 3 and 5 are left out and stay empty.
constexpr int32_t SLOTS[] = {0, 1, 2, 4, 6, 7, 8};

// Seven heroes on the set's slots, each with a soldier in all three slots.
void make_party() {
  // The stores are singletons and the benchmark library may call the function more than once, so
  // they are emptied before they are filled.
  auto& heroes = ns_unit::hero::hero_info_mgr_my::instance();
  auto& soldiers = ns_unit::soldier::soldier_info_mgr_my::instance();
  auto& employ = ns_soldier_equip::soldier_equip_info_mgr_my::instance();
  heroes.reset();
  soldiers.reset();
  employ.init();
  ns_party::party_info_mgr_my::instance().init();
  int32_t inventory = 0;
  for (int32_t i = 0; i < 7; ++i) {
    heroes.load_from_server(static_cast<ns_unit::hero::hero_enum::index>(i), 0, 5, 0, 0, 0, 0, 0, false);
    ns_party::party_info_mgr_my::instance().party_set(S::GAME, 0, SLOTS[i], i, false, false, false, false);
    // The inventory number runs on across the heroes, which keeps it unique: hero 2, slot 1 gets 2
    // * 3 + 1 = 7, and the last of the 21 soldiers gets 20. Its parity picks the soldier kind.
    for (int32_t slot = 0; slot < 3; ++slot, ++inventory) {
      soldiers.load_from_server(inventory, static_cast<ns_unit::soldier::soldier_enum::index>(inventory % 2), 0, 0,
                                false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
      employ.load_from_server(S::GAME, i, slot, inventory, slot);
    }
  }
}

void BM_party_tab_rebuild(benchmark::State& state) {
  engine::app app;
  engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
  ns_scene::scene_mgr::instance()->reset_scene(S::GAME);
  lang_mgr::instance().init(true);
  ns_unit::hero::local_data::instance().load_data();
  ns_unit::soldier::local_data::instance().load_data();
  battle_mgr::store_links stores;
  stores.hero_info_mgr_my = [] {
    return static_cast<ns_unit::hero::hero_info_mgr*>(&ns_unit::hero::hero_info_mgr_my::instance());
  };
  battle_mgr::instance().set_store_links(stores);
  // Both catalogues are locals; the unplug calls at the end run before they are destroyed.
  test_support::test_catalogue hero_kinds;
  test_support::test_catalogue soldier_kinds;
  party_set_test::plug_hero_models(hero_kinds);
  party_tab_test::plug_soldier_models(soldier_kinds);
  // Made-up chemistry from the hero number: hero 5 gives {2, 1}, while heroes 0 and 6 both give
  // {0, 0}, so some heroes share a pair.
  party_tab_test::plug_store_chemistry(
      [](int in_hero) { return std::optional(ns_chemistry::hero_row_view{in_hero % 3, in_hero % 2}); });
  make_party();
  engine::game_object* host = engine::create_object("host");
  auto* tab = pp::build_party_tab_template(*host)->get_component<pp::part_party>();
  // One frame before the loop keeps the first frame of the newly built objects out of the measured
  // time.
  app.step(1.0f / 60.0f);
  // std::any gives a value back only as the exact type it holds, so the entries are spelled as
  // int32_t and the scene number does not go in as an enum.
  const auto list = std::make_shared<std::vector<std::any>>(std::vector<std::any>{int32_t{S::GAME}, int32_t{-1}, int32_t{0}});
  for (auto _ : state) {
    // The same list is used each time, so every run is a full rebuild of the same set. The frame
    // after it belongs to the cost, and without it the replaced objects would pile up from run to
    // run.
    tab->refresh(list);
    app.step(1.0f / 60.0f);
  }
  state.counters["lines"] = static_cast<double>(tab->grid()->line_items().size());
  // With three soldiers shown for each of the seven heroes this comes to 21; a lower counter means
  // the timed rebuild did less than a full set.
  size_t soldiers = 0;
  for (int32_t slot : SLOTS) soldiers += tab->grid()->get_item(slot)->soldier_count();
  state.counters["soldiers"] = static_cast<double>(soldiers);
  party_tab_test::unplug_tab_kit();
  party_set_test::unplug_editor_kit();
  battle_mgr::instance().set_store_links({});
}
BENCHMARK(BM_party_tab_rebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
