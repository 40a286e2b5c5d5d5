// What the hero and soldier screens show in the composed client on the
// world map, each reached by taps from the map menu: the menu figures of
// every unit row and the one HERO_MANAGE draws of its hero, the portraits of SOLDIER_POS
// and SOLDIER_REPLACE, and HERO_DETAIL's ability unlock list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_graphic.h"
#include "frame/scene_enum.h"
#include "hero_screens/ability_unlock_list.h"
#include "hero_screens/hero_manage/hero_manage.h"
#include "hero_screens/overview_stat.h"
#include "hero_screens/overview/soldier_overview.h"
#include "hero_screens/overview/soldier_panels.h"
#include "hero_screens/soldier/soldier_manage_shop.h"
#include "hero_screens/soldier/soldier_replace.h"
#include "hero_screens_fixture.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "hero_screens/soldier/soldier_pos.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_equip_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr.h"
#include "ui/picture_links.h"
#include "ui/popup_mgr.h"
#include "units/unit_mgr.h"
#include "support/offscreen_painter.h"
#include "units/unit_ui.h"

namespace {

using index = ns_popup::popup_enum::index;
using S = ns_scene::scene_enum;
using pos = ns_soldier_equip::soldier_equip_enum::pos_type;
using ns_hero_ui::manage::hero_manage;

class hero_soldier_screens : public e2e_support::hero_screens_test {
 protected:
  static ns_unit::hero::hero_info* first_hero() {
    auto& owned = ns_unit::hero::hero_info_mgr_my::instance();
    return owned.index_list().empty() ? nullptr : owned.get_item(owned.index_list().front()).get();
  }
  static const engine::image* image_at(const engine::game_object* in_root, const std::string& in_path) {
    const engine::game_object* obj = in_root ? in_root->find_child(in_path) : nullptr;
    return obj ? obj->get_component<engine::image>() : nullptr;
  }
  static bool draws_a_picture(const engine::game_object* in_root, const std::string& in_path) {
    const engine::image* img = image_at(in_root, in_path);
    return img && img->get_sprite() != nullptr;
  }
  // The first shown row of a soldier shop.
  static const engine::game_object* first_shop_row(const engine::game_object* in_obj) {
    if (!in_obj || !in_obj->active_in_hierarchy()) return nullptr;
    if (in_obj->get_component<ns_soldier_ui::soldier_replace::shop::item>()) return in_obj;
    for (const engine::game_object* child : in_obj->children())
      if (const engine::game_object* row = first_shop_row(child)) return row;
    return nullptr;
  }
  // The figures a frame draws under the object (a model made but not drawn counts for nothing).
  int figures_drawn_under(const engine::game_object& in_obj) {
    int count = 0;
    if (!painter_) painter_ = std::make_unique<test_support::offscreen_painter>();
    if (!painter_->ready()) return -1;
    for (const engine::window::drawn& d : painter_->paint(app_).items) {
      if (d.what != engine::window::drawn::kind::figure || d.source == nullptr) continue;
      for (const engine::game_object* o = d.source->owner(); o != nullptr; o = o->parent())
        if (o == &in_obj) {
          ++count;
          break;
        }
    }
    return count;
  }
  // The growth tab's detail button (HERO_MANAGE opens on that tab), tapped; HERO_DETAIL once settled.
  ns_popup::popup* tap_detail_button() {
    const ::testing::AssertionResult tapped =
        tap_until("btn_detail", [] { return shown(index::HERO_DETAIL) != nullptr; }, 60, index::HERO_MANAGE);
    EXPECT_TRUE(tapped);
    return tapped ? settled(index::HERO_DETAIL) : nullptr;
  }
  // From the map: HERO_MANAGE of the hero, then its detail button.
  ns_popup::popup* open_hero_detail(int32_t in_hero) { return open_hero_manage(in_hero) ? tap_detail_button() : nullptr; }
  // HERO_MANAGE of the hero on its soldier tab; the slot's object under it.
  engine::game_object* soldier_slot(int32_t in_hero, int in_slot) {
    hero_manage* popup = open_hero_manage(in_hero);
    if (!popup) return nullptr;
    EXPECT_TRUE(tap(index::HERO_MANAGE, "item_soldier"));
    settle(5);
    return popup->owner()->find_child("contents/right/soldier/party/item" + std::to_string(in_slot));
  }
  // A filled slot of the hero's soldier tab selected by a tap, then its
  // position button; SOLDIER_POS once settled.
  ns_popup::popup* open_pos_popup(int32_t in_hero, int in_slot) {
    engine::game_object* slot = soldier_slot(in_hero, in_slot);
    if (!slot) return nullptr;
    engine::game_object* set = slot->find_child("btn_pos_set");
    const ::testing::AssertionResult selected =
        tap_until(*slot, [set] { return set && set->active_in_hierarchy(); }, 60);
    EXPECT_TRUE(selected);
    if (!selected) return nullptr;
    const ::testing::AssertionResult tapped = tap_until(*set, [] { return shown(index::SOLDIER_POS) != nullptr; }, 60);
    EXPECT_TRUE(tapped);
    return tapped ? settled(index::SOLDIER_POS) : nullptr;
  }

