// The hero management popup in the composed client against the devserver:
// from the lobby's single mode to the world map, whose hero button opens
// HERO_ALL; a tap on an owned hero of its grid opens HERO_MANAGE on the
// growth tab, its tabs switch, its first soldier slot opens the soldier
// replace popup, and a confirmed star add sends its request. On the tactics
// tab a movement rule's first drop-down opens on a tap, and the choice
// tapped is the hero's stored rule; after the attack rules' list is dragged
// and wheeled, its lowest row's drop-down opens a list whose every item takes a tap.
#include <gtest/gtest.h>

#include <string>

#include "abilities/tactics_info_mgr.h"
#include "abilities/tactics_item.h"
#include "abilities/tactics_lists.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_screen_bounds.h"
#include "goods/counted_stores.h"
#include "goods/upgrade_ingredient_mgr.h"
#include "goods/user_info_mgr.h"
#include "hero_screens/hero_manage/hero_manage.h"
#include "hero_screens_fixture.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/unit_level_mgr.h"
#include "ui/dropdown_list.h"
#include "ui/popup_mgr.h"
#include "support/tap.h"

namespace {

using index = ns_popup::popup_enum::index;
using ns_hero_ui::manage::hero_manage;

class hero_manage_screen : public e2e_support::hero_screens_test {
 protected:
  // From the map, the first owned hero's HERO_MANAGE on its tactics tab; null when it does not show.
  hero_manage* open_tactics() {
    if (!to_the_map()) return nullptr;
    const auto& owned = ns_unit::hero::hero_info_mgr_my::instance();
    if (owned.index_list().empty()) return nullptr;
    hero_manage* popup = open_hero_manage(static_cast<int32_t>(owned.index_list().front()));
    if (popup == nullptr || !tap(index::HERO_MANAGE, "item_tactics")) return nullptr;
    settle(5);
    return popup;
  }
  // The rule's first drop-down opened by a tap, each item of its list in
  // reach of a tap, the last (the first when the last is the choice) tapped:
  // the list closes, the face shows it and it is the hero's stored rule.
  void pick_first_type(ns_tactics::manage::tactics_item& io_rule) {
    engine::dropdown* first = io_rule.dropdown(ns_tactics::manage::tactics_item::TYPE1);
    ASSERT_TRUE(tap(*first->owner()));
    settle(2);
    const auto& choices = first->owner()->get_component<ns_ui::dropdown_list>()->rows();
    ASSERT_GE(choices.size(), 2u);
    for (size_t i = 0; i < choices.size(); ++i) {
      engine::vec2 centre;
      EXPECT_TRUE(test_support::reachable(*choices[i], centre)) << "item " << i;
    }
    const int last = static_cast<int>(choices.size()) - 1;
    const int pick = first->value() == last ? 0 : last;
    const std::string name = first->options()[static_cast<size_t>(pick)];
    ASSERT_TRUE(tap(*choices[static_cast<size_t>(pick)]));
    settle(5);
    EXPECT_EQ(first->value(), pick);
    EXPECT_EQ(first->caption_text()->get_text(), name);
    EXPECT_TRUE(first->owner()->get_component<ns_ui::dropdown_list>()->rows().empty());
    const auto& data = io_rule.data();
    EXPECT_EQ(ns_tactics::tactics_info_mgr_my::instance().get_type(data.dungeon_index(), data.hero_index(),
                                                                    data.action(), data.order()),
              io_rule.tactics_type());
  }
};

TEST_F(hero_manage_screen, an_owned_hero_of_the_hero_grid_opens_its_management_and_a_star_add_is_sent) {
  ASSERT_TRUE(to_the_map());
  auto& owned = ns_unit::hero::hero_info_mgr_my::instance();
  ASSERT_FALSE(owned.index_list().empty());
  const auto hero = owned.index_list().front();
  hero_manage* popup = open_hero_manage(static_cast<int32_t>(hero));
  ASSERT_NE(popup, nullptr);

  EXPECT_EQ(popup->hero_index(), static_cast<int32_t>(hero));
  EXPECT_EQ(popup->current_type(), hero_manage::ABILITY);
  EXPECT_EQ(popup->heroes()->list_count(), static_cast<int32_t>(owned.index_list().size()));
  EXPECT_EQ(popup->heroes()->rows()->selected_hero_index(), static_cast<int32_t>(hero));
  EXPECT_FALSE(popup->owner()->find_child("overview/txt_name")->get_component<engine::text>()->get_text().empty());

  const struct {
    const char* tab;
    hero_manage::type type;
    const char* part;
  } tabs[] = {{"item_equipment", hero_manage::EQUIPMENT, "equipment"},
              {"item_soldier", hero_manage::SOLDIER, "soldier"},
              {"item_tactics", hero_manage::TACTICS, "tactics"},
              {"item_ability", hero_manage::ABILITY, "ability"}};
  for (const auto& t : tabs) {
    ASSERT_TRUE(tap(index::HERO_MANAGE, t.tab)) << t.tab;
    settle(5);
    EXPECT_EQ(popup->current_type(), t.type) << t.tab;
    EXPECT_TRUE(popup->owner()->find_child(std::string("contents/right/") + t.part)->active_self()) << t.tab;
  }
  for (const char* slot : {"item0", "item1", "item2"})
    EXPECT_NE(popup->owner()->find_child(std::string("contents/right/soldier/party/") + slot), nullptr) << slot;

  // Slot 0 is always open: its place or buy button opens the soldier replace popup.
  ASSERT_TRUE(tap(index::HERO_MANAGE, "item_soldier"));
  settle(5);
  engine::game_object* slot0 = popup->owner()->find_child("contents/right/soldier/party/item0");
  engine::game_object* offer = slot0->find_child("btn_buy")->active_self() ? slot0->find_child("btn_buy")
                                                                            : slot0->find_child("btn_unequip");
  ASSERT_TRUE(offer->active_self());
  ASSERT_TRUE(tap(*offer));
  ASSERT_TRUE(run_until([] { return shown<ns_popup::popup>(index::SOLDIER_REPLACE) != nullptr; }, 60, 1));
  ns_popup::popup* replace = shown<ns_popup::popup>(index::SOLDIER_REPLACE);
  ASSERT_TRUE(run_until([&] { return !replace->did_click(); }, 60, 1));
  ASSERT_TRUE(tap(index::SOLDIER_REPLACE, "btn_close"));
  ASSERT_TRUE(run_until([] { return shown<ns_popup::popup>(index::SOLDIER_REPLACE) == nullptr; }, 60, 1));
  ASSERT_TRUE(tap(index::HERO_MANAGE, "item_ability"));
  settle(5);

  // A hero at its level cap with the gold and stones of its next star: the
  // confirmed star add reaches the server with the hero.
  ns_unit::hero::hero_info* info = owned.get_item(hero).get();
  ASSERT_NE(info, nullptr);
  if (info->star() >= 5) GTEST_SKIP() << "the login's first hero has every star";
  info->set_exp(ns_unit::unit_level_mgr::instance().get_exp(ns_unit::unit_enum::HERO, info->lv_max()));
  ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::GOLD, 10000000);
  ns_upgrade_ingredient::upgrade_ingredient_info_mgr::instance().set_item(
      ns_upgrade_ingredient::upgrade_ingredient_enum::C, 100);
  ASSERT_TRUE(server_->apply("goods_add2_req", {{"type", "0"}, {"idx", "0"}, {"value", "10000000"}}));
  ASSERT_TRUE(server_->apply("goods_add2_req", {{"type", "16"}, {"idx", "0"}, {"value", "100"}}));
  ASSERT_TRUE(tap(index::HERO_MANAGE, "item_star_add"));
  settle(5);
  ASSERT_TRUE(popup->owner()->find_child("contents/right/ability/btm/star_add")->active_self());
  const int32_t star = info->star();
  ASSERT_TRUE(tap(*popup->owner()->find_child("contents/right/ability/btm/star_add/action/btn_action")));
  ASSERT_TRUE(run_until([] { return shown<ns_popup::popup>(index::COMMON_CONFIRM_POPUP) != nullptr; }, 60, 1));
  ASSERT_TRUE(run_until([] { return !shown<ns_popup::popup>(index::COMMON_CONFIRM_POPUP)->did_click(); }, 60, 1));
  ASSERT_TRUE(tap(index::COMMON_CONFIRM_POPUP, "btn_confirm"));
  ASSERT_TRUE(run_until([&] { return !server_->requests_named("hero_star_add_req").empty(); }, 300));
  const auto sent = server_->requests_named("hero_star_add_req");
  ASSERT_EQ(sent.size(), 1u);
  bool has_hero = false;
  for (const auto& field : sent[0].fields)
    if (field.name == "idx") has_hero = field.value == std::to_string(static_cast<int32_t>(hero));
  EXPECT_TRUE(has_hero);
  EXPECT_EQ(info->star(), star + 1);
}

