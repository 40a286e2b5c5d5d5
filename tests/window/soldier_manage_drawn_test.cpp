// The soldier manage popup read from what the window drew, reached by taps
// from the map: the grid's chosen cell is framed by an outline on dark cells
// (no white blocks), a soldier a hero holds carries that hero's picture and
// a free one does not; a filled soldier slot reads its soldier's name and
// the tap hint until it is tapped, then its buttons instead; the replace
// popup its replace button opens draws its tabs and close button on its panel.
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/window/frame_record.h"
#include "frame/scene_enum.h"
#include "frame/util_lang.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/level_up.h"
#include "hero_screens/soldier/detail_level_up.h"
#include "hero_screens/soldier/soldier_manage_shop.h"
#include "hero_screens/soldier/soldier_manage_tab.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "parties/soldier_tab_grid.h"
#include "heroes/soldier_info.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr.h"
#include "painted_checks.h"
#include "ui/popup_mgr.h"
#include "ui/popup_place.h"

namespace window_test {
namespace {

using engine::window::drawn;
using engine::window::frame_record;
using index = ns_popup::popup_enum::index;
namespace grid = ns_soldier_ui::manage::manage::inventory;
namespace shop = ns_soldier_ui::manage::manage_shop;

constexpr int32_t TIRN = 31;

class soldier_manage_drawn : public painted_hero_screens_test {
 protected:
  // On the map, the returning player's first soldier put in Tirn's first
  // slot of the story party and a second soldier nobody holds (their
  // inventory indexes), then the map menu's soldier button tapped:
  // SOLDIER_MANAGE once settled, null when any step fails.
  ns_popup::popup* open_with_one_of_two_held(int32_t& out_held, int32_t& out_free) {
    auto& soldiers = ns_unit::soldier::soldier_info_mgr_my::instance();
    if (!to_the_map() || soldiers.index_list().empty()) return nullptr;
    out_held = soldiers.index_list().front();
    out_free = soldiers.add_item(ns_unit::soldier::soldier_enum::INFANTRY, -1, 0, false, true, false);
    if (out_free < 0) return nullptr;
    ns_soldier_equip::soldier_equip_info_mgr_my::instance().load_from_server(
        ns_scene::scene_enum::GAME, TIRN, 0, out_held, ns_soldier_equip::soldier_equip_enum::pos_type::RIGHT_TOP);
    return tap_map_menu("btn_soldier") ? settled(index::SOLDIER_MANAGE) : nullptr;
  }
  static const grid::item* cell_of(const engine::game_object& in_grid, int32_t in_inventory_index) {
    for (const engine::game_object* obj : in_grid.children())
      if (const auto* cell = obj->get_component<grid::item>();
          cell && obj->active_in_hierarchy() && cell->inventory_index() == in_inventory_index)
        return cell;
    return nullptr;
  }
  static const engine::graphic* graphic_at(const engine::game_object& in_obj, const char* in_path) {
    const engine::game_object* obj = in_obj.find_child(in_path);
    return obj ? obj->get_component<engine::graphic>() : nullptr;
  }
  // The same, then the popup's tab of that name tapped.
  ns_popup::popup* open_on_tab(const char* in_tab, int32_t& out_held) {
    int32_t free = -1;
    ns_popup::popup* popup = open_with_one_of_two_held(out_held, free);
    if (!popup || !tap(index::SOLDIER_MANAGE, in_tab)) return nullptr;
    settle(10);
    return popup;
  }
  // What the frame drew of the object and its descendants.
  static std::vector<const drawn*> drawn_under(const frame_record& in_frame, const engine::game_object& in_obj) {
    std::vector<const drawn*> out;
    for (const drawn& d : in_frame.items)
      if (d.source != nullptr && is_under(d.source->owner(), &in_obj)) out.push_back(&d);
    return out;
  }
};

// A shop card's figure stands in its box by its feet, inside its card under
// the card's name, not hung from the box's corner.
TEST_F(soldier_manage_drawn, a_shop_card_shows_its_soldier_s_figure_in_its_box) {
  int32_t held = -1;
  ns_popup::popup* popup = open_on_tab("item_shop_normal", held);
  ASSERT_NE(popup, nullptr);
  const auto cards = popup->owner()->find_child("contents/shop_normal")->get_components_in_children<shop::item>();
  ASSERT_FALSE(cards.empty());
  const engine::game_object& card = *cards.front()->owner();
  const frame_record& frame = painted("soldier_shop_card");
  std::vector<const drawn*> figures;
  for (const drawn* d : drawn_under(frame, card))
    if (d->what == drawn::kind::figure) figures.push_back(d);
  ASSERT_EQ(figures.size(), 1u) << "the card draws its soldier's figure";
  EXPECT_TRUE(within(figures[0]->box, box_of(*card.find_child("unit_obj_transform"))))
      << "the figure at " << box_text(figures[0]->box) << " leaves its box " << box_text(box_of(*card.find_child("unit_obj_transform")));
  EXPECT_TRUE(within(figures[0]->box, box_of(card))) << "the figure leaves its card";
  const std::vector<const drawn*> name = frame.of(graphic_at(card, "txt_name"));
  ASSERT_EQ(name.size(), 1u);
  EXPECT_FALSE(overlap(name[0]->box, figures[0]->box)) << "the figure stands over the card's name";
}

// The level-up part's stat row shows each of the five stats whole, inside
// the row's view (none cut at its edge).
TEST_F(soldier_manage_drawn, the_level_up_row_shows_every_stat_whole) {
  int32_t held = -1;
  ns_popup::popup* popup = open_on_tab("item_manage", held);
  ASSERT_NE(popup, nullptr);
  const grid::item* cell = cell_of(*popup->owner()->find_child("contents/manage/inventory/list"), held);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(tap(*cell->owner()));
  settle(10);
  const auto parts = popup->owner()->get_components_in_children<ns_soldier_ui::manage::manage::detail::level_up::level_up>();
  ASSERT_EQ(parts.size(), 1u) << "the detail shows its level-up part";
  const engine::game_object* part = parts.front()->owner();
  const engine::game_object* row = part->find_child("list");
  const frame_record& frame = painted("soldier_level_up_row");
  const SDL_FRect view = box_of(*row);
  const auto stats = row->get_components_in_children<ns_hero_ui::manage::hero_ability::level_up::item>();
  ASSERT_EQ(stats.size(), 5u);
  for (const auto* stat : stats) {
    const std::vector<const drawn*> shown = drawn_under(frame, *stat->owner());
    ASSERT_FALSE(shown.empty()) << test_support::path_of(stat->owner()) << " is not drawn";
    for (const drawn* d : shown)
      EXPECT_TRUE(within(d->box, view)) << "\"" << d->content << "\" at " << box_text(d->box) << " is cut at the row's edge "
                                        << box_text(view);
  }
}

// The party manage's soldier tab with Tirn's soldier placed in a top
// cell: the figure stands in its slot, clear of the tab row, and the
// soldier's panel reads its name, its info and each stat's name and value,
// each in its own place.
TEST_F(soldier_manage_drawn, a_placed_soldier_stands_in_its_party_slot_and_its_panel_reads_each_line_apart) {
  auto& soldiers = ns_unit::soldier::soldier_info_mgr_my::instance();
  ASSERT_TRUE(to_the_map());
  ASSERT_FALSE(soldiers.index_list().empty());
  const int32_t held = soldiers.index_list().front();
  ns_soldier_equip::soldier_equip_info_mgr_my::instance().load_from_server(
      ns_scene::scene_enum::GAME, TIRN, 0, held, ns_soldier_equip::soldier_equip_enum::pos_type::CENTER_TOP);
  ASSERT_TRUE(tap_until("btn_party", [] { return ns_popup::popup_mgr::instance().is_show(index::PARTY_MANAGE); }, 120));
  ns_popup::popup* popup = settled(index::PARTY_MANAGE);
  ASSERT_NE(popup, nullptr);
  const SDL_FRect tabs = box_of(*popup->owner()->find_child("contents/tab"));
  // The soldier tab stands Tirn's soldier in Tirn's slot.
  ASSERT_TRUE(tap(index::PARTY_MANAGE, "item_soldier"));
  settle(10);
  {
    const frame_record& frame = painted("party_manage_placed_soldier");
    const engine::game_object* grid = popup->owner()->find_child("contents/soldier/overview_list");
    ASSERT_NE(grid, nullptr);
    int figures = 0;
    for (const engine::game_object* slot : grid->children()) {
      if (!slot->active_in_hierarchy() || !slot->find_child("soldier_area")) continue;
      for (const drawn* d : drawn_under(frame, *slot->find_child("soldier_area"))) {
        if (d->what != drawn::kind::figure) continue;
        ++figures;
        EXPECT_TRUE(within(d->box, box_of(*slot))) << "the figure at " << box_text(d->box) << " leaves its slot " << box_text(box_of(*slot));
        EXPECT_GE(d->box.y, tabs.y + tabs.h) << "the figure reaches into the tab row";
      }
    }
    EXPECT_EQ(figures, 1) << "Tirn's soldier is drawn once";
  }

  // The soldier's own cell, tapped in its selected slot, shows it in the panel.
  const engine::game_object* cell = nullptr;
  for (const auto* spot : popup->owner()->find_child("contents/soldier")->get_components_in_children<ns_party::part_soldier::obj_soldier>())
    if (spot->inventory_index() == held) cell = spot->owner();
  ASSERT_NE(cell, nullptr);
  engine::game_object* slot = cell->parent()->parent();
  if (slot->find_child("btn_select")->active_self()) {
    ASSERT_TRUE(tap("btn_select", slot));
    settle(5);
  }
  ASSERT_TRUE(tap("btn", cell));
  settle(10);
  const engine::game_object* contents = popup->owner()->find_child("contents/soldier/control/contents");
  ASSERT_TRUE(contents->active_self());
  const frame_record& frame = painted("party_manage_soldier_panel");
  std::vector<const drawn*> lines;
  for (const char* path : {"txt_name", "txt_info"}) {
    const std::vector<const drawn*> runs = frame.of(graphic_at(*contents, path));
    ASSERT_FALSE(runs.empty()) << path << " is not drawn";
    lines.insert(lines.end(), runs.begin(), runs.end());
  }
  for (const engine::game_object* stat : contents->find_child("stat")->children())
    for (const char* part : {"txt_name", "txt_value"}) {
      const std::vector<const drawn*> runs = frame.of(graphic_at(*stat, part));
      ASSERT_EQ(runs.size(), 1u) << stat->name() << "/" << part << " is not drawn as one run";
      lines.push_back(runs[0]);
    }
  const SDL_FRect panel = box_of(*contents);
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_TRUE(within(lines[i]->box, panel)) << "\"" << lines[i]->content << "\" leaves the panel";
    for (size_t j = i + 1; j < lines.size(); ++j)
      EXPECT_FALSE(overlap(lines[i]->box, lines[j]->box) && lines[i]->source != lines[j]->source)
          << "\"" << lines[i]->content << "\" lies on \"" << lines[j]->content << "\"";
  }
}

TEST_F(soldier_manage_drawn, the_grids_choice_is_an_outline_on_dark_cells_and_a_held_soldier_shows_its_hero) {
  int32_t held = -1, free = -1;
  ns_popup::popup* popup = open_with_one_of_two_held(held, free);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(tap(index::SOLDIER_MANAGE, "item_manage"));
  settle(10);
  const engine::game_object* list = popup->owner()->find_child("contents/manage/inventory/list");
  ASSERT_NE(list, nullptr);
  const grid::item* free_cell = cell_of(*list, free);
  ASSERT_NE(free_cell, nullptr);
  ASSERT_TRUE(tap(*free_cell->owner()));
  settle(5);
  const frame_record& frame = painted("soldier_manage_grid");

  // Nothing in the grid is a white block: the cells are dark, an empty one shows nothing on its face.
  const SDL_FRect area = box_of(*list);
  for (const drawn* d : frame.inside(area))
    EXPECT_FALSE(d->what == drawn::kind::patch && d->color.r > 200 && d->color.g > 200 && d->color.b > 200)
        << test_support::path_of(d->source ? d->source->owner() : nullptr) << " is a white block";
  // One cell draws its selection frame, as an outline round the tapped cell.
  std::vector<const drawn*> frames;
  for (const engine::game_object* obj : list->children())
    if (obj->active_in_hierarchy())
      for (const drawn* d : frame.of(graphic_at(*obj, "img_select"))) frames.push_back(d);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0]->what, drawn::kind::outline);
  const SDL_FRect chosen = box_of(*free_cell->owner());
  EXPECT_TRUE(within(frames[0]->box, chosen) && within(chosen, frames[0]->box)) << "the outline frames the tapped cell";

  // Each soldier's cell reads its level; only the held one carries its hero's picture, inside the cell.
  const grid::item* held_cell = cell_of(*list, held);
  ASSERT_NE(held_cell, nullptr);
  for (const grid::item* cell : {held_cell, free_cell}) {
    const SDL_FRect box = box_of(*cell->owner());
    const auto* lv = static_cast<const engine::text*>(graphic_at(*cell->owner(), "pic/txt_lv"));
    ASSERT_NE(lv, nullptr);
    const std::vector<const drawn*> level = frame.of(lv);
    ASSERT_EQ(level.size(), 1u);
    EXPECT_TRUE(within(level[0]->box, box));
    const std::vector<const drawn*> hero = frame.of(graphic_at(*cell->owner(), "pic/img_pic_hero"));
    if (cell == free_cell) {
      EXPECT_TRUE(hero.empty()) << "a free soldier shows no hero";
      continue;
    }
    ASSERT_EQ(hero.size(), 1u) << "the held soldier shows the hero holding it";
    EXPECT_TRUE(within(hero[0]->box, box));
    EXPECT_NE(hero[0]->what, drawn::kind::patch);
  }
}

