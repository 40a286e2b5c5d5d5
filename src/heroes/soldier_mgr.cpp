/*
 * Single entry point for soldier features: table lookups, checks before an action, popups, and the
 * forwarding of level up, job change, transcedence and warnings to their helpers. Methods that
 * take an inventory index fetch the owned soldier first and pass it on, leaving the null case to
 * the called check. Party membership and global buffs go through functions set in
 * soldier_mgr_links and fall back to false or 0 while those are unset.
 */
#include "heroes/soldier_mgr.h"

#include <any>
#include <array>

#include "frame/atlas_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "heroes/soldier_data.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_job_change.h"
#include "heroes/soldier_level_up.h"
#include "heroes/soldier_mgr_links.h"
#include "heroes/soldier_transcedence.h"
#include "heroes/soldier_local_data.h"
#include "heroes/soldier_texts.h"
#include "heroes/soldier_warning.h"
#include "ui/popup_mgr.h"
#include "units/util_str.h"

namespace ns_unit::soldier {

namespace {

using popup = ns_popup::popup_enum::index;

constexpr int32_t MANAGE_TAB = 1;
constexpr const char* UI_PATH = "prefab/unit/soldier/ui/{0}";

// Returns false so that a check can end in "condition || show_one_button(key)": the popup appears
// only when the condition fails, and the check then fails too.
bool show_one_button(const char* in_key) {
  ns_popup::popup_mgr::instance().show_common_popup(std::string(), lang_mgr::instance().get_text(in_key));
  return false;
}

// Closes the pick shop before the manage popup opens. The popup gets two parameters in order, the
// battle scene index and the tab; the scene is -1 when there is no scene manager.
void on_go_inventory() {
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  popups.hide(popup::PICK_SHOP, true);
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const int32_t scene = scenes ? scenes->current_battle_scene_index_for_party() : -1;
  const std::array<std::any, 2> params{std::any(scene), std::any(MANAGE_TAB)};
  popups.show_using_params2(popup::SOLDIER_MANAGE, ns_popup::popup_enum::layer::POPUP_BTM, params);
}

// The confirm needs an object to subscribe; it keeps no state.
struct inventory_move {
  void go(const logic::enums::obj_list&) { on_go_inventory(); }
};

}  // namespace

soldier_mgr& soldier_mgr::instance() {
  static soldier_mgr mgr;
  return mgr;
}

soldier_mgr::soldier_mgr()
    : util_level_up_(std::make_unique<util_level_up>()), util_warning_(std::make_unique<util_warning>()),
      util_str_(std::make_unique<util_str>()) {}

// Defined here because unique_ptr needs the complete helper types to delete them.
soldier_mgr::~soldier_mgr() = default;

std::shared_ptr<soldier_data> soldier_mgr::get_data(int32_t in_index) const {
  return local_data::instance().get_data_using_index(in_index);
}

// The special type is tested first, so such a soldier gets the highest tree's cap whatever its
// depth. A depth other than 1 or 2, an unset one included, falls back to the cap of depth 0.
int32_t soldier_mgr::get_max_lv(int32_t in_job_tree_index, soldier_enum::type in_type) {
  if (in_type == soldier_enum::SPECIAL) return soldier_enum::MAX_LV_JOB_TREE_2;
  if (in_job_tree_index == 1) return soldier_enum::MAX_LV_JOB_TREE_1;
  if (in_job_tree_index == 2) return soldier_enum::MAX_LV_JOB_TREE_2;
  return soldier_enum::MAX_LV_JOB_TREE_0;
}

// Gives -1 for a kind without a row, so test for that before comparing levels.
int32_t soldier_mgr::get_max_lv(int32_t in_soldier_index) const {
  const auto row = get_data(in_soldier_index);
  return row ? get_max_lv(row->job_tree_index(), row->type()) : -1;
}

bool soldier_mgr::is_tanker(int32_t in_soldier_index) const {
  const auto row = get_data(in_soldier_index);
  return row && row->sub_type() == hero_enum::type::DEFENSE;
}

// A row without base stats counts as having no skill, as does a skill index of -1.
bool soldier_mgr::has_skill(const soldier_data* in_row) {
  return in_row != nullptr && in_row->base_stat() != nullptr && in_row->base_stat()->skill_index != -1;
}

// Sprites are named by the kind's number, so kind 12 looks for "12" in the soldier atlas.
engine::sprite_ptr soldier_mgr::get_pic(int32_t in_soldier_index) const {
  if (in_soldier_index == soldier_enum::NONE) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::SOLDIER_PIC, std::to_string(in_soldier_index));
}

