/*
 * Runs the soldier tab: it keeps the scene, the hero and the selected soldier's inventory index,
 * and feeds that index to whichever sub-part is open. refresh sets the scene and hero; after that,
 * soldier manager events drive the updates, and the handlers ignore them while the component is
 * inactive. Slot redraws are not done here but requested through the equip manager's refresh
 * dispatch. The builder at the end creates the child objects that init later finds by name.
 */
#include "hero_screens/soldier/soldier_tab.h"

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_place.h"
#include "hero_screens/soldier/detail_job_change.h"
#include "hero_screens/soldier/soldier_level_up.h"
#include "hero_screens/soldier/soldier_slots.h"
#include "heroes/soldier_data.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_equip_mgr.h"
#include "heroes/soldier_info.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr.h"
#include "ui/popup_templates.h"
#include "ui/tab_abstract.h"
#include "ui/ui_place.h"

namespace ns_hero_ui::manage::soldier {

namespace {

using ns_unit::soldier::soldier_mgr;

struct tab_row {
  soldier::type kind;
  const char* tab;
  const char* text_key;
  const char* part;
};

// Shared by init and build_soldier_tab: the builder names the tab and part objects from these
// strings and init looks them up by the same ones, so a row added here reaches both, but the
// builder's choice of part content must be extended too.
constexpr tab_row TABS[] = {
    {soldier::LEVEL_UP, "item_level_up", "LEVELUP", "level_up"},
    {soldier::JOB_CHANGE, "item_job_change", "JOB_CHANGE", "job_change"},
};

}  // namespace

void soldier::init() {
  engine::game_object* btm = owner()->find_child("btm");
  engine::game_object* tabs = btm ? btm->find_child("tab") : nullptr;
  const lang_mgr& lang = lang_mgr::instance();
  for (const tab_row& row : TABS) {
    const type kind = row.kind;
    part_base_.add_tab(kind, tabs, row.tab, [this, kind] { onClickTab(kind); }, lang.get_text(row.text_key));
    part_base_.add_part(kind, btm, row.part);
  }
}

bool soldier::add_event() {
  if (!part_abstract::add_event()) return false;
  soldier_mgr& soldiers = soldier_mgr::instance();
  listen(soldiers.event_select, this, &soldier::onSoldierSelect);
  listen(soldiers.event_refresh_item, this, &soldier::onSoldierRefreshItem);
  listen(soldiers.event_refresh, this, &soldier::onSoldierRefresh);
  return true;
}

void soldier::dispose() {
  part_base_.dispose();
  part_abstract::dispose();
}

// Expects the scene index at position 0 and the hero index at position 1; a shorter list changes
// nothing. A selection survives a refresh for the same hero but falls back to -1 for another one,
// since the index was checked against the former hero's slots. Both indices must be stored before
// refresh_party, which reads them.
bool soldier::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  scene_index_ = int_at(in_obj_list, 0);
  const int32_t hero = int_at(in_obj_list, 1);
  if (hero != hero_index_) inventory_index_ = -1;
  hero_index_ = hero;
  refresh_party();
  check_enable_job_change();
  return set_part(LEVEL_UP);
}

bool soldier::set_part(type in_type) {
  part_base_.set_type(in_type, false);
  return refresh_current_part();
}

bool soldier::refresh_current_part() { return part_base_.refresh_current_part_using_params(inventory_index_); }

bool soldier::refresh_party() {
  return ns_soldier_equip::soldier_equip_mgr::instance().dispatch_equip_refresh(scene_index_, hero_index_);
}

// Without a selected soldier, its data row or the tab, this returns false and leaves the tab's
// visibility as it was. When the tab gets hidden while its part is open, the view moves to
// LEVEL_UP, so no part stays open without a visible tab.
bool soldier::check_enable_job_change() {
  const auto info =
      inventory_index_ < 0 ? nullptr : ns_unit::soldier::soldier_info_mgr_my::instance().get_item(inventory_index_);
  const auto row = info ? soldier_mgr::instance().get_data(static_cast<int32_t>(info->soldier_index())) : nullptr;
  if (!row || !part_base_.get_tab(JOB_CHANGE)) return false;
  const bool enable = has_job_change_soldier(row.get());
  part_base_.set_tab_visible(JOB_CHANGE, enable);
  if (!enable && part_base_.current_type() == JOB_CHANGE) set_part(LEVEL_UP);
  return true;
}

