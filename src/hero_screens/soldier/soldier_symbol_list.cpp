/*
 * Switches the images of a slot row on and off by list position. Both set_info overloads first
 * hide the whole row through reset and then turn on single images through show_item, so nothing
 * from the hero shown before stays visible. set_symbol_items has to supply the images first.
 */
#include "hero_screens/soldier/soldier_symbol_list.h"

#include "engine/game_object.h"
#include "frame/util_mgr.h"
#include "heroes/soldier_equip_info.h"
#include "heroes/soldier_equip_info_mgr.h"

namespace ns_soldier_ui {

void soldier_symbol_list::awake() {
  util_mgr::instance().check_null(TAG, symbol_items_.empty() ? nullptr : this, "symbol_items");
}

void soldier_symbol_list::set_symbol_items(std::vector<engine::image*> in_items) {
  symbol_items_.assign(in_items.begin(), in_items.end());
}

bool soldier_symbol_list::reset() {
  if (symbol_items_.empty()) return false;
  for (const auto& image : symbol_items_)
    if (image) image->owner()->set_active(false);
  return true;
}

bool soldier_symbol_list::show_item(int32_t in_slot_index) {
  if (in_slot_index < 0 || in_slot_index >= static_cast<int32_t>(symbol_items_.size())) return false;
  engine::image* image = symbol_items_[static_cast<size_t>(in_slot_index)].get();
  if (!image) return false;
  image->owner()->set_active(true);
  return true;
}

bool soldier_symbol_list::set_info(int32_t in_scene_index, int32_t in_hero_index, int32_t in_team) {
  reset();
  if (in_hero_index == -1) return false;
  const auto* record =
      ns_soldier_equip::soldier_equip_info_mgr::get_info_mgr(in_team).get_equip_info(in_scene_index, in_hero_index, false);
  if (!record) return false;
  bool shown = false;
  for (const int32_t slot : record->index_list()) {
    if (slot < 0) continue;
    const auto* item = record->get_item(slot);
    // show_item stands left of || so that it runs for each filled slot; with shown in front, the
    // short circuit would stop after the first image.
    if (item && item->inventory_index() >= 0) shown = show_item(slot) || shown;
  }
  return shown;
}

bool soldier_symbol_list::set_info(const std::vector<ns_soldier_equip::soldier_equip_data>& in_list) {
  reset();
  for (const auto& entry : in_list) show_item(entry.slot());
  // Reports the list, not the images: a single entry with slot 7 in a row of three shows nothing
  // and still returns true.
  return !in_list.empty();
}

}  // namespace ns_soldier_ui