std::string soldier_mgr::get_ui_path(int32_t in_soldier_index) const {
  const auto row = get_data(in_soldier_index);
  return row ? get_ui_path(row->filename()) : std::string();
}

// A filename "abc" becomes "prefab/unit/soldier/ui/abc". An empty name gives an empty path instead
// of the bare folder.
std::string soldier_mgr::get_ui_path(const std::string& in_filename) {
  return in_filename.empty() ? std::string() : ns_unit::util_str::replace(UI_PATH, "{0}", in_filename);
}

bool soldier_mgr::dispatch_refresh_item(int32_t in_inventory_index) const {
  return in_inventory_index >= 0 && event_refresh_item.dispatch(in_inventory_index);
}

// Works in two steps: find the hero that carries this soldier in the scene, then ask whether that
// hero is in the party. A soldier carried by no hero is therefore never in a party.
bool soldier_mgr::is_party(int32_t in_scene_index, int32_t in_team, int32_t in_inventory_index) const {
  if (in_team == -1 || in_scene_index == -1 || in_inventory_index < 0) return false;
  const int32_t hero =
      ns_soldier_equip::soldier_equip_info_mgr::get_info_mgr(in_team).get_hero_index(in_scene_index, in_inventory_index);
  const auto& is_party_hero = soldier_mgr_links::instance().is_party;
  return hero != -1 && is_party_hero && is_party_hero(in_scene_index, in_team, hero);
}

bool soldier_mgr::pick_test(soldier_enum::index in_soldier_index) const {
  return soldier_info_mgr_my::instance().add_item(in_soldier_index, -1, 0, true, true, false) >= 0;
}

// True means the action may go on. A null soldier gives false without a popup, while a locked one
// gives false and tells the player to unlock it.
bool soldier_mgr::check_lock_for_action(const soldier_info* in_soldier) const {
  if (!in_soldier) return false;
  return !in_soldier->is_lock() || show_one_button("EQUIPMENT_UNLOCK_FIRST");
}

bool soldier_mgr::check_lock_for_action(int32_t in_inventory_index) const {
  // The temporary shared_ptr lives until the end of this statement, so the raw pointer stays valid
  // during the check.
  return check_lock_for_action(soldier_info_mgr_my::instance().get_item(in_inventory_index).get());
}

// Only normal soldiers may be removed; any other type gets the popup. An unknown soldier or kind
// fails silently.
bool soldier_mgr::check_unique_for_remove(const soldier_info* in_soldier) const {
  const auto row = in_soldier ? get_data(in_soldier->soldier_index()) : nullptr;
  if (!row) return false;
  return row->type() == soldier_enum::NORMAL || show_one_button("SOLDIER_NOT_ENABLE_SELL");
}

bool soldier_mgr::check_unique_for_remove(int32_t in_inventory_index) const {
  return check_unique_for_remove(soldier_info_mgr_my::instance().get_item(in_inventory_index).get());
}

// True means full, the opposite sense of the checks above. With 98 of 100 slots used, adding 2
// makes 100 and fits, while adding 3 makes 101 and is full. A count of 0 asks whether no slot is
// free, which is why it compares with >=. A negative count reports not full.
bool soldier_mgr::check_inventory_max(int32_t in_add_count, bool in_is_show_popup) const {
  if (in_add_count < 0) return false;
  const soldier_info_mgr_my& store = soldier_info_mgr_my::instance();
  const bool full = in_add_count == 0 ? store.count() >= store.inventory_count()
                                      : store.count() + in_add_count > store.inventory_count();
  if (full && in_is_show_popup) show_inventory_max_popup();
  return full;
}