bool soldier::has_job_change_soldier(const ns_unit::soldier::soldier_data* in_row) const {
  return in_row && soldier_mgr::instance().has_job_change(in_row);
}

void soldier::onClickTab(type in_type) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

void soldier::onSoldierSelect(int32_t in_inventory_index) {
  if (!is_active_and_enabled()) return;
  const auto& slots = ns_soldier_equip::soldier_equip_info_mgr::get_info_mgr(ns_team::team_enum::MY_TEAM);
  const auto* entry = slots.get_equip_info(scene_index_, hero_index_, false);
  // Keeps the index only if the shown hero has that soldier equipped. With soldiers 4 and 9 in the
  // hero's slots, selecting 4 stores 4, while selecting 7 stores -1 and clears the selection.
  inventory_index_ = entry && in_inventory_index >= 0 && entry->is_equipped(in_inventory_index) ? in_inventory_index : -1;
  check_enable_job_change();
  refresh_current_part();
}

void soldier::onSoldierRefreshItem(int32_t in_inventory_index) {
  // A change to a soldier other than the selected one is dropped here, without a redraw of the
  // slots.
  if (!is_active_and_enabled() || in_inventory_index != inventory_index_) return;
  refresh_party();
  check_enable_job_change();
  refresh_current_part();
}

void soldier::onSoldierRefresh() {
  if (!is_active_and_enabled()) return;
  refresh_party();
  refresh_current_part();
}

// The slots across the top, the sub-tabs and their parts below.
void build_soldier_tab(engine::game_object& io_part) {
  using namespace ns_ui::at;
  constexpr float SLOTS_HEIGHT = 210.0f;
  constexpr engine::vec2 TAB_SIZE{150.0f, 36.0f};
  constexpr float GAP = 8.0f;
  const engine::vec2 size = TAB_PART_SIZE;
  party::build_party_list(*ns_ui::add_pinned(io_part, "party", TOP, {0.0f, 0.0f}, {size.x, SLOTS_HEIGHT}));
  // The slots and a gap take 218 of the height, and the tab row with its gap another 44, so each
  // part ends up 262 lower than the whole tab.
  const engine::vec2 btm_size{size.x, size.y - SLOTS_HEIGHT - GAP};
  engine::game_object* btm = ns_ui::add_pinned(io_part, "btm", BOTTOM, {0.0f, 0.0f}, btm_size);
  engine::game_object* tabs = ns_ui::add_pinned(*btm, "tab", TOP_LEFT, {0.0f, 0.0f}, {btm_size.x, TAB_SIZE.y});
  float x = 0.0f;
  for (const tab_row& row : TABS) {
    engine::game_object* tab = ns_popup::build_button(*tabs, row.tab);
    ns_ui::pin_in_parent(*tab, LEFT, {x, 0.0f}, TAB_SIZE);
    tab->add_component<tab_abstract>();
    // Tabs advance by 158, their width plus the gap: the first sits at 0, the second at 158.
    x += TAB_SIZE.x + GAP;
    engine::game_object* part =
        ns_ui::add_pinned(*btm, row.part, BOTTOM, {0.0f, 0.0f}, {btm_size.x, btm_size.y - TAB_SIZE.y - GAP});
    part->set_active(false);
    if (row.kind == soldier::LEVEL_UP)
      level_up::build_level_up_part(*part);
    else
      ns_soldier_ui::manage::manage::detail::job_change::build_job_change_part(*part);
    part->set_active(true);
  }
  // Added last, once the btm, tab and part objects that init searches for exist.
  io_part.add_component<soldier>();
}

int register_soldier_tab_templates() { return party::register_soldier_slot_template(); }

}  // namespace ns_hero_ui::manage::soldier