  std::unique_ptr<test_support::offscreen_painter> painter_;
};

TEST_F(hero_soldier_screens, every_unit_row_has_a_menu_figure_and_the_hero_manage_popup_shows_the_heros) {
  ASSERT_TRUE(to_the_map());
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  for (const auto kind : {ns_unit::unit_enum::HERO, ns_unit::unit_enum::SOLDIER, ns_unit::unit_enum::MONSTER}) {
    int rows = 0;
    for (int32_t row = 0; row < 1000; ++row) {
      if (!units.get_unit_local_data(kind, row)) continue;
      ++rows;
      EXPECT_TRUE(engine::has_template(units.get_ui_path(kind, row))) << units.get_ui_path(kind, row);
    }
    EXPECT_GT(rows, 0) << kind;
  }
  ns_unit::hero::hero_info* hero = first_hero();
  ASSERT_NE(hero, nullptr);
  hero_manage* popup = open_hero_manage(static_cast<int32_t>(hero->index()));
  ASSERT_NE(popup, nullptr);
  const engine::game_object* figure_place = popup->owner()->find_child("overview/unit_obj");
  ASSERT_NE(figure_place, nullptr);
  EXPECT_EQ(figures_drawn_under(*figure_place), 1);
}

TEST_F(hero_soldier_screens, soldier_shop_rows_draw_their_kinds_portrait) {
  ASSERT_TRUE(to_the_map());
  ns_unit::hero::hero_info* hero = first_hero();
  ASSERT_NE(hero, nullptr);
  // Slot 0 is always open: its buy button opens the shop, its place button the
  // replace list, whose normal shop tab is then tapped.
  engine::game_object* slot = soldier_slot(static_cast<int32_t>(hero->index()), 0);
  ASSERT_NE(slot, nullptr);
  engine::game_object* offer = slot->find_child("btn_buy")->active_self() ? slot->find_child("btn_buy")
                                                                          : slot->find_child("btn_unequip");
  ASSERT_TRUE(tap_until(*offer, [] { return shown(index::SOLDIER_REPLACE) != nullptr; }, 60));
  auto* popup = settled<ns_soldier_ui::soldier_replace::soldier_replace>(index::SOLDIER_REPLACE);
  ASSERT_NE(popup, nullptr);
  // With every soldier deployed the list opens on the shop already.
  engine::game_object* shop = popup->owner()->find_child("contents/shop_normal");
  ASSERT_NE(shop, nullptr);
  if (!shop->active_in_hierarchy()) {
    ASSERT_TRUE(tap(index::SOLDIER_REPLACE, "item_shop_normal"));
  }
  settle(5);
  const engine::game_object* row = first_shop_row(shop);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(draws_a_picture(row, "pic/img_pic"));
}

TEST_F(hero_soldier_screens, the_position_popup_draws_the_hero_and_the_placed_soldier) {
  ASSERT_TRUE(to_the_map());
  // The packaged hero pictures cover the first twelve heroes.
  ns_unit::hero::hero_info* hero = nullptr;
  auto& owned = ns_unit::hero::hero_info_mgr_my::instance();
  for (const auto index : owned.index_list())
    if (!hero && ns_ui::picture_links::instance().hero_pic(static_cast<int32_t>(index))) hero = owned.get_item(index).get();
  ASSERT_NE(hero, nullptr);
  auto& soldiers = ns_unit::soldier::soldier_info_mgr_my::instance();
  ASSERT_FALSE(soldiers.index_list().empty());
  const int32_t soldier = soldiers.index_list().front();
  const auto hero_index = static_cast<int32_t>(hero->index());
  ns_soldier_equip::soldier_equip_info_mgr_my::instance().load_from_server(S::GAME, hero_index, 0, soldier,
                                                                          pos::RIGHT_TOP);
  auto* popup = open_pos_popup(hero_index, 0);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(draws_a_picture(popup->owner(), "pic/img_pic")) << "the hero in the centre";
  const std::string cell = "slot_items/cell" + std::to_string(static_cast<int>(pos::RIGHT_TOP));
  EXPECT_TRUE(draws_a_picture(popup->owner(), cell + "/pic/img_pic"));
}

// The position popup draws its nine cells as dark grounds of a grid (the
// hero's in the centre), and its close button closes it with nothing moved.
TEST_F(hero_soldier_screens, the_position_popup_draws_its_nine_cells_and_closes_by_its_button) {
  ASSERT_TRUE(to_the_map());
  ns_unit::hero::hero_info* hero = first_hero();
  ASSERT_NE(hero, nullptr);
  auto& soldiers = ns_unit::soldier::soldier_info_mgr_my::instance();
  ASSERT_FALSE(soldiers.index_list().empty());
  const auto hero_index = static_cast<int32_t>(hero->index());
  auto& slots = ns_soldier_equip::soldier_equip_info_mgr_my::instance();
  slots.load_from_server(S::GAME, hero_index, 0, soldiers.index_list().front(), pos::RIGHT_TOP);
  ns_popup::popup* popup = open_pos_popup(hero_index, 0);
  ASSERT_NE(popup, nullptr);
  if (!painter_) painter_ = std::make_unique<test_support::offscreen_painter>();
  ASSERT_TRUE(painter_->ready());
  const engine::window::frame_record& frame = painter_->paint(app_);
  const engine::game_object* grid = popup->owner()->find_child("slot_items");
  std::vector<const engine::game_object*> cells{grid->find_child("img_center")};
  for (int pos_at = 0; pos_at < 8; ++pos_at) cells.push_back(grid->find_child("cell" + std::to_string(pos_at)));
  std::vector<SDL_FRect> grounds;
  for (const engine::game_object* cell : cells) {
    ASSERT_NE(cell, nullptr);
    const std::vector<const engine::window::drawn*> ground = frame.of(cell->get_component<engine::image>());
    ASSERT_EQ(ground.size(), 1u) << cell->name() << " draws no ground";
    const SDL_Color c = ground[0]->color;
    EXPECT_TRUE(c.r < 128 && c.g < 128 && c.b < 128) << cell->name() << " is a light block";
    const SDL_FRect& box = ground[0]->box;
    for (const SDL_FRect& other : grounds)
      EXPECT_FALSE(box.x < other.x + other.w && other.x < box.x + box.w && box.y < other.y + other.h &&
                   other.y < box.y + box.h)
          << cell->name() << " lies on another cell";
    grounds.push_back(ground[0]->box);
    // Over an empty cell's ground nothing light is drawn: its portrait is empty.
    if (cell->name() == "img_center" || cell->find_child("pic/img_pic")->get_component<engine::image>()->get_sprite())
      continue;
    for (const engine::window::drawn* d : frame.inside(box)) {
      EXPECT_FALSE(d->what == engine::window::drawn::kind::patch && d->color.r > 200 && d->color.g > 200 &&
                   d->color.b > 200)
          << cell->name() << " shows a white block";
    }
  }
  const auto* entry = slots.get_equip_info(S::GAME, hero_index, false);
  ASSERT_NE(entry, nullptr);
  const int32_t before = entry->get_pos_type(0);
  ASSERT_TRUE(tap_until("btn_close", [] { return shown(index::SOLDIER_POS) == nullptr; }, 60, index::SOLDIER_POS));
  EXPECT_EQ(slots.get_equip_info(S::GAME, hero_index, false)->get_pos_type(0), before) << "closing moves nothing";
}

TEST_F(hero_soldier_screens, the_hero_detail_holds_the_list_of_what_the_heros_growth_steps_unlock) {
  ASSERT_TRUE(to_the_map());
  ns_unit::hero::hero_info* hero = first_hero();
  ASSERT_NE(hero, nullptr);
  ns_popup::popup* popup = open_hero_detail(static_cast<int32_t>(hero->index()));
  ASSERT_NE(popup, nullptr);
  using unlock_list = ns_hero_ui::manage::hero_ability::skill::list;
  const engine::game_object* obj = popup->owner()->find_child("ability_unlock");
  ASSERT_NE(obj, nullptr);
  auto* list = obj->get_component<unlock_list>();
  ASSERT_NE(list, nullptr);
  // One line per growth step that unlocks an ability of the hero; the
  // packaged heroes' growth steps unlock none, so here the list is empty.
  const ns_unit::hero::hero_mgr& heroes = ns_unit::hero::hero_mgr::instance();
  const auto row = heroes.get_data(static_cast<int32_t>(hero->index()));
  size_t lines = 0;
  for (const auto& grow : *heroes.get_grow_items())
    if (grow.result() == ns_unit::hero::hero_enum::grow_result::ABILITY &&
        !heroes.str_ability_unlock(row.get(), &grow, -1, true).empty())
      ++lines;
  EXPECT_EQ(list->items().size(), lines);
  // Each showing draws the list anew for the hero shown: a line left from
  // before goes once the popup is closed and opened again by its buttons.
  ASSERT_TRUE(list->set_item("S9", "left from before", false, false));
  ASSERT_EQ(list->items().size(), lines + 1);
  ASSERT_TRUE(tap_until("btn_close", [] { return shown(index::HERO_DETAIL) == nullptr; }, 60, index::HERO_DETAIL));
  popup = tap_detail_button();
  ASSERT_NE(popup, nullptr);
  list = popup->owner()->find_child("ability_unlock")->get_component<unlock_list>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->items().size(), lines);
}

