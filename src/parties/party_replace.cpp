/*
 * Runs the popup that picks the hero for one party slot. party_replace checks and keeps the four
 * indexes, words its tab, and passes the indexes to the current part through part_base_. The
 * replace panel stores its own copy, puts the sort back to level and has its list build the rows.
 * Later changes of the sort or the check box rebuild the list from the panel's copy, without going
 * back to the popup.
 */
#include "parties/party_replace.h"

#include "frame/lang_mgr.h"
#include "frame/shared_enums.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "parties/party_enum.h"
#include "parties/party_links.h"
#include "parties/party_set_widgets.h"
#include "parties/party_total_mgr.h"

namespace ns_party::relace {

namespace {

using map::stage_select::party_set::bind_click;
using map::stage_select::party_set::find_ref;
using E = ns_sort::sort_enum;

// The fallback -1 is refused by set_info for scene, set and slot, but as a stage it means no
// region.
int32_t entry(const logic::enums::obj_list& in_obj_list, int in_at) {
  return util_mgr::instance().convert_to_type<int32_t>(in_obj_list, in_at, -1);
}

}  // namespace

// --- the panel --------------------------------------------------------------------

void replace::init() {
  sort_list_ = find_ref<sort_abstract>(this, "sort");
  list_ = find_ref<list>(this, "list");
  slot_empty_only_ = find_ref<check_box>(this, "check_empty");
  // Ticked from the start, so heroes already placed stay hidden until the player clears the box.
  if (check_box* box = slot_empty_only_.get()) box->set_select(true);
}

bool replace::add_event() {
  if (!part_abstract::add_event()) return false;
  if (sort_abstract* sort = sort_list_.get()) listen(sort->event_refresh, this, &replace::onSortRefresh);
  if (check_box* box = slot_empty_only_.get()) listen(box->event_select, this, &replace::onCheckBoxSelect);
  return true;
}

bool replace::remove_event() { return part_abstract::remove_event(); }

bool replace::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 4) return false;
  scene_index_ = entry(in_obj_list, 0);
  stage_index_ = entry(in_obj_list, 1);
  set_index_ = entry(in_obj_list, 2);
  slot_index_ = entry(in_obj_list, 3);
  // The indexes are stored before this point because the handlers of the sort and the check box
  // rebuild from them.
  reset_sort_list(E::LV);
  return remake_list(scene_index_, stage_index_, set_index_, slot_index_, E::LV);
}

bool replace::remake_list(int32_t in_scene, int32_t in_stage, int32_t in_set, int32_t in_slot, int32_t in_sort_type) {
  list* rows = list_.get();
  return rows && rows->remake_items(in_scene, in_stage, in_set, in_slot, in_sort_type, is_empty_only());
}

void replace::reset_sort_list(ns_sort::sort_enum::type in_sort_type) {
  sort_abstract* sort = sort_list_.get();
  if (!sort) return;
  // Selecting a sort can raise event_refresh during the call. The flag makes onSortRefresh ignore
  // it, otherwise refresh would build the list twice.
  is_resetting_sort_ = true;
  sort->set_current_sort_type(in_sort_type);
  is_resetting_sort_ = false;
}

int32_t replace::current_sort_type() const {
  const sort_abstract* sort = sort_list_.get();
  return sort ? sort->current_sort_type() : E::LV;
}

bool replace::is_empty_only() const {
  // Without a check box nothing is filtered out.
  const check_box* box = slot_empty_only_.get();
  return box && box->select();
}

void replace::onSortRefresh(ns_sort::sort_enum::type in_sort_type) {
  if (!is_resetting_sort_) remake_list(scene_index_, stage_index_, set_index_, slot_index_, in_sort_type);
}

// The argument is ignored: remake_list asks the box itself, so the box must already hold its new
// state when the event is raised.
void replace::onCheckBoxSelect(bool) {
  remake_list(scene_index_, stage_index_, set_index_, slot_index_, current_sort_type());
}

// --- the popup --------------------------------------------------------------------

void party_replace::init() {
  bind_click<party_replace>(this, "btn_close", &party_replace::onCloseClick);
  engine::game_object* contents = owner()->find_child("contents");
  engine::game_object* tabs = contents ? contents->find_child("tab") : nullptr;
  if (!tabs) return;
  // The text is only a first value; set_info replaces it to suit the slot.
  part_base_.add_tab(REPLACE, tabs, "item_replace", [this] { onClickTab(REPLACE); },
                     lang_mgr::instance().get_text("HERO_REPLACE"));
  part_base_.add_part(REPLACE, contents, "replace");
}

// All checks come before the first assignment, so a refused list leaves the earlier indexes in
// place. With nine slots, slot 8 passes and slot 9 is refused.
bool party_replace::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 4) return false;
  const int32_t scene = entry(in_obj_list, 0);
  const int32_t stage = entry(in_obj_list, 1);
  const int32_t set = entry(in_obj_list, 2);
  const int32_t slot = entry(in_obj_list, 3);
  if (scene == -1 || set < 0 || slot < 0 || slot >= party_enum::PARTY_SLOT_COUNT) return false;
  const auto& is_region = party_links::instance().is_my_region;
  // While no is_my_region function is linked, every stage of 0 or more is refused.
  if (stage >= 0 && !(is_region && is_region(scene, stage))) return false;
  scene_index_ = scene;
  stage_index_ = stage;
  set_index_ = set;
  slot_index_ = slot;
  const int32_t current = party_total_mgr::instance().get_party_hero_index(ns_team::team_enum::MY_TEAM, scene, stage,
                                                                           set, slot);
  // -1 means the slot is empty, so the tab speaks of deploying instead of replacing.
  set_tab_text(REPLACE, lang_mgr::instance().get_text(current == -1 ? "HERO_DEPLOY" : "HERO_REPLACE"));
  // Must follow the assignments, since it refreshes the panel from the stored indexes. Its outcome
  // does not change the result of set_info.
  set_part(REPLACE);
  return true;
}

void party_replace::dispose() {
  remove_event();
  part_base_.dispose();
  popup::dispose();
}

// Refreshes even when the type is already selected, so a click on the open tab rebuilds the list
// and returns the sort to level.
void party_replace::set_part(type in_type) {
  part_base_.set_type(in_type, false);
  refresh_current_part();
}

bool party_replace::refresh_current_part() {
  // The order must match the entries that replace::refresh reads: scene, stage, set, slot.
  return part_base_.refresh_current_part_using_params(scene_index_, stage_index_, set_index_, slot_index_);
}

void party_replace::set_tab_text(type in_type, std::string_view in_text) {
  if (tab_abstract* tab = part_base_.get_tab(in_type)) tab->set_text(in_text);
}

void party_replace::onClickTab(type in_type) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

}  // namespace ns_party::relace
