/*
 * Wakes with one tab and one part, then keeps the scene and set of the latest deck editor refresh
 * and hands them to the part, until its destruction drops the subscription.
 */
#include "item_screens/card/card_inventory_panel.h"

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "items/card_equip_mgr.h"

namespace ns_card_ui {

// part_base_ must exist first, since the tab and part are added to it. set_type() comes last and
// gives the part its first refresh, normally with scene and set still at -1.
void inventory::awake() {
  part_base_ = std::make_unique<part_base<int32_t>>();
  init_tab();
  init_part();
  add_event();
  set_type(TYPE_ALL);
}

int inventory::init_tab() {
  engine::game_object* tabs = owner()->find_child("tab");
  if (!tabs || !part_base_) return 0;
  return part_base_->add_tab(TYPE_ALL, tabs, "item_all", [this] { onClickTab(TYPE_ALL); },
                             lang_mgr::instance().get_text("ALL"))
             ? 1
             : 0;
}

int inventory::init_part() { return part_base_ && part_base_->add_part(TYPE_ALL, owner(), "part_all") ? 1 : 0; }

int inventory::add_event() {
  // The flag keeps a second call from connecting again, so one event refreshes the part once.
  if (did_add_event_) return 0;
  did_add_event_ = true;
  refresh_subscription_ =
      ns_card_equip::card_equip_mgr::instance().event_inventory_refresh.connect(this, &inventory::onRefresh);
  return 1;
}

int inventory::remove_event() {
  if (!did_add_event_) return 0;
  did_add_event_ = false;
  refresh_subscription_.reset();
  return 1;
}

// Hidden or not, the part follows the editor's scene and set.
void inventory::onRefresh(int32_t in_scene, int32_t in_set) {
  scene_index_ = in_scene;
  set_index_ = in_set;
  refresh_current_type();
}

int inventory::set_type(int32_t in_type) {
  if (!part_base_) return 0;
  part_base_->set_type(in_type, false);
  return refresh_current_type();
}

int inventory::refresh_current_type() {
  return part_base_ && part_base_->refresh_current_part_using_params(scene_index_, set_index_) ? 1 : 0;
}

int inventory::clear_part_base() {
  if (!part_base_) return 0;
  part_base_->dispose();
  part_base_.reset();
  return 1;
}

void inventory::on_destroy() {
  // Unsubscribes first, so no refresh arrives while the part is being disposed.
  remove_event();
  clear_part_base();
}

}  // namespace ns_card_ui