// The overview body, its tab row and the unlock list stand on the panel; the
// stat tab tapped shows every stat line there, none over another.
TEST_F(hero_soldier_screens, the_hero_detail_stands_on_its_panel_and_its_stat_tab_shows_the_lines) {
  ASSERT_TRUE(to_the_map());
  ns_unit::hero::hero_info* hero = first_hero();
  ASSERT_NE(hero, nullptr);
  ns_popup::popup* popup = open_hero_detail(static_cast<int32_t>(hero->index()));
  ASSERT_NE(popup, nullptr);
  for (const char* part : {"contents", "contents/tab/item_stat", "contents/tab/item_ability", "contents/ability",
                           "ability_unlock", "btn_close"})
    EXPECT_TRUE(on_panel(*popup, popup->owner()->find_child(part))) << part;

  ASSERT_TRUE(tap(index::HERO_DETAIL, "item_stat"));
  settle(5);
  auto* stats = popup->owner()->find_child("contents/stat/list")->get_component<ns_hero_ui::overview::stat::list>();
  ASSERT_NE(stats, nullptr);
  EXPECT_TRUE(lines_shown_apart(*popup, *stats));
}

// The formation view stands the hero at 1.1 in the centre and each placed
// soldier at 0.9 in its cell; a hero without a slot record gets one and
// stands alone; a hero the player does not own leaves the view as it was.
TEST_F(hero_soldier_screens, the_formation_view_follows_the_equip_refresh_of_owned_heroes) {
  ASSERT_TRUE(to_the_map());
  auto& owned = ns_unit::hero::hero_info_mgr_my::instance();
  ASSERT_GE(owned.index_list().size(), 2u);
  const auto first = static_cast<int32_t>(owned.index_list()[0]);
  const auto second = static_cast<int32_t>(owned.index_list()[1]);
  auto& soldiers = ns_unit::soldier::soldier_info_mgr_my::instance();
  ASSERT_FALSE(soldiers.index_list().empty());
  auto& slots = ns_soldier_equip::soldier_equip_info_mgr_my::instance();
  slots.load_from_server(S::GAME, first, 0, soldiers.index_list().front(), pos::LEFT_BTM);
  auto* popup = open_pos_popup(first, 0);
  ASSERT_NE(popup, nullptr);
  auto* view = popup->owner()->find_child("formation")->get_component<ns_soldier_equip::formation>();
  ASSERT_NE(view, nullptr);
  const auto& equip = ns_soldier_equip::soldier_equip_mgr::instance();

  equip.dispatch_equip_refresh(S::GAME, first);
  ASSERT_NE(view->hero(), nullptr);
  EXPECT_FLOAT_EQ(view->hero()->owner()->local_scale().x, ns_soldier_equip::formation::HERO_SCALE);
  ASSERT_EQ(view->soldier_items().size(), 1u);
  EXPECT_FLOAT_EQ(view->soldier_items()[0]->owner()->local_scale().x, ns_soldier_equip::formation::SOLDIER_SCALE);
  EXPECT_EQ(view->soldier_items()[0]->owner()->parent(), view->get_unit_obj(pos::LEFT_BTM));

  ASSERT_EQ(slots.get_equip_info(S::GAME, second, false), nullptr);
  equip.dispatch_equip_refresh(S::GAME, second);
  EXPECT_NE(slots.get_equip_info(S::GAME, second, false), nullptr) << "the missing record is made";
  ASSERT_NE(view->hero(), nullptr);
  EXPECT_TRUE(view->soldier_items().empty());

  const ns_unit::unit_ui* kept = view->hero();
  int32_t stranger = -1;
  for (int32_t h = 0; h < 200 && stranger < 0; ++h)
    if (ns_unit::hero::hero_mgr::instance().get_data(h) && !owned.get_item(ns_unit::hero::hero_enum::index(h)))
      stranger = h;
  ASSERT_GE(stranger, 0);
  equip.dispatch_equip_refresh(S::GAME, stranger);
  EXPECT_EQ(view->hero(), kept);
}

