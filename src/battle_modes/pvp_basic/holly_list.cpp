/*
 * Passes one show or fade call on to each decoration in the list, skipping references that are
 * empty.
 */
#include "battle_modes/pvp_basic/holly_list.h"

#include "frame/log_mgr.h"

namespace ns_scene_pvp_basic {

void holly_list::init() {
  if (items_.empty()) log_mgr::instance().log_error(TAG, "items");
}

// True means the list had entries, even if every reference in it was empty.
bool holly_list::show() {
  if (items_.empty()) return false;
  for (const auto& item : items_)
    if (ns_deco::deco_obj_spine* each = item.get()) each->show();
  return true;
}

bool holly_list::hide() {
  if (items_.empty()) return false;
  for (const auto& item : items_)
    if (ns_deco::deco_obj_spine* each = item.get()) each->hide_tween();
  return true;
}

}  // namespace ns_scene_pvp_basic
