/*
 * Shows what one more level would give a soldier and buys that level with gold. The part's refresh
 * takes an inventory index as first parameter, remembers it, and hands the same parameters to the
 * list and the index to the action block. The list computes the stats twice and adds a row per
 * previewed stat. A touch only forwards the remembered index to soldier_mgr, so refresh must have
 * run before a touch can mean anything.
 */
#include "hero_screens/soldier/soldier_level_up.h"

#include "abilities/ability_container.h"
#include "engine/game_object.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "hero_screens/screen_place.h"
#include "heroes/soldier_info.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr.h"
#include "heroes/soldier_stat.h"
#include "ui/popup_widgets.h"
#include "units/unit_stat.h"

namespace ns_hero_ui::manage::soldier::level_up {

// Returns false without rows when the parameters are empty, the index is negative or the soldier
// is gone.
bool list::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  if (!did_init()) Init();
  RecycleAll();
  const int32_t inventory = int_at(in_obj_list, 0);
  const auto info = inventory < 0 ? nullptr : ns_unit::soldier::soldier_info_mgr_my::instance().get_item(inventory);
  if (!info) return false;
  ns_unit::unit_stat current;
  ns_unit::unit_stat next;
  ns_ability::ability_container abilities;
  ns_unit::soldier::soldier_stat_request request;
  request.soldier_index = static_cast<int32_t>(info->soldier_index());
  request.stat_add = info->stat_add();
  request.ability_data = &abilities;
  request.transcedence = info->transcedence();
  request.scene = party_scene();
  request.team = ns_team::team_enum::MY_TEAM;
  // The global buff counts only for a soldier in the party of this scene.
  request.use_global_buff =
      ns_unit::soldier::soldier_mgr::instance().is_party(request.scene, ns_team::team_enum::MY_TEAM, inventory);
  request.inventory_index = inventory;
  request.stat = &current;
  request.lv = info->lv();
  ns_unit::soldier::util_stat::refresh_stat(request);
  // The same request runs again with only the target and level changed, so a soldier at 29
  // compares 29 with 30 and nothing else differs.
  request.stat = &next;
  request.lv = info->lv() + 1;
  ns_unit::soldier::util_stat::refresh_stat(request);
  for (auto index : hero_ability::level_up::PREVIEW_STATS)
    AddDataItem(std::make_shared<item_data>(index, current.get_stat_value_for_viewing(index),
                                            next.get_stat_value_for_viewing(index)));
  ViewUpdate(true);
  return true;
}

bool list::reset() {
  RecycleAll();
  ViewUpdate(true);
  return true;
}

void level_up::init() {
  list_ = ns_popup::find_widget<list>(owner(), "list", TAG);
  action_ = ns_popup::find_widget<action>(owner(), "action", TAG);
  if (action_) {
    action_->init();
    action_->event_touch.subscribe(this, &level_up::onActionTouch);
  }
}

bool level_up::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  inventory_index_ = int_at(in_obj_list, 0);
  // A negative index empties the list and hides the action block.
  if (inventory_index_ < 0) {
    if (list_ && list_->did_init()) list_->reset();
    if (action_) action_->owner()->set_active(false);
    return false;
  }
  if (list_) list_->refresh(in_obj_list);
  // The block shows only if it accepts the soldier.
  if (action_) action_->owner()->set_active(action_->set_info_soldier(inventory_index_));
  return true;
}

void level_up::onActionTouch() { ns_unit::soldier::soldier_mgr::instance().level_up_using_gold(inventory_index_); }

void build_level_up_children(engine::game_object& io_part) {
  node(io_part, "list", {560.0f, 120.0f})->add_component<list>()->templates = {
      std::string(hero_ability::level_up::list::ITEM_TEMPLATE)};
  hero_ability::level_up::build_level_up_action(io_part, action::CAP_LABEL_HELP);
  place_level_up_part(io_part);
}

void build_level_up_part(engine::game_object& io_part) {
  // The children come first because init finds them by name.
  build_level_up_children(io_part);
  io_part.add_component<level_up>();
}

}  // namespace ns_hero_ui::manage::soldier::level_up
