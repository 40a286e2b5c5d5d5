// The soldier manage popup's MANAGE grid over 300 owned soldiers: built in
// TYPE order, under 1 ms, and a sort change (LV and TYPE in turn) that keeps
// the selected soldier framed, under 1 ms.
#include <benchmark/benchmark.h>

#include <any>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "hero_screens/soldier/soldier_manage.h"
#include "hero_screens/soldier/soldier_manage_tab.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_local_data.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_local_data.h"
#include "heroes/soldier_mgr.h"
#include "scene_registration.h"

namespace {

using S = ns_scene::scene_enum;
constexpr float FRAME = 1.0f / 60.0f;
constexpr int32_t SOLDIERS = 300;

// 300 soldiers of every kind the packaged table has, levels 1 to 30 in turn.
void own_soldiers() {
  // Kind numbers may have gaps, so only those for which the table has data are collected.
  std::vector<int32_t> kinds;
  for (int32_t kind = 0; kind < 49; ++kind)
    if (ns_unit::soldier::soldier_mgr::instance().get_data(kind)) kinds.push_back(kind);
  auto& store = ns_unit::soldier::soldier_info_mgr_my::instance();
  store.inventory_count_set(SOLDIERS, false);
  // The test for empty also guards the remainder by kinds.size(): without any kinds no soldier is
  // added. The kinds repeat in turn, and (i % 30) * 100 climbs from 0 for soldier 0 to 2900 for
  // soldier 29, then is 0 again for soldier 30.
  for (int32_t i = 0; i < SOLDIERS && !kinds.empty(); ++i)
    store.load_from_server(i, static_cast<ns_unit::soldier::soldier_enum::index>(kinds[i % kinds.size()]),
                           (i % 30) * 100, 0, false, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0);
}

// The popup on its MANAGE tab, as the popup manager makes and opens it.
class manage_with_300_soldiers {
 public:
  // The order matters. The tables are loaded before own_soldiers asks which kinds exist, the
  // stores are reset before it fills them, and the popup is opened last, over the full store.
  manage_with_300_soldiers() {
    client::compose(app_);
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    ns_scene::scene_mgr::instance()->reset_scene(S::GAME);
    lang_mgr::instance().init(true);
    ns_unit::hero::local_data::instance().load_data();
    ns_unit::soldier::local_data::instance().load_data();
    ns_unit::hero::hero_info_mgr_my::instance().reset();
    ns_unit::soldier::soldier_info_mgr_my::instance().reset();
    ns_soldier_equip::soldier_equip_info_mgr_my::instance().init();
    own_soldiers();
    engine::game_object* obj =
        engine::instantiate("prefab/popup/soldier/soldier_manage", engine::create_object("host"));
    app_.step(FRAME);
    // A prefab that cannot be made, a missing component or a refused set_info all leave popup_
    // null. tab() then returns null and the benchmarks report an error instead of timing a
    // half-built screen.
    popup_ = obj ? obj->get_component<ns_soldier_ui::manage::soldier_manage>() : nullptr;
    if (popup_ &&
        !popup_->set_info(util_mgr::instance().make_obj_list(std::vector<std::any>{
            int32_t{S::GAME}, int32_t{ns_soldier_ui::manage::soldier_manage::MANAGE}})))
      popup_ = nullptr;
    app_.step(FRAME);
  }
  // Finds the tab by its path below the popup's object; null when the popup, the child object or
  // its component is missing.
  ns_soldier_ui::manage::manage::manage* tab() const {
    engine::game_object* obj = popup_ ? popup_->owner()->find_child("contents/manage") : nullptr;
    return obj ? obj->get_component<ns_soldier_ui::manage::manage::manage>() : nullptr;
  }

 private:
  // Declared first, so the app exists before the constructor's body creates any object and is
  // destroyed after the other member.
  engine::app app_;
  // Not owned: the component belongs to the object instantiated in the constructor.
  ns_soldier_ui::manage::soldier_manage* popup_ = nullptr;
};

// The popup is built once, outside the timed loop, so only the making of the grid's items is
// measured.
void BM_soldier_manage_grid_300_type(benchmark::State& state) {
  manage_with_300_soldiers screen;
  auto* tab = screen.tab();
  auto* grid = tab ? tab->inventory_panel()->grid() : nullptr;
  if (!grid) return state.SkipWithError("no grid");
  for (auto _ : state) grid->make_items(ns_sort::sort_enum::TYPE);
  // Shown with the timing so that a run over a grid of another size can be told apart.
  state.counters["cells"] = static_cast<double>(grid->data_count());
}
BENCHMARK(BM_soldier_manage_grid_300_type)->Unit(benchmark::kMicrosecond);

void BM_soldier_manage_sort_change_keeping_selection(benchmark::State& state) {
  manage_with_300_soldiers screen;
  auto* tab = screen.tab();
  auto* grid = tab ? tab->inventory_panel()->grid() : nullptr;
  // Nothing in this benchmark selects a soldier, so opening the popup must already have done so.
  // Without a selection the sort change would have nothing to keep framed.
  if (!grid || !grid->select_item_data()) return state.SkipWithError("no grid or no selection");
  bool by_level = false;
  for (auto _ : state)
    tab->inventory_panel()->onSortRefresh((by_level = !by_level) ? ns_sort::sort_enum::LV : ns_sort::sort_enum::TYPE);
  // Losing the selection turns the run into an error, since the time would then be for less work
  // than intended.
  if (!grid->select_item_data()) state.SkipWithError("the selection was lost");
  state.counters["cells"] = static_cast<double>(grid->data_count());
}
BENCHMARK(BM_soldier_manage_sort_change_keeping_selection)->Unit(benchmark::kMicrosecond);

}  // namespace
