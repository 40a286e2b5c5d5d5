/*
 * Fills the panel of one selected soldier and runs its three buttons. set_info() traces the
 * soldier to its hero and slot in the scene and stores those indices; the button handlers then
 * work from the stored values, not from the widgets. reset() clears both the indices and the view,
 * so the two stay in step.
 */
#include "parties/soldier_tab_control.h"

#include <string>

#include "heroes/soldier_data.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr.h"
#include "parties/party_mgr.h"
#include "parties/party_set_widgets.h"
#include "parties/party_tab_grid.h"
#include "parties/soldier_tab_grid.h"
#include "units/unit_stat.h"

namespace ns_party::part_soldier {

namespace {

namespace ps = map::stage_select::party_set;
using ns_unit::soldier::soldier_mgr;

// Indexed by row: the widget "stat0" shows ATTACK and "stat4" shows HP, so a change of order here
// moves the values on screen.
constexpr ns_unit::stat_enum::index STATS[obj_stat::STAT_COUNT] = {
    ns_unit::stat_enum::ATTACK, ns_unit::stat_enum::DEFENSE, ns_unit::stat_enum::SKILL_ATTACK,
    ns_unit::stat_enum::SKILL_DEFENSE, ns_unit::stat_enum::HP};

}  // namespace

void obj_stat::awake() {
  // A row is added per stat whatever the lookup finds, which keeps the positions in items_ matched
  // to STATS.
  for (int32_t row = 0; row < STAT_COUNT; ++row)
    items_.emplace_back(ps::find_ref<ns_stat::stat_item>(this, "stat" + std::to_string(row)));
}

ns_stat::stat_item* obj_stat::get_item(int32_t in_row) const {
  return in_row >= 0 && in_row < static_cast<int32_t>(items_.size()) ? items_[static_cast<size_t>(in_row)].get()
                                                                      : nullptr;
}

bool obj_stat::set_info(int32_t in_scene, ns_unit::soldier::soldier_info* in_soldier) {
  if (!in_soldier) return false;
  in_soldier->refresh_stat(false, in_scene);
  const ns_unit::unit_stat* stats = in_soldier->stat();
  // A row without a widget is skipped, and a soldier without computed stats shows 0 in the others.
  for (int32_t row = 0; row < STAT_COUNT; ++row)
    if (ns_stat::stat_item* item = get_item(row))
      item->set_info(STATS[row], stats ? stats->get_stat_value_for_viewing(STATS[row]) : 0.0f, true, true);
  return true;
}

void control::awake() {
  contents_ = ps::find_obj(this, "contents");
  pic_ = ps::find_ref<ns_pic::pic_soldier>(this, "contents/pic");
  txt_name_ = ps::find_ref<engine::text>(this, "contents/txt_name");
  txt_info_ = ps::find_ref<engine::text>(this, "contents/txt_info");
  stat_ = ps::find_ref<obj_stat>(this, "contents/stat");
  ps::bind_click<control>(this, "contents/btn_replace", &control::onReplaceClick);
  ps::bind_click<control>(this, "contents/btn_manage", &control::onManageClick);
  ps::bind_click<control>(this, "contents/btn_unequip", &control::onUnequipClick);
}

bool control::set_info(int32_t in_scene, int32_t in_inventory_index) {
  // Each lookup depends on the one before and passes a miss on: no soldier gives no row, then hero
  // -1, no set and slot -1. The single test of slot below therefore covers them all.
  const auto soldier =
      in_scene != -1 && in_inventory_index >= 0
          ? ns_unit::soldier::soldier_info_mgr_my::instance().get_item(in_inventory_index)
          : nullptr;
  const auto row = soldier ? soldier_mgr::instance().get_data(soldier->soldier_index()) : nullptr;
  const auto& slots = ns_soldier_equip::soldier_equip_info_mgr_my::instance();
  const int32_t hero = row ? slots.get_hero_index(in_scene, in_inventory_index) : -1;
  const auto* set = hero != -1 ? slots.get_equip_info(in_scene, hero, false) : nullptr;
  const int32_t slot = set ? set->get_slot_index(in_inventory_index) : -1;
  if (slot < 0) {
    reset();
    return false;
  }
  // Stored after the checks have passed, so the buttons never work on a half-resolved soldier.
  scene_index_ = in_scene;
  hero_index_ = hero;
  inventory_index_ = in_inventory_index;
  slot_index_ = slot;
  ps::set_shown(contents_.get(), true);
  if (ns_pic::pic_soldier* pic = pic_.get()) pic->set_info(in_inventory_index, ns_team::team_enum::MY_TEAM);
  const soldier_mgr& soldiers = soldier_mgr::instance();
  if (engine::text* txt = txt_name_.get()) txt->set_text(soldiers.str_name_with_lv(row.get(), soldier->lv()));
  if (engine::text* txt = txt_info_.get())
    txt->set_text(soldiers.str_type_detail(row.get(), true) + "\n" + soldiers.str_lv_info(soldier.get()));
  if (obj_stat* stat = stat_.get()) stat->set_info(in_scene, soldier.get());
  party_mgr::instance().dispatch_dark_visible(true);
  return true;
}

// Also the way out for a failed set_info(), so the dark-visible event with false is raised even if
// the panel was already empty.
void control::reset() {
  scene_index_ = hero_index_ = inventory_index_ = slot_index_ = -1;
  ps::set_shown(contents_.get(), false);
  party_mgr::instance().dispatch_dark_visible(false);
}

// Passes -1 for the position, as the slot is already known; the grid passes a real position when
// an empty cell is tapped.
void control::onReplaceClick() {
  ps::play_click();
  party_tab_grid::notice_if_refused(
      soldier_mgr::instance().show_replace(scene_index_, hero_index_, slot_index_, -1, REPLACE_TYPE_REPLACE));
}

void control::onManageClick() {
  ps::play_click();
  party_tab_grid::notice_if_refused(soldier_mgr::instance().show_overview_have(inventory_index_));
}

void control::onUnequipClick() {
  ps::play_click();
  // The -1 stands where a soldier's inventory index would go, so the slot is left empty.
  party_tab_grid::notice_if_refused(ns_soldier_equip::soldier_equip_info_mgr_my::instance().equip_set(
      scene_index_, hero_index_, slot_index_, -1, true, true, true));
}

}  // namespace ns_party::part_soldier
