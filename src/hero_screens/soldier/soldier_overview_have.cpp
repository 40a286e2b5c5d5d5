/*
 * Shows one owned soldier in a popup by handing its inventory index to the detail panel, and opens
 * a stat panel on request. The builder lays out the children and adds the component, init finds
 * them by name, and set_info picks the soldier. From then on events from the soldier, unit and
 * tutorial managers drive it; the soldier handlers and the tutorial handler do nothing while the
 * popup is inactive.
 */
#include "hero_screens/soldier/soldier_overview_have.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/util_mgr.h"
#include "hero_screens/equipment_widgets.h"
#include "hero_screens/hero_manage/manage_stat.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "hero_screens/soldier/soldier_detail.h"
#include "heroes/soldier_mgr.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/tutorial_mgr.h"
#include "ui/ui_place.h"
#include "frame/battle_enums.h"
#include "units/unit_mgr.h"

namespace ns_soldier_ui::overview_have {

namespace {
using ns_tutorial::tutorial_enum;

// Called both when a soldier is shown and when the popup is closed, so one visit can move the
// purchase tutorial on by two steps; while another tutorial plays, nothing happens.
void advance_soldier_buy() { ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tutorial_enum::SOLDIER_BUY}); }
}  // namespace

void soldier_overview_have::init() {
  detail_ = ns_popup::find_widget<manage::manage::detail::detail>(owner(), "detail", TAG);
  stat_ = ns_popup::find_widget<ns_hero_ui::manage::stat::stat>(owner(), "stat", TAG);
  btn_close_ = owner()->find_child("btn_close");
  util_mgr::instance().check_null(TAG, btn_close_.get(), "btn_close");
  if (auto* btn = btn_close_ ? btn_close_->get_component<engine::button>() : nullptr)
    btn->add_on_click([this] { onCloseClick(); });
  // The panel starts hidden and is shown only by onStatShow.
  if (stat_) util_mgr::instance().set_visible_obj(stat_->owner(), false);
}

bool soldier_overview_have::set_info(const obj_list& in_obj_list) {
  // Both checks come before anything is stored, so a refused list leaves the previous soldier and
  // the tutorial step untouched.
  if (!in_obj_list || in_obj_list->empty()) return false;
  const int32_t inventory = ns_hero_ui::int_at(in_obj_list, 0, 0);
  if (inventory < 0) return false;
  inventory_index_ = inventory;
  if (detail_) detail_->set_info(inventory);
  advance_soldier_buy();
  return true;
}

bool soldier_overview_have::add_event() {
  if (!popup::add_event()) return false;
  ns_unit::soldier::soldier_mgr& soldiers = ns_unit::soldier::soldier_mgr::instance();
  listen(soldiers.event_refresh_item, this, &soldier_overview_have::onSoldierRefreshItem);
  listen(soldiers.event_select, this, &soldier_overview_have::onSoldierSelect);
  listen(ns_unit::unit_mgr::instance().event_stat_show, this, &soldier_overview_have::onStatShow);
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &soldier_overview_have::onTutoStateChange);
  return true;
}

void soldier_overview_have::onCloseClick() {
  // Tested first, so a click it turns down neither moves the tutorial nor closes the popup.
  if (did_click()) return;
  advance_soldier_buy();
  popup::onCloseClick();
}

// The index of whichever soldier changed is passed on without comparing it here; the detail panel
// does the check.
void soldier_overview_have::onSoldierRefreshItem(int32_t in_inventory_index) {
  if (is_active_and_enabled() && detail_) detail_->refresh_after_check(in_inventory_index);
}

// A selection of another soldier is ignored, so choices made on other screens never swap the one
// this popup was opened for.
void soldier_overview_have::onSoldierSelect(int32_t in_inventory_index) {
  if (is_active_and_enabled() && detail_ && in_inventory_index == inventory_index_) detail_->set_info(in_inventory_index);
}

void soldier_overview_have::onStatShow(int32_t in_unit_type, bool in_is_show) {
  if (in_unit_type != ns_unit::unit_enum::SOLDIER || !stat_) return;
  if (!in_is_show) {
    stat_->hide();
    return;
  }
  // The panel is shown only if it accepts the soldier, so it does not open without data.
  if (detail_ && stat_->set_info_soldier(ns_hero_ui::party_scene(), detail_->inventory_index())) stat_->show();
}

void soldier_overview_have::onTutoStateChange(tutorial_enum::state::value in_state, const std::any&) {
  if (in_state != tutorial_enum::state::FIND_PICK_RESULT_CLOSE_BTN || !is_active_and_enabled()) return;
  auto& tutorial = ns_tutorial::tutorial_mgr::instance();
  // Without the button, or when the step is not taken, the tutorial is ended rather than left
  // waiting for a close button it cannot point at.
  if (!btn_close_ || !tutorial.next_step_using_obj(btn_close_.get(), 10.0f)) tutorial.end(false);
}

void build_soldier_overview_have(engine::game_object& in_root) {
  constexpr engine::vec2 DETAIL_SIZE{1100.0f, 520.0f};
  constexpr engine::vec2 MARGIN{20.0f, 20.0f};
  // The detail size plus a margin on both sides: 1100 + 40 by 520 + 40, so 1140 by 560.
  constexpr engine::vec2 PANEL{DETAIL_SIZE.x + 2.0f * MARGIN.x, DETAIL_SIZE.y + 2.0f * MARGIN.y};
  constexpr engine::vec2 BUTTON{60.0f, 44.0f};
  ns_popup::build_popup_root(in_root);
  // The panel under the whole detail, so its column and parts stand on it.
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), ns_ui::at::MIDDLE, {0.0f, -20.0f}, PANEL);
  engine::game_object* detail = ns_ui::add_pinned(in_root, "detail", ns_ui::at::MIDDLE, {0.0f, -20.0f}, DETAIL_SIZE);
  manage::manage::detail::build_detail(*detail);
  engine::game_object* stat =
      ns_ui::add_pinned(in_root, "stat", ns_ui::at::TOP_LEFT, {130.0f, -120.0f}, {360.0f, 560.0f});
  ns_hero_ui::manage::stat::build_stat_panel(*stat);
  // Close and the stats toggle in the panel's top right corner, right of the detail's tabs.
  const engine::vec2 corner{PANEL.x / 2.0f - 8.0f - BUTTON.x / 2.0f, -20.0f + PANEL.y / 2.0f - 8.0f - BUTTON.y / 2.0f};
  engine::game_object* close = ns_popup::build_button(in_root, "btn_close");
  ns_ui::pin_in_parent(*close, ns_ui::at::MIDDLE, corner, BUTTON);
  engine::game_object* toggle = ns_popup::build_button(in_root, "btn_stat");
  ns_ui::pin_in_parent(*toggle, ns_ui::at::MIDDLE, {corner.x - BUTTON.x - 8.0f, corner.y}, BUTTON);
  // onStatShow drops events of other unit types, so the toggle must be set to soldiers to open
  // this panel.
  toggle->add_component<ns_hero_ui::manage::btn_stat>()->set_unit_type(ns_unit::unit_enum::SOLDIER);
  // Added last, once the children that init looks up by name are in place.
  in_root.add_component<soldier_overview_have>();
}

}  // namespace ns_soldier_ui::overview_have
