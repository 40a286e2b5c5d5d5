/*
 * Wires button clicks on the equipment side to the unit and equipment managers and lists the
 * orders the inventory can be sorted by. The stat toggle flips its own state on a click, redraws
 * its arrow and then tells the unit manager. Showing events from that manager overwrite the state,
 * so the arrow follows the panel even when something else opens or closes it.
 */
#include "hero_screens/equipment_widgets.h"

#include "engine/game_object.h"
#include "frame/sound_helper.h"
#include "items/equipment_mgr.h"
#include "units/unit_mgr.h"

namespace ns_hero_ui::manage {

void btn_stat::awake() {
  init();
  add_event();
}

void btn_stat::init() {
  if (!btn_) btn_ = owner()->get_component<engine::button>();
  if (btn_) btn_->add_on_click([this] { onClick(); });
  refresh_btn();
}

bool btn_stat::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(ns_unit::unit_mgr::instance().event_stat_showing, this, &btn_stat::onStatShowing);
  return true;
}

void btn_stat::onClick() {
  is_show_ = !is_show_;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  refresh_btn();
  ns_unit::unit_mgr::instance().dispatch_stat_show(unit_type_, is_show_);
}

void btn_stat::onStatShowing(bool in_is_show) {
  is_show_ = in_is_show;
  refresh_btn();
}

bool btn_stat::refresh_btn() {
  if (!btn_) return false;
  // Shown without flip gives -1, and so does hidden with flip; when both are true or both are
  // false the arrow keeps its normal direction, 1.
  const float x = is_show_ != is_flip_ ? -1.0f : 1.0f;
  btn_->owner()->set_local_scale({x, 1.0f, 1.0f});
  return true;
}

}  // namespace ns_hero_ui::manage

namespace ns_hero_ui::manage::equipment_ui::detail {

void obj_improper_type::awake() {
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
}

void obj_improper_type::onClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_equipment::equipment_mgr::instance().show_proper_type_help_popup();
}

}  // namespace ns_hero_ui::manage::equipment_ui::detail

namespace ns_hero_ui::manage::equipment_ui::inventory {

void sort_stand_in::init_sort_type_list() {
  create_sort_type_list();
  using s = ns_sort::sort_enum;
  // The list is created first and then filled in this order, GRADE first and STAT_HP last.
  for (s::type t : {s::GRADE, s::LV, s::STAT_ATK, s::STAT_DEF, s::STAT_SKILL_ATK, s::STAT_SKILL_DEF, s::STAT_HP})
    init_sort_type_list_internal(t);
}

}  // namespace ns_hero_ui::manage::equipment_ui::inventory
