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
#include "hero_screens/soldier/soldier_manage_tab.h"
#include "heroes/soldier_equip_info_mgr.h"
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
};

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
