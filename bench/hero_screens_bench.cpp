// The hero management popup over the composed client's links: stepping to
// the next hero redraws the overview (portrait, name, model, four worn
// slots), the hero list's selection over every owned hero and the soldier
// tab with its three soldier models; target under 3 ms.
#include <benchmark/benchmark.h>

#include <any>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "equipment_tables_support.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "hero_screens/hero_manage/hero_manage.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_local_data.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_equip_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_local_data.h"
#include "heroes/soldier_mgr.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info_mgr.h"
#include "scene_registration.h"
#include "ui/popup_mgr.h"

namespace {

using S = ns_scene::scene_enum;
constexpr float FRAME = 1.0f / 60.0f;

// Every hero of the packaged table owned at five stars, each with a soldier
// in every slot it takes (the kinds found for its position type).
int32_t own_everything() {
  auto& heroes = ns_unit::hero::hero_info_mgr_my::instance();
  auto& soldiers = ns_unit::soldier::soldier_info_mgr_my::instance();
  auto& slots = ns_soldier_equip::soldier_equip_info_mgr_my::instance();
  int32_t owned = 0;
  int32_t inventory = 0;
  for (int32_t h = 0; h < 100; ++h) {
    const auto row = ns_unit::hero::hero_mgr::instance().get_data(h);
    if (!row) continue;
    heroes.load_from_server(static_cast<ns_unit::hero::hero_enum::index>(h), 0, 5, 0, 0, 0, 0, 0, false);
    ++owned;
    for (int32_t slot = 0; slot < 3; ++slot)
      for (int32_t kind = 0; kind < 49; ++kind) {
        const auto soldier = ns_unit::soldier::soldier_mgr::instance().get_data(kind);
        if (!soldier || ns_soldier_equip::soldier_equip_mgr::is_enable_equip(row.get(), soldier.get(), slot) !=
                            ns_soldier_equip::soldier_equip_enum::SUCC)
          continue;
        soldiers.load_from_server(inventory, static_cast<ns_unit::soldier::soldier_enum::index>(kind), 0, 0, false, 1,
                                  0, 1, 0, 1, 0, 1, 0, 1, 0, 0);
        slots.load_from_server(S::GAME, h, slot, inventory++, ns_soldier_equip::soldier_equip_info::default_pos_type(slot));
        break;
      }
  }
  return owned;
}

void BM_hero_manage_step_next(benchmark::State& state) {
  engine::app app;
  client::compose(app);
  engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
  ns_scene::scene_mgr::instance()->reset_scene(S::GAME);
  lang_mgr::instance().init(true);
  ns_unit::hero::local_data::instance().load_data();
  ns_unit::soldier::local_data::instance().load_data();
  bench_support::load_equipment_tables();
  ns_unit::hero::hero_info_mgr_my::instance().reset();
  ns_unit::soldier::soldier_info_mgr_my::instance().reset();
  ns_soldier_equip::soldier_equip_info_mgr_my::instance().init();
  ns_equipment::equipment_info_mgr_my::instance().init();
  ns_equipment_equip::equipment_equip_info_mgr_my::instance().init();
  const int32_t owned = own_everything();
  const auto first = ns_unit::hero::hero_info_mgr_my::instance().index_list().front();
  ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::HERO_MANAGE,
                                                    std::vector<std::any>{int32_t{S::GAME}, static_cast<int32_t>(first)});
  for (int i = 0; i < 30; ++i) app.step(FRAME);
  auto* popup =
      dynamic_cast<ns_hero_ui::manage::hero_manage*>(ns_popup::popup_mgr::instance().get_item(ns_popup::popup_enum::index::HERO_MANAGE));
  if (!popup) {
    state.SkipWithError("HERO_MANAGE did not open");
    return;
  }
  popup->onClickTab(ns_hero_ui::manage::hero_manage::SOLDIER);
  auto& heroes = ns_unit::hero::hero_mgr::instance();
  for (auto _ : state) {
    heroes.dispatch_select_change(1);
    // The models made by a step go at the end of its frame.
    app.step(FRAME);
  }
  state.counters["heroes"] = static_cast<double>(owned);
  state.counters["rows"] = static_cast<double>(popup->heroes()->list_count());
}
BENCHMARK(BM_hero_manage_step_next)->Unit(benchmark::kMicrosecond);

}  // namespace