// The growth panel's payment press plays the click as every press does, then asks to confirm.
TEST_F(hero_soldier_screens, the_growth_panels_payment_press_plays_the_click_and_asks_to_confirm) {
  ASSERT_TRUE(to_the_map());
  ns_unit::hero::hero_info* hero = first_hero();
  ASSERT_NE(hero, nullptr);
  if (hero->star() >= 5) GTEST_SKIP() << "the login's first hero has every star";
  hero_manage* popup = open_hero_manage(static_cast<int32_t>(hero->index()));
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(tap(index::HERO_MANAGE, "item_star_add"));
  settle(5);
  const engine::game_object* panel = popup->owner()->find_child("contents/right/ability/btm/star_add");
  ASSERT_TRUE(panel && panel->active_self());
  forget_sounds();
  ASSERT_TRUE(tap("btn_action", panel));
  EXPECT_EQ(clicks_played(), 1);
  EXPECT_TRUE(run_until([] { return shown(index::COMMON_CONFIRM_POPUP) != nullptr; }, 60, 1));
}

// Each job tree node's info button shows that node's kind in the same overview.
TEST_F(hero_soldier_screens, a_job_tree_nodes_info_button_shows_that_kind) {
  ASSERT_TRUE(to_the_map());
  // The map menu's soldier button, the normal shop, the first offer's info button.
  ASSERT_TRUE(tap_map_menu("btn_soldier"));
  ns_popup::popup* manage = settled(index::SOLDIER_MANAGE);
  ASSERT_NE(manage, nullptr);
  ASSERT_TRUE(tap(index::SOLDIER_MANAGE, "item_shop_normal"));
  settle(5);
  auto* shop = manage->owner()->find_child("contents/shop_normal")->get_component<ns_soldier_ui::manage::manage_shop::shop>();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(run_until([&] { return shop->offers()->GetItemType(0) != nullptr; }, 120, 1));
  engine::game_object* info = shop->offers()->GetItemType(0)->owner()->find_child("btn_info");
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(tap_until(*info, [] { return shown(index::SOLDIER_OVERVIEW_RANGE) != nullptr; }, 60));
  auto* soldier = settled<ns_soldier_ui::overview_range::soldier_overview_range>(index::SOLDIER_OVERVIEW_RANGE);
  ASSERT_NE(soldier, nullptr);
  ASSERT_TRUE(tap(index::SOLDIER_OVERVIEW_RANGE, "item_job_change"));
  settle(5);
  auto* tree = soldier->owner()
                   ->find_child("contents/job_change")
                   ->get_component<ns_soldier_ui::overview_range::job_change::job_change>();
  ASSERT_NE(tree, nullptr);
  auto* node = tree->node_at(1, 1);
  ASSERT_NE(node, nullptr);
  const int32_t kind = node->soldier_index();
  ASSERT_GE(kind, 1);
  ASSERT_NE(kind, soldier->soldier_index());
  ASSERT_TRUE(tap("btn_info", node->owner()));
  EXPECT_TRUE(run_until([soldier, kind] { return soldier->soldier_index() == kind; }, 60, 1));
}

}  // namespace
