/*
 * Shows the warehouse popup on one tab at a time and switches between its parts. init() wires the
 * close button and registers a tab and a part for each entry of TAB_ROWS. set_info() picks the
 * first tab from the popup's parameters, and later taps arrive through onClickTab(). Both ways end
 * in set_part(), so part_base_ is the one place that knows the current tab.
 */
#include "items/warehouse_manage.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "goods/reward_box_info_mgr.h"
#include "items/warehouse_tab_rows.h"

namespace ns_warehouse::manage {

void warehouse_manage::init() {
  if (auto* close = owner()->find_child("btn_close"))
    if (auto* btn = close->get_component<engine::button>()) btn->add_on_click([this] { onCloseClick(); });
  engine::game_object* contents = owner()->find_child("contents");
  engine::game_object* tabs = contents ? contents->find_child("tab") : nullptr;
  if (!tabs) return;
  for (const tab_row& row : TAB_ROWS) {
    const type t = row.tab_type;
    part_base_.add_tab(t, tabs, row.tab, [this, t] { onClickTab(t); }, lang_mgr::instance().get_text(row.label));
    part_base_.add_part(t, contents, row.part);
  }
}

bool warehouse_manage::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& util = util_mgr::instance();
  auto tab = static_cast<type>(util.convert_to_type<int32_t>(in_obj_list, 0, REWARD_BOX));
  const bool is_check_empty = util.convert_to_type<bool>(in_obj_list, 1, false);
  // Only a request for the box tab is ever redirected: [0, true] without a box opens OBJ_MAKE, [0,
  // false] stays on the empty box tab, and [5, true] opens SOUL_STONE.
  if (tab == REWARD_BOX && is_check_empty && ns_reward_box::reward_box_info_mgr::instance().count() < 1) tab = OBJ_MAKE;
  set_part(tab);
  return true;
}

void warehouse_manage::set_part(type in_type) {
  part_base_.set_type(in_type, false);
  part_base_.refresh_current_part(nullptr);
}

void warehouse_manage::onClickTab(type in_type) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

void warehouse_manage::dispose() {
  remove_event();
  part_base_.dispose();
  popup::dispose();
}

}  // namespace ns_warehouse::manage
