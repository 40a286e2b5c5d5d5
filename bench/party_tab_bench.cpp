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
#include "parties/party_total_mgr.h"

namespace {

namespace pp = ns_party::part_party;
using S = ns_scene::scene_enum;

constexpr int32_t SLOTS[] = {0, 1, 2, 4, 6, 7, 8};

// Seven heroes on the set's slots, each with a soldier in all three slots.
void make_party() {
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
    for (int32_t slot = 0; slot < 3; ++slot, ++inventory) {
      soldiers.load_from_server(inventory, static_cast<ns_unit::soldier::soldier_enum::index>(inventory % 2), 0, 0,
                                false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
      employ.load_from_server(S::GAME, i, slot, inventory, slot);
    }
  }
}

void plug_chemistry() {
  auto& links = ns_chemistry::chemistry_links::instance();
  links.has_hero_store = [](int) { return true; };
  links.has_hero = [](int, int) { return true; };
  links.hero_row = [](int in_hero) { return std::optional(ns_chemistry::hero_row_view{in_hero % 3, in_hero % 2}); };
  links.party_of = [](int in_team, int in_scene, int in_stage, int in_set) -> std::optional<ns_chemistry::party_view> {
    const ns_party::party_info_abstract* set = ns_party::party_total_mgr::instance().get_party_info(
        static_cast<ns_team::team_enum::team_type>(in_team), in_scene, in_stage, in_set);
    if (!set) return std::nullopt;
    ns_chemistry::party_view view{set->is_party_full(), set->set_index(), {}};
    for (int32_t slot : set->party_index_list()) view.slots.push_back({slot, set->get_party_hero_index(slot)});
    return view;
  };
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
  test_support::test_catalogue hero_kinds;
  test_support::test_catalogue soldier_kinds;
  party_set_test::plug_hero_models(hero_kinds);
  for (int32_t kind : {0, 1}) soldier_kinds.add_kind(kind, 1.0f);
  ns_unit::unit_mgr::instance().set_catalogue(ns_unit::unit_enum::SOLDIER, &soldier_kinds);
  party_set_test::register_unit_ui_template(ns_unit::unit_mgr::instance().get_ui_path(ns_unit::unit_enum::SOLDIER, 0));
  plug_chemistry();
  make_party();
  engine::game_object* host = engine::create_object("host");
  auto* tab = pp::build_party_tab_template(*host)->get_component<pp::part_party>();
  app.step(1.0f / 60.0f);
  const auto list = std::make_shared<std::vector<std::any>>(std::vector<std::any>{int32_t{S::GAME}, int32_t{-1}, int32_t{0}});
  for (auto _ : state) {
    tab->refresh(list);
    app.step(1.0f / 60.0f);
  }
  state.counters["lines"] = static_cast<double>(tab->grid()->line_items().size());
  size_t soldiers = 0;
  for (int32_t slot : SLOTS) soldiers += tab->grid()->get_item(slot)->soldier_count();
  state.counters["soldiers"] = static_cast<double>(soldiers);
  ns_unit::unit_mgr::instance().set_catalogue(ns_unit::unit_enum::SOLDIER, nullptr);
  party_set_test::unplug_editor_kit();
  ns_chemistry::chemistry_links::instance().reset_to_defaults();
  battle_mgr::instance().set_store_links({});
}
BENCHMARK(BM_party_tab_rebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