TEST_F(soldier_manage_drawn, a_filled_slot_reads_its_soldier_and_the_tap_hint_then_its_buttons_once_tapped) {
  int32_t held = -1, free = -1;
  ns_popup::popup* popup = open_with_one_of_two_held(held, free);
  ASSERT_NE(popup, nullptr);
  const engine::game_object* slot = popup->owner()->find_child("contents/party/slots/item0");
  ASSERT_NE(slot, nullptr);
  const SDL_FRect box = box_of(*slot);
  const auto* name = static_cast<const engine::text*>(graphic_at(*slot, "txt_name"));
  const auto* help = static_cast<const engine::text*>(graphic_at(*slot, "txt_help"));
  const std::string soldier_name = ns_unit::soldier::soldier_mgr::instance().str_name(
      static_cast<int32_t>(ns_unit::soldier::soldier_info_mgr_my::instance().get_item(held)->soldier_index()));
  const std::string hint = ns_hero_ui::str_key("SOLDIER_SLOT_HELP", {util_lang::instance().str_click()});
  {
    const frame_record& frame = painted("soldier_slot");
    ASSERT_TRUE(drawn_readable(frame, *name));
    EXPECT_NE(frame.of(name)[0]->content.find(soldier_name), std::string::npos) << frame.of(name)[0]->content;
    EXPECT_TRUE(within(frame.of(name)[0]->box, box));
    std::string read;
    for (const drawn* run : frame.of(help)) {
      read += run->content;
      EXPECT_TRUE(within(run->box, box)) << run->content;
    }
    EXPECT_EQ(read, hint);
    EXPECT_TRUE(no_markup(frame));
  }
  ASSERT_TRUE(tap(*slot));
  settle(5);
  const frame_record& frame = painted();
  EXPECT_TRUE(frame.of(help).empty()) << "the hint gives way to the buttons";
  for (const char* button : {"btn_unequip/txt", "btn_pos_set/txt"}) {
    const auto* caption = static_cast<const engine::text*>(graphic_at(*slot, button));
    ASSERT_NE(caption, nullptr) << button;
    ASSERT_TRUE(drawn_readable(frame, *caption)) << button;
    EXPECT_TRUE(within(frame.of(caption)[0]->box, box)) << button;
  }
}

