/*
 * Runs the equipment popup as three tabs, each paired with a part through one table. init()
 * registers the tabs and then the parts under the same type values, which is how a tab finds its
 * part. Opening, by way of set_info(), and clicking both end in set_part(), which switches the
 * type and then refreshes the part now shown with the current battle scene.
 */
#include "item_screens/equipment/equipment_manage.h"

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "frame/game_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "items/equipment_info_mgr.h"
#include "ui/popup_links.h"

namespace ns_equipment::manage {
namespace {

struct tab_row {
  equipment_manage::type tab_type;
  const char* tab;
  const char* label;
  const char* part;
};

// Registration order is the tab bar's order.
constexpr tab_row TAB_ROWS[] = {
    {equipment_manage::MANAGE, "item_manage", "EQUIPMENT_MANAGE", "manage"},
    {equipment_manage::MAKE, "item_make", "EQUIPMENT_MAKE", "make"},
    {equipment_manage::PICK, "item_pick", "EQUIPMENT_PICK", "pick"},
};

}  // namespace

void equipment_manage::init() {
  if (engine::game_object* close = owner()->find_child("btn_close"))
    if (auto* btn = close->get_component<engine::button>()) {
      // The handler tests this ref before the call, so a click does nothing once the ref no longer
      // holds the popup.
      const engine::ref<equipment_manage> self(this);
      btn->add_on_click([self] {
        if (self) self->onCloseClick();
      });
    }
  init_tab();
  init_part();
}

int equipment_manage::init_tab() {
  engine::game_object* contents = owner()->find_child("contents");
  engine::game_object* tabs = contents ? contents->find_child("tab") : nullptr;
  if (!tabs) return 0;
  for (const tab_row& row : TAB_ROWS) {
    // Copied so that each callback keeps its own type after the loop has moved on.
    const type t = row.tab_type;
    part_base_.add_tab(t, tabs, row.tab, [this, t] { onClickTab(t); }, lang_mgr::instance().get_text(row.label));
  }
  return 1;
}

int equipment_manage::init_part() {
  engine::game_object* contents = owner()->find_child("contents");
  if (!contents) return 0;
  for (const tab_row& row : TAB_ROWS) part_base_.add_part(row.tab_type, contents, row.part);
  return 1;
}

bool equipment_manage::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  int32_t asked = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, MANAGE);
  // An unknown value falls back to MANAGE, so the cast below only sees a listed type.
  if (asked != MANAGE && asked != PICK && asked != MAKE) asked = MANAGE;
  // Nothing to manage yet: the pick list is where equipment comes from.
  if (equipment_info_mgr_my::instance().total_size() < 1) asked = PICK;
  set_part(static_cast<type>(asked));
  return true;
}

void equipment_manage::onClickTab(type in_type) {
  ns_popup::links::play_click_sound();
  // Making is not open to players yet: the tab tells so and the shown tab stays.
  if (in_type == MAKE) {
    // Only the click is stopped: set_info() and set_part() still open MAKE.
    game_mgr::instance().show_coming_soon_popup(lang_mgr::instance().get_text("EQUIPMENT_MAKE"));
    return;
  }
  set_part(in_type);
}

int equipment_manage::set_part(type in_type) {
  // The type is switched first because the refresh acts on the current part.
  part_base_.set_type(in_type, false);
  return refresh_current_part();
}

int equipment_manage::refresh_current_part() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the part is refreshed as for GAME.
  const int32_t scene = scenes ? scenes->current_battle_scene_index_for_party() : ns_scene::scene_enum::GAME;
  return part_base_.refresh_current_part_using_params(scene) ? 1 : 0;
}

}  // namespace ns_equipment::manage
