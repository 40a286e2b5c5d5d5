// The all-heroes popup in the composed client against the devserver: from
// the lobby's single mode to the world map, whose menu's hero button opens
// HERO_ALL on its hero grid; its compose tab lists the heroes with their cards.
#include <gtest/gtest.h>

#include <functional>

#include "composed_client_fixture.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/world.h"
#include "hero_screens/hero_all.h"
#include "hero_screens/hero_all_compose.h"
#include "hero_screens/hero_all_manage.h"
#include "heroes/hero_info_mgr.h"
#include "stage_play.h"
#include "ui/popup_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;
namespace all = ns_hero_ui::all;

class hero_all_screen : public e2e_support::composed_client_test {
 protected:
  template <class F>
  bool click_until(std::function<void()> in_click, F in_done, int in_max_frames = 600) {
    const int hook = app_.add_tick_hook(engine::tick_phase::input, std::move(in_click));
    const bool done = run_until(in_done, in_max_frames, 1);
    app_.remove_tick_hook(hook);
    return done;
  }
  // The menu entry's button is its child "btn".
  static void click_hero_menu() {
    for (const auto& obj : engine::app::current()->world().objects())
      if (obj->name() == "btn_hero" && obj->active_in_hierarchy())
        if (engine::game_object* btn = obj->find_child("btn")) btn->get_component<engine::button>()->click();
  }
  static all::hero_all* shown_popup() {
    auto& popups = ns_popup::popup_mgr::instance();
    return popups.is_show(index::HERO_ALL) ? dynamic_cast<all::hero_all*>(popups.get_item(index::HERO_ALL)) : nullptr;
  }
};

TEST_F(hero_all_screen, the_map_menus_hero_button_opens_the_hero_grid_and_its_compose_tab) {
  ASSERT_TRUE(reached_scene("lobby"));
  ASSERT_TRUE(click_until([] { client::stage_play::click_scene_button("btn_single_mode"); },
                          [this] { return app_.scene_name() == "map"; }, 60 * 15));
  ASSERT_TRUE(click_until(
      click_hero_menu, [] { return shown_popup(); }, 60 * 5));
  all::hero_all* popup = shown_popup();
  ASSERT_TRUE(run_until([&] { return !popup->did_click(); }, 120, 1));
  EXPECT_EQ(popup->current_type(), all::hero_all::MANAGE);

  // Every owned hero of the login is in the grid, which opens sorted by party.
  const auto* grid = popup->owner()->find_child("contents/manage")->get_component<all::manage::manage>()->grid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->sort_type(), ns_sort::sort_enum::PARTY);
  const auto& owned = ns_unit::hero::hero_info_mgr_my::instance();
  ASSERT_GT(owned.index_list().size(), 0u);
  for (auto hero : owned.index_list()) EXPECT_NE(grid->get_item_data(static_cast<int32_t>(hero)), nullptr) << hero;

  ASSERT_TRUE(client::stage_play::click_popup_button(index::HERO_ALL, "item_compose"));
  EXPECT_EQ(popup->current_type(), all::hero_all::COMPOSE);
  const auto* compose = popup->owner()->find_child("contents/compose")->get_component<all::compose::part_compose>();
  ASSERT_NE(compose, nullptr);
  EXPECT_TRUE(compose->owner()->active_self());
  EXPECT_EQ(compose->grid()->data_count(), grid->data_count());
  EXPECT_FALSE(popup->owner()->find_child("contents/manage")->active_self());
}

}  // namespace