TEST_F(soldier_manage_drawn, the_slots_replace_popup_draws_its_tabs_and_close_button_on_its_panel) {
  int32_t held = -1, free = -1;
  ns_popup::popup* popup = open_with_one_of_two_held(held, free);
  ASSERT_NE(popup, nullptr);
  engine::game_object* slot = popup->owner()->find_child("contents/party/slots/item0");
  ASSERT_NE(slot, nullptr);
  ASSERT_TRUE(tap(*slot));
  settle(5);
  ASSERT_TRUE(tap_until(*slot->find_child("btn_unequip"),
                        [] { return ns_popup::popup_mgr::instance().is_show(index::SOLDIER_REPLACE); }, 120));
  ns_popup::popup* replace = settled(index::SOLDIER_REPLACE);
  ASSERT_NE(replace, nullptr);
  const frame_record& frame = painted("soldier_replace");
  const std::vector<const drawn*> panel = frame.of(graphic_at(*replace->owner(), ns_popup::PANEL_NAME));
  ASSERT_EQ(panel.size(), 1u);
  for (const char* path : {"contents/tab/item_replace", "btn_close"}) {
    const engine::game_object* control = replace->owner()->find_child(path);
    ASSERT_NE(control, nullptr) << path;
    bool drew = false;
    for (const drawn& d : frame.items) {
      const engine::game_object* from = d.source ? d.source->owner() : nullptr;
      for (; from && from != control; from = from->parent()) {}
      if (!from) continue;
      drew = true;
      EXPECT_TRUE(within(d.box, panel[0]->box)) << path << " draws off the panel at " << d.box.x << "," << d.box.y;
    }
    EXPECT_TRUE(drew) << path;
  }
}

}  // namespace
}  // namespace window_test
