// The hero management popup over the composed client's links: stepping to
// the next hero redraws the overview (portrait, name, model, four worn
// slots), the hero list's selection over every owned hero (the packaged
// table's 41) and the soldier tab with its three soldier models; target
// under 3 ms.
#include <benchmark/benchmark.h>

#include <any>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "equipment_tables_support.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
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
#include "units/unit_mgr.h"
#include "units/unit_ui.h"

namespace {

using S = ns_scene::scene_enum;
constexpr float FRAME = 1.0f / 60.0f;

// Every hero of the packaged table owned at five stars, each with a soldier
// of the first kind the table has in each of its three slots (the store's
// server rows take any kind).
int32_t own_everything() {
  auto& heroes = ns_unit::hero::hero_info_mgr_my::instance();
  auto& soldiers = ns_unit::soldier::soldier_info_mgr_my::instance();
  auto& slots = ns_soldier_equip::soldier_equip_info_mgr_my::instance();
  int32_t kind = 0;
  while (kind < 49 && !ns_unit::soldier::soldier_mgr::instance().get_data(kind)) ++kind;
  int32_t owned = 0;
  int32_t inventory = 0;
  for (int32_t h = 0; h < 100; ++h) {
    if (!ns_unit::hero::hero_mgr::instance().get_data(h)) continue;
    heroes.load_from_server(static_cast<ns_unit::hero::hero_enum::index>(h), 0, 5, 0, 0, 0, 0, 0, false);
    ++owned;
    for (int32_t slot = 0; slot < 3; ++slot) {
      soldiers.load_from_server(inventory, static_cast<ns_unit::soldier::soldier_enum::index>(kind), 0, 0, false, 1, 0,
                                1, 0, 1, 0, 1, 0, 1, 0, 0);
      slots.load_from_server(S::GAME, h, slot, inventory++, ns_soldier_equip::soldier_equip_info::default_pos_type(slot));
    }
  }
  return owned;
}

// The composed client registers no menu figures yet; bare ones stand in so
// each step pays for making and dropping its four models.
void register_menu_figures() {
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  for (const auto type : {ns_unit::unit_enum::HERO, ns_unit::unit_enum::SOLDIER})
    for (int32_t index = 0; index < 100; ++index) {
      const std::string path = units.get_ui_path(type, index);
      if (path.empty() || engine::has_template(path)) continue;
      engine::register_template(path, [](engine::game_object& io_root) {
        io_root.add_component<engine::rect_transform>();
        io_root.add_component<ns_unit::unit_ui>();
      });
    }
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
  register_menu_figures();
  const auto first = ns_unit::hero::hero_info_mgr_my::instance().index_list().front();
  // The popup's template under a plain host, as the popup manager makes it.
  engine::game_object* obj = engine::instantiate("prefab/popup/hero/hero_manage", engine::create_object("host"));
  app.step(FRAME);
  auto* popup = obj ? obj->get_component<ns_hero_ui::manage::hero_manage>() : nullptr;
  if (!popup || !popup->set_info(util_mgr::instance().make_obj_list(
                    std::vector<std::any>{int32_t{S::GAME}, static_cast<int32_t>(first)}))) {
    state.SkipWithError("HERO_MANAGE did not open");
    return;
  }
  app.step(FRAME);
  popup->onClickTab(ns_hero_ui::manage::hero_manage::SOLDIER);
  auto& heroes = ns_unit::hero::hero_mgr::instance();
  for (auto _ : state) {
    heroes.dispatch_select_change(1);
    // The models made by a step go at the end of its frame.
    app.step(FRAME);
  }
  state.counters["heroes"] = static_cast<double>(owned);
  state.counters["soldiers"] = static_cast<double>(ns_unit::soldier::soldier_info_mgr_my::instance().count());
  state.counters["rows"] = static_cast<double>(popup->heroes()->list_count());
  int32_t models = popup->overview_part()->unit() ? 1 : 0;
  for (const char* slot : {"item0", "item1", "item2"})
    if (obj->find_child(std::string("contents/right/soldier/party/") + slot + "/unit_obj/unit")) ++models;
  state.counters["models"] = static_cast<double>(models);
}
BENCHMARK(BM_hero_manage_step_next)->Unit(benchmark::kMicrosecond);

}  // namespace
