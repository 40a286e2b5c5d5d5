// The all-heroes popup in the composed client against the devserver: from
// the lobby's single mode to the world map, whose menu's hero button opens
// HERO_ALL on its hero grid; its compose tab lists the heroes with their cards.
// Both grids hold more heroes than they show: the wheel brings the last one
// into view, where it takes a tap.
#include <gtest/gtest.h>


#include "engine/game_object.h"
#include "hero_screens/hero_all.h"
#include "hero_screens/hero_all_compose.h"
#include "hero_screens/hero_all_manage.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens_fixture.h"
#include "heroes/hero_info_mgr.h"
#include "ui/dropdown_list.h"
#include "ui/popup_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;
namespace all = ns_hero_ui::all;

class hero_all_screen : public e2e_support::hero_screens_test {};

TEST_F(hero_all_screen, the_map_menus_hero_button_opens_the_hero_grid_and_its_compose_tab) {
  ASSERT_TRUE(to_the_map());
  all::hero_all* popup = open_hero_all();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->current_type(), all::hero_all::MANAGE);

  // Every owned hero of the login is in the grid, which opens sorted by party.
  const auto* grid = popup->owner()->find_child("contents/manage")->get_component<all::manage::manage>()->grid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->sort_type(), ns_sort::sort_enum::PARTY);
  const auto& owned = ns_unit::hero::hero_info_mgr_my::instance();
  ASSERT_GT(owned.index_list().size(), 0u);
  for (auto hero : owned.index_list()) EXPECT_NE(grid->get_item_data(static_cast<int32_t>(hero)), nullptr) << hero;

  // The sort chooser opens its orders on a tap; tapping one sorts the grid by it.
  engine::game_object* sort = popup->owner()->find_child("contents/manage/sort");
  ASSERT_TRUE(tap(*sort));
  settle(2);
  const auto& orders = sort->get_component<ns_ui::dropdown_list>()->rows();
  ASSERT_EQ(orders.size(), 4u);  // party, damage, level, type
  ASSERT_TRUE(tap(*orders[2]));
  settle(2);
  EXPECT_EQ(grid->sort_type(), ns_sort::sort_enum::LV);
  EXPECT_TRUE(sort->get_component<ns_ui::dropdown_list>()->rows().empty());

  ASSERT_TRUE(tap(index::HERO_ALL, "item_compose"));
  settle(5);
  EXPECT_EQ(popup->current_type(), all::hero_all::COMPOSE);
  const auto* compose = popup->owner()->find_child("contents/compose")->get_component<all::compose::part_compose>();
  ASSERT_NE(compose, nullptr);
  EXPECT_TRUE(compose->owner()->active_self());
  EXPECT_EQ(compose->grid()->data_count(), grid->data_count());
  EXPECT_FALSE(popup->owner()->find_child("contents/manage")->active_self());
}

// 41 pickable heroes in rows of eight and five: more rows than either view holds.
TEST_F(hero_all_screen, the_last_hero_of_each_grid_is_wheeled_into_view_and_taken_by_a_tap) {
  ASSERT_TRUE(to_the_map());
  all::hero_all* popup = open_hero_all();
  ASSERT_NE(popup, nullptr);
  const auto* grid = popup->owner()->find_child("contents/manage")->get_component<all::manage::manage>()->grid();
  engine::game_object* last = wheel_to_last(*grid);
  ASSERT_NE(last, nullptr) << "the wheel never brings the last hero into view";
  const int32_t hero = grid->GetDataType(grid->data_count() - 1)->hero_index();
  const index opens = ns_hero_ui::owned_hero(hero) != nullptr ? index::HERO_MANAGE : index::HERO_OVERVIEW;
  ASSERT_TRUE(tap_until(*last, [opens] { return ns_popup::popup_mgr::instance().is_show(opens); }, 120));
  ns_popup::popup_mgr::instance().remove_item(std::vector<index>{opens});
  settle(5);

  ASSERT_TRUE(tap(index::HERO_ALL, "item_compose"));
  settle(5);
  const auto* compose = popup->owner()->find_child("contents/compose")->get_component<all::compose::part_compose>();
  engine::game_object* compose_last = wheel_to_last(*compose->grid());
  ASSERT_NE(compose_last, nullptr) << "the wheel never brings the compose grid's last hero into view";
  engine::vec2 centre;
  EXPECT_TRUE(test_support::reachable(*compose_last, centre));
}

}  // namespace