bool soldier_mgr::show_inventory_max_popup() const {
  // Static because the confirm callback keeps its address after this method returns.
  static inventory_move move;
  const lang_mgr& lang = lang_mgr::instance();
  logic::enums::callback_with_obj ok;
  ok.subscribe(&move, &inventory_move::go);
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("SOLDIER"), lang.get_text("INVENTORY_FULL"), ok, nullptr, {}, nullptr, lang.get_text("CONFIRM"),
      true);
}

int32_t soldier_mgr::refresh_global_buff(bool in_need_dispatch, bool in_need_force, bool in_use_unit_id) const {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scenes == nullptr) return 0;
  return refresh_global_buff(scenes->current_battle_scene_index_for_party(), ns_team::team_enum::MY_TEAM,
                             in_need_dispatch, in_need_force, in_use_unit_id);
}

int32_t soldier_mgr::refresh_global_buff(int32_t in_scene_index, int32_t in_team, bool in_need_dispatch,
                                         bool in_need_force, bool in_use_unit_id) const {
  // -1 means no battle scene, so there is nothing to refresh and 0 comes back.
  if (in_scene_index == -1) return 0;
  const auto& refresh = soldier_mgr_links::instance().refresh_global_buff;
  return refresh ? refresh(in_scene_index, in_team, in_need_dispatch, in_need_force, in_use_unit_id) : 0;
}

bool soldier_mgr::level_up_using_gold(int32_t in_inventory_index) const {
  return util_level_up_ && util_level_up_->level_up_using_gold(in_inventory_index);
}

// A null soldier is passed on and refused by util_job_change. This path changes and pays directly,
// without the confirm popup.
bool soldier_mgr::job_change(int32_t in_inventory_index, soldier_enum::index in_target_soldier_index) const {
  const auto soldier = soldier_info_mgr_my::instance().get_item(in_inventory_index);
  return util_job_change::job_change(soldier.get(), in_target_soldier_index);
}

bool soldier_mgr::show_job_change_confirm_popup(int32_t in_inventory_index,
                                                soldier_enum::index in_target_soldier_index) const {
  const auto soldier = soldier_info_mgr_my::instance().get_item(in_inventory_index);
  return util_job_change::show_job_change_confirm_popup(soldier.get(), in_target_soldier_index);
}

// Asks about the whole tree, not the next step: it climbs to the first job and tests whether that
// has a next one. A soldier in its last job therefore still gives true.
bool soldier_mgr::has_job_change(const soldier_data* in_row) const {
  const auto root = in_row ? util_job_change::get_root_soldier_data(get_data(in_row->soldier_index())) : nullptr;
  return root && root->is_job_next_soldier_exist();
}

bool soldier_mgr::transcedence(int32_t in_inventory_index) const {
  return util_transcedence::transcedence(in_inventory_index);
}

bool soldier_mgr::is_transcedence_enable(int32_t in_soldier_index) const {
  const auto row = get_data(in_soldier_index);
  return row && row->is_transcedence_enable();
}

// The result is util_warning::UNKNOWN when the helper is absent, so callers must handle that value
// besides the real warnings.
int32_t soldier_mgr::check_warning(int32_t in_scene_index, int32_t in_stage_index) const {
  return util_warning_ ? util_warning_->check_warning(in_scene_index, in_stage_index) : util_warning::UNKNOWN;
}

bool soldier_mgr::check_warning_hero(int32_t in_scene_index, int32_t in_hero_index) const {
  return util_warning_ && util_warning_->check_warning_hero(in_scene_index, in_hero_index);
}

}  // namespace ns_unit::soldier
