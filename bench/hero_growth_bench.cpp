// The hero growth screens over the composed client's links: an inventory
// tab of 300 items (filter, GRADE sort, data items and empty cells, view
// update), target under 1 ms; and a level-up panel refresh (two stat runs of
// a party hero with four worn items, eight item abilities and the team-wide
// buffs), target under 0.2 ms, as a held button refreshes ten times a second.
#include <benchmark/benchmark.h>

#include <any>
#include <memory>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "equipment_tables_support.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "hero_screens/equipment_inventory.h"
#include "hero_screens/equipment_tab.h"
#include "hero_screens/hero_screen_templates.h"
#include "hero_screens/level_up.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_local_data.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "parties/party_info_mgr.h"
#include "scene_registration.h"

namespace {

namespace inv = ns_hero_ui::manage::equipment_ui::inventory;
namespace lu = ns_hero_ui::manage::hero_ability::level_up;
using S = ns_scene::scene_enum;
constexpr float FRAME = 1.0f / 60.0f;
constexpr int32_t HERO = 1;  // a cane hero of the packaged table
constexpr int32_t CANE_ROW = 0;

// The composed client's links with the packaged hero and equipment tables, no scene loaded.
void compose_with_tables(engine::app& io_app) {
  client::compose(io_app);
  engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
  ns_scene::scene_mgr::instance()->reset_scene(S::GAME);
  lang_mgr::instance().init(true);
  ns_unit::hero::local_data::instance().load_data();
  bench_support::load_equipment_tables();
  ns_unit::hero::hero_info_mgr_my::instance().reset();
  ns_equipment::equipment_info_mgr_my::instance().init();
  ns_equipment_equip::equipment_equip_info_mgr_my::instance().init();
  ns_unit::hero::hero_info_mgr_my::instance().load_from_server(static_cast<ns_unit::hero::hero_enum::index>(HERO), 0,
                                                               5, 0, 0, 0, 0, 0, false);
}

void BM_hero_inventory_tab_300(benchmark::State& state) {
  engine::app app;
  compose_with_tables(app);
  auto& store = ns_equipment::equipment_info_mgr_my::instance();
  store.inventory_count_set(300, false, false);
  for (int32_t i = 0; i < 300; ++i) store.load_from_server(i, CANE_ROW, i % 16, 0, false, -1, false);
  engine::game_object* tab_obj = engine::instantiate(ns_hero_ui::EQUIPMENT_TAB_TEMPLATE, engine::create_object("host"));
  app.step(FRAME);
  auto* tab = tab_obj->get_component<ns_hero_ui::manage::equipment_ui::equipment>();
  tab->refresh(util_mgr::instance().make_obj_list(std::vector<std::any>{int32_t{S::GAME}, HERO}));
  auto* inventory = tab_obj->find_child("inventory")->get_component<inv::inventory>();
  inventory->set_part(inv::WEAPON_CANE);
  for (auto _ : state) inventory->refresh_current_part();
  state.counters["items"] = static_cast<double>(inventory->current_part()->grid()->data_count());
}
BENCHMARK(BM_hero_inventory_tab_300)->Unit(benchmark::kMicrosecond);

void BM_level_up_panel_refresh(benchmark::State& state) {
  engine::app app;
  compose_with_tables(app);
  auto& store = ns_equipment::equipment_info_mgr_my::instance();
  // A cane, a ring, a shield and a necklace, each with two abilities.
  const int32_t rows[] = {0, 1, 3, 4};
  for (int32_t i = 0; i < 4; ++i) {
    store.load_from_server(i, rows[i], 5, 0, false, -1, false);
    for (int32_t a = 0; a < 2; ++a) store.load_ability_from_server(i, 2 * i + a, 0.1f, 1.0f, 0.0f, 0.0f);
    ns_equipment::equipment_mgr::instance().equip_set(
        static_cast<int32_t>(store.get_info_using_inventory_index(i)->type()), HERO, i, S::GAME, false, false, false);
  }
  ns_party::party_info_mgr_my::instance().init();
  ns_party::party_info_mgr_my::instance().party_set(S::GAME, 0, 4, HERO, false, false, false, false);
  engine::game_object* host = engine::create_object("host");
  engine::game_object* tab_obj = engine::instantiate(ns_hero_ui::GROWTH_TAB_TEMPLATE, host);
  app.step(FRAME);
  auto* preview = tab_obj->find_child("btm/level_up/list")->get_component<lu::list>();
  const auto params = util_mgr::instance().make_obj_list(std::vector<std::any>{HERO});
  for (auto _ : state) preview->refresh(params);
  state.counters["stats"] = static_cast<double>(preview->data_count());
}
BENCHMARK(BM_level_up_panel_refresh)->Unit(benchmark::kMicrosecond);

}  // namespace