TEST_F(hero_manage_screen, the_movement_tapped_in_the_tactics_drop_down_is_the_heros_rule) {
  hero_manage* popup = open_tactics();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(tap(index::HERO_MANAGE, "item_move"));
  settle(5);
  engine::game_object* row = popup->owner()->find_child("contents/right/tactics/detail/part_move/item_normal/item");
  ASSERT_NE(row, nullptr);
  pick_first_type(*row->get_component<ns_tactics::manage::tactics_item>());
}

// A rule list masks its rows to its view; the open list of its lowest row
// hangs past that view (and past the screen's bottom), yet every item takes
// a tap, however the list was dragged and wheeled before (its five rows fill
// its view, so it does not move).
TEST_F(hero_manage_screen, the_lowest_attack_rule_of_the_scrolled_list_takes_a_tap_on_every_item_of_its_drop_down) {
  hero_manage* popup = open_tactics();
  ASSERT_NE(popup, nullptr);
  engine::game_object* area = popup->owner()->find_child("contents/right/tactics/detail/part_attack/list");
  ASSERT_NE(area, nullptr);
  ASSERT_TRUE(area->active_in_hierarchy()) << "the attack tab is the first shown";
  engine::screen_rect view;
  ASSERT_TRUE(engine::screen_bounds_of(*area, view));
  // Scrolled as a person does: the rows dragged up from the view's middle, then the wheel towards the player.
  test_support::drag(view.centre(), {view.centre().x, view.top - 4.0f}, tap_step());
  engine::input::feed_pointer(view.centre());
  for (int notch = 0; notch < 10; ++notch) {
    engine::input::feed_wheel(-1.0f);
    settle(1);
  }
  settle(10);
  ns_tactics::manage::tactics_item* lowest = nullptr;
  float lowest_bottom = view.top;
  for (engine::game_object* each : area->children()) {
    auto* row = each->get_component<ns_tactics::manage::tactics_list_item>();
    engine::screen_rect box;
    if (row == nullptr || !each->active_in_hierarchy() || !engine::screen_bounds_of(*each, box)) continue;
    if (box.bottom < view.bottom - 1.0f) continue;  // scrolled out of the view
    if (box.bottom >= lowest_bottom) continue;
    lowest = row->item();
    lowest_bottom = box.bottom;
  }
  ASSERT_NE(lowest, nullptr);
  EXPECT_EQ(lowest->data().order(), ns_tactics::tactics_enum::ORDER_COUNT - 1) << "the view ends on the last rule";
  pick_first_type(*lowest);
}

}  // namespace
