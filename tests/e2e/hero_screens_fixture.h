#pragma once
// The composed client on the world map, with the steps a person takes to the
// hero and soldier screens: the map menu's hero or soldier button, then a
// hero's cell in HERO_ALL for HERO_MANAGE, each tapped.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "composed_client_fixture.h"
#include "engine/game_object.h"
#include "hero_screens/hero_all.h"
#include "hero_screens/hero_all_manage.h"
#include "hero_screens/hero_manage/hero_manage.h"
#include "support/tap.h"
#include "ui/popup_mgr.h"

namespace e2e_support {

class hero_screens_test : public composed_client_test {
 protected:
  using popup_index = ns_popup::popup_enum::index;

  template <class T = ns_popup::popup>
  static T* shown(popup_index in_index) {
    auto& popups = ns_popup::popup_mgr::instance();
    return popups.is_show(in_index) ? dynamic_cast<T*>(popups.get_item(in_index)) : nullptr;
  }
  // The popup once it shows and its opening fade is over (it takes taps then); null when it does not show.
  template <class T = ns_popup::popup>
  T* settled(popup_index in_index) {
    if (!run_until([in_index] { return shown<T>(in_index) != nullptr; }, 120, 1)) return nullptr;
    T* popup = shown<T>(in_index);
    run_until([popup] { return !popup->did_click(); }, 120, 1);
    settle(10);
    return popup;
  }
  // Whether the object's rectangle lies on the popup's panel.
  static ::testing::AssertionResult on_panel(const ns_popup::popup& in_popup, const engine::game_object* in_obj) {
    const engine::game_object* panel_obj = in_popup.owner()->find_child("img_panel");
    test_support::screen_box panel{}, box{};
    if (!panel_obj || !test_support::screen_box_of(*panel_obj, panel)) return ::testing::AssertionFailure() << "no panel";
    if (!in_obj || !test_support::screen_box_of(*in_obj, box)) return ::testing::AssertionFailure() << "no rectangle";
    if (box.left >= panel.left && box.right <= panel.right && box.bottom >= panel.bottom && box.top <= panel.top)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << test_support::path_of(in_obj) << " at " << test_support::box_text(box)
                                         << " outside the panel at " << test_support::box_text(panel);
  }
  // Every line of the list view shown on the popup's panel, no two overlapping.
  template <class L>
  static ::testing::AssertionResult lines_shown_apart(const ns_popup::popup& in_popup, const L& in_list) {
    if (in_list.data_count() == 0) return ::testing::AssertionFailure() << "the list holds no line";
    std::vector<test_support::screen_box> boxes;
    for (int at = 0; at < in_list.data_count(); ++at) {
      const auto* line = in_list.GetItemType(at);
      if (!line || !line->owner()->active_in_hierarchy())
        return ::testing::AssertionFailure() << "line " << at << " is not shown";
      if (auto placed = on_panel(in_popup, line->owner()); !placed) return placed << " (line " << at << ")";
      test_support::screen_box_of(*line->owner(), boxes.emplace_back());
      const test_support::screen_box& b = boxes.back();
      for (size_t other = 0; other + 1 < boxes.size(); ++other) {
        const test_support::screen_box& a = boxes[other];
        if (a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top)
          return ::testing::AssertionFailure() << "lines " << other << " and " << at << " overlap";
      }
    }
    return ::testing::AssertionSuccess();
  }
  // The map menu's hero button, tapped; HERO_ALL once settled.
  ns_hero_ui::all::hero_all* open_hero_all() {
    const ::testing::AssertionResult tapped = tap_map_menu("btn_hero");
    EXPECT_TRUE(tapped);
    return tapped ? settled<ns_hero_ui::all::hero_all>(popup_index::HERO_ALL) : nullptr;
  }
  // From the map: HERO_ALL, then the hero's cell tapped; HERO_MANAGE for that hero once settled.
  ns_hero_ui::manage::hero_manage* open_hero_manage(int32_t in_hero) {
    ns_hero_ui::all::hero_all* heroes = open_hero_all();
    if (!heroes) return nullptr;
    auto* grid = heroes->owner()->find_child("contents/manage")->get_component<ns_hero_ui::all::manage::manage>()->grid();
    ns_hero_ui::all::manage::item* cell = grid ? grid->find_item(in_hero) : nullptr;
    if (!cell) {
      ADD_FAILURE() << "HERO_ALL shows no cell of hero " << in_hero;
      return nullptr;
    }
    const ::testing::AssertionResult tapped =
        tap_until(*cell->owner(), [] { return shown(popup_index::HERO_MANAGE) != nullptr; }, 120);
    EXPECT_TRUE(tapped);
    return tapped ? settled<ns_hero_ui::manage::hero_manage>(popup_index::HERO_MANAGE) : nullptr;
  }
};

}  // namespace e2e_support
