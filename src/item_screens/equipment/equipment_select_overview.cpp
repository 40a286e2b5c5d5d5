/*
 * Shows the last clicked item of the grid in a small side panel. The panel starts empty, fills
 * when event_select brings an inventory index that the player holds, and keeps a shared pointer to
 * that item until the next one or a reset. Taps on the picture and the help button both end in
 * onPicClick, which opens the overview that suits the kept item.
 */
#include "item_screens/equipment/equipment_select_overview.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/util_mgr.h"
#include "item_screens/equipment/equipment_screen_texts.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "ui/pic_items.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_equipment::select {

// Ends with a reset, so the panel starts without a picture, a name or a visible help button.
void equipment_select_overview::awake() {
  const util_mgr& util = util_mgr::instance();
  engine::game_object* pic = owner()->find_child("pic");
  pic_ = pic ? pic->get_component<ns_pic::pic_equipment>() : nullptr;
  engine::game_object* name = owner()->find_child("txt_name");
  txt_name_ = name ? name->get_component<engine::text>() : nullptr;
  btn_help_ = owner()->find_child("btn_help");
  util.check_null(TAG, pic_.get(), "pic");
  util.check_null(TAG, txt_name_.get(), "txt_name");
  util.check_null(TAG, btn_help_.get(), "btn_help");
  add_event();
  reset();
}

// Subscribes only when the base accepts the call; without it, clicks in the grid would not reach
// this panel.
bool equipment_select_overview::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(equipment_mgr::instance().event_select, this, &equipment_select_overview::onSelect);
  return true;
}

// Dropping the item also disarms the picture, which stays clickable: onPicClick returns at once
// when no item is kept.
void equipment_select_overview::reset() {
  equipment_info_.reset();
  if (pic_) pic_->reset();
  if (txt_name_) txt_name_->set_text("");
  if (btn_help_) btn_help_->set_active(false);
}

// The event does not say whether the click selected or deselected the item, so the panel shows it
// either way.
void equipment_select_overview::onSelect(int32_t, int32_t in_inventory_index) { show(in_inventory_index); }

bool equipment_select_overview::show(int32_t in_inventory_index) {
  // Looked up before anything is touched, so an unknown index returns false and leaves the former
  // item on show.
  auto info = equipment_info_mgr_my::instance().get_info_using_inventory_index(in_inventory_index);
  if (!info) return false;
  equipment_info_ = std::move(info);
  if (pic_) pic_->set_info(in_inventory_index, ns_team::team_enum::MY_TEAM, -1);
  const std::string name = equipment_mgr::instance().str_name_with_reinforcement_lv(
      equipment_info_->name(), equipment_info_->reinforcement_lv(), false);
  if (txt_name_)
    txt_name_->set_text(screen_text::name_grade_line(name, static_cast<int32_t>(equipment_info_->grade()), "\n"));
  if (btn_help_) btn_help_->set_active(true);
  return true;
}

// Reads the kept item at click time, so the handlers need no rebinding when the panel changes
// items.
void equipment_select_overview::onPicClick() {
  const equipment_info* item = equipment_info_.get();
  if (!item) return;
  equipment_mgr& mgr = equipment_mgr::instance();
  if (item->is_hidden())
    mgr.show_overview_hidden(item->base_index(), item->inventory_index());
  else
    mgr.show_overview_have(item->inventory_index(), ns_team::team_enum::MY_TEAM, false);
}

engine::game_object* build_select_overview(engine::game_object& in_parent) {
  using namespace ns_ui::at;
  engine::game_object* root = ns_ui::add_part(in_parent, "overview");
  // The touched item's picture at the top, its name under it, the help button at the bottom.
  engine::game_object* pic = ns_ui::add_pinned(*root, "pic", TOP, {0.0f, 0.0f}, {90.0f, 90.0f});
  ns_pic::build_pic_equipment(*pic);
  engine::game_object* name = ns_popup::build_text(*root, "txt_name");
  // In a panel 220 high, -140 leaves the name a band 80 high across the middle, at full width.
  ns_ui::stretch_over_parent(*name)->set_size_delta({0.0f, -140.0f});
  ns_ui::make_decoration(*name);
  ns_ui::pin_in_parent(*ns_popup::build_button(*root, "btn_help"), BOTTOM, {0.0f, 0.0f}, {120.0f, 36.0f});
  auto* panel = root->add_component<equipment_select_overview>();
  const engine::ref<equipment_select_overview> self(panel);
  for (engine::game_object* obj : {pic, root->find_child("btn_help")}) {
    auto* btn = obj->get_component<engine::button>();
    // A node that already carries a button keeps it; only one without gets a new one.
    if (!btn) btn = obj->add_component<engine::button>();
    btn->add_on_click([self] {
      if (self) self->onPicClick();
    });
  }
  return root;
}

}  // namespace ns_equipment::select
