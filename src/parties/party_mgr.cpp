/*
 * Checks arguments, then hands the work on: to event listeners, to the popup manager, or to the
 * experience, warning and load utilities. A call that fails its check returns false before
 * anything is raised or opened, and otherwise the answer of the event or popup manager is passed
 * back. Placing, equipping and cancelling also switch the pick-up entry on the back-key stack, but
 * only after their event was dispatched successfully. Scene -1 stands for no scene throughout, and
 * sets and slots count from 0.
 */
#include "parties/party_mgr.h"

#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "goods/text_fill.h"
#include "items/card_mgr.h"
#include "items/equipment_mgr.h"
#include "parties/party_links.h"
#include "ui/esc_input_checker.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"
#include "ui/sort_enum.h"

namespace ns_party {

namespace {

using S = ns_scene::scene_enum;
using ns_popup::popup_enum;

// Wraps the arguments in a shared vector of std::any. The popup reads them by position, and
// std::any gives a value back only as its exact type, so order and int32_t type must match what
// the popup expects.
bool show_popup(popup_enum::index in_popup, std::vector<std::any> in_args) {
  return ns_popup::popup_mgr::instance().show(in_popup, std::make_shared<std::vector<std::any>>(std::move(in_args)));
}

void show_error(const std::string& in_key) { ns_notice::notice_mgr::instance().show_error_notice(in_key); }

}  // namespace

// Built on the first call and kept until the program ends, so references to its events and
// utilities stay valid.
party_mgr& party_mgr::instance() {
  static party_mgr mgr;
  return mgr;
}

// The checks come before the dispatch in the && chain, so with set -1 or scene -1 no listener is
// called. Set 0 is valid.
bool party_mgr::dispatch_party_refresh(int32_t in_scene, int32_t in_set, bool in_is_force) const {
  return in_set >= 0 && in_scene != -1 && event_party_refresh.dispatch(in_scene, in_set, in_is_force);
}

bool party_mgr::dispatch_inventory_refresh(int32_t in_scene, int32_t in_set) const {
  return in_set >= 0 && in_scene != -1 && event_inventory_refresh.dispatch(in_scene, in_set);
}

bool party_mgr::dispatch_party_item_refresh(int32_t in_scene, int32_t in_set, bool in_is_force) const {
  return in_set >= 0 && in_scene != -1 && event_party_item_refresh.dispatch(in_scene, in_set, in_is_force);
}

// The pick-up ends only when the placement was dispatched; after a failure the hero stays picked
// up and the player can try another slot. in_hero_index goes to the listeners unchecked.
bool party_mgr::dispatch_party_set(int32_t in_slot, int32_t in_hero_index) {
  if (in_slot < 0 || !event_party_set.dispatch(in_slot, in_hero_index)) return false;
  set_is_party_select_ing(false);
  return true;
}

// Follows the same order as dispatch_party_set: a rejected joker placement keeps the pick-up
// entry.
bool party_mgr::dispatch_joker_set(int32_t in_slot, int32_t in_hero_index) {
  if (in_slot < 0 || !event_joker_set.dispatch(in_slot, in_hero_index)) return false;
  set_is_party_select_ing(false);
  return true;
}

// The one dispatch that starts a pick-up. The entry is added after the event succeeded, so a
// refused selection leaves nothing on the back-key stack.
bool party_mgr::dispatch_party_equip_select(int32_t in_hero_index, party_enum::equip_type in_type) {
  if (in_hero_index == -1 || !event_party_equip_select.dispatch(in_hero_index, in_type)) return false;
  set_is_party_select_ing(true);
  return true;
}

bool party_mgr::dispatch_party_equip_cancel() {
  if (!event_party_equip_cancel.dispatch()) return false;
  set_is_party_select_ing(false);
  return true;
}

bool party_mgr::dispatch_tab_team_refresh(int32_t in_set) const {
  return in_set >= 0 && event_tab_team_refresh.dispatch(in_set);
}

bool party_mgr::dispatch_current_set_index_set(int32_t in_set) const {
  return in_set >= 0 && event_current_set_index_set.dispatch(in_set);
}

bool party_mgr::dispatch_my_team_remake(int32_t in_scene) const {
  return in_scene != -1 && event_my_team_remake.dispatch(in_scene);
}

bool party_mgr::dispatch_party_select(int32_t in_scene) const {
  return in_scene != -1 && event_party_select.dispatch(in_scene);
}

bool party_mgr::dispatch_party_item_select(int32_t in_scene, int32_t in_set, int32_t in_slot) const {
  return in_set >= 0 && in_slot >= 0 && in_scene != -1 && event_party_item_select.dispatch(in_scene, in_set, in_slot);
}

// Const because the state is kept by the back-key checker and not here. Without a checker the call
// does nothing. Adding and removing use the same pair of PARTY_SELECT and -1, so that the removal
// finds the entry that was added.
void party_mgr::set_is_party_select_ing(bool in_value) const {
  ns_input_checker::esc_input_checker* checker = ns_input_checker::esc_input_checker::instance();
  if (!checker) return;
  if (in_value)
    checker->add_item(ns_input_checker::esc_input_enum::PARTY_SELECT, -1);
  else
    checker->remove_item(ns_input_checker::esc_input_enum::PARTY_SELECT, -1);
}

// Only the scene is checked. A stage of -1 is a normal value and means the popup is opened outside
// a region.
bool party_mgr::show_manage(int32_t in_scene, int32_t in_stage) const {
  return in_scene != -1 && show_popup(popup_enum::index::PARTY_MANAGE, {in_scene, in_stage});
}

bool party_mgr::show_manage_dungeon(int32_t in_scene) const {
  return in_scene != -1 && show_popup(popup_enum::index::PARTY_MANAGE_DUNGEON, {in_scene});
}

bool party_mgr::show_manage_dark_eye(int32_t in_scene) const {
  return in_scene != -1 && show_popup(popup_enum::index::PARTY_MANAGE_DARK_EYE, {in_scene});
}

bool party_mgr::show_load(int32_t in_scene, int32_t in_set) const {
  return in_scene != -1 && in_set >= 0 && show_popup(popup_enum::index::PARTY_LOAD, {in_scene, in_set});
}

// The popup receives scene, stage, set and slot in this order; the stage is passed on even when it
// is -1.
bool party_mgr::show_replace(int32_t in_scene, int32_t in_stage, int32_t in_set, int32_t in_slot) const {
  return in_set >= 0 && in_slot >= 0 && in_scene != -1 &&
         show_popup(popup_enum::index::PARTY_REPLACE, {in_scene, in_stage, in_set, in_slot});
}

bool party_mgr::show_warning(int32_t in_scene, int32_t in_stage) const {
  return in_scene != -1 && show_popup(popup_enum::index::PARTY_WARNING, {in_scene, in_stage});
}

bool party_mgr::show_party_unequip(int32_t in_scene, int32_t in_set) const {
  return in_scene != -1 && show_popup(popup_enum::index::PARTY_UNEQUIP, {in_scene, in_set});
}

// Results other than these three show nothing, so it may be called with a success as well. The
// maximum matters only for FAIL_FULL.
void party_mgr::show_party_set_fail_notice(party_set_result in_result, int32_t in_max_party_count) {
  if (in_result == party_set_result::FAIL) show_error("");
  if (in_result == party_set_result::FAIL_MIN) show_error("PARTY_ERROR_MIN");
  if (in_result == party_set_result::FAIL_FULL) set_fail_full_notice(in_max_party_count);
}

// A maximum below 1 gives no sensible text, so no notice is shown. With 5, the {0} in the
// translated text becomes 5.
void party_mgr::set_fail_full_notice(int32_t in_max_party_count) {
  if (in_max_party_count < 1) return;
  std::string text = lang_mgr::instance().get_text("PARTY_FULL_NOTICE");
  ns_goods::fill_text(text, "{0}", std::to_string(in_max_party_count));
  // The text is already translated and filled in, so it is shown as a string and not looked up as
  // a key.
  ns_notice::notice_mgr::instance().show_error_notice_using_str(text);
}

void party_mgr::show_joker_set_fail_notice(joker_set_result in_result) {
  if (in_result == joker_set_result::FAIL_MIN) show_error("PARTY_ERROR_MIN");
  if (in_result == joker_set_result::FAIL) show_error("");
}

std::optional<exp_gains> party_mgr::add_exp(int32_t in_scene, int32_t in_exp) const {
  return util_exp_.add_exp(in_scene, in_exp);
}

party_mgr::warning_type party_mgr::check_warning(int32_t in_scene, int32_t in_stage) const {
  return util_warning_.check_warning(in_scene, in_stage);
}

bool party_mgr::check_show_party_warning(int32_t in_scene, int32_t in_stage) const {
  if (in_scene == -1) return false;
  constexpr auto OK = static_cast<int32_t>(warning_type::OK);
  const auto& soldier = party_links::instance().soldier_check_warning;
  // Evaluation stops at the first check that is not OK, so the later ones are not run. The checks
  // return different types and are therefore compared as int32_t. An unset soldier hook counts as
  // OK.
  const bool fine =
      static_cast<int32_t>(check_warning(in_scene, in_stage)) == OK &&
      ns_equipment::equipment_mgr::instance().check_warning(in_scene, in_stage) == OK &&
      (!soldier || soldier(in_scene, in_stage) == OK) &&
      static_cast<int32_t>(ns_card::card_mgr::instance().check_warning(in_scene, in_stage)) == OK;
  // True means that a warning popup was really opened; it is also false when something is wrong
  // but the popup could not be shown.
  return !fine && show_warning(in_scene, in_stage);
}

bool party_mgr::party_load(int32_t in_from_scene, int32_t in_from_set, int32_t in_to_scene, int32_t in_to_set,
                           bool in_is_tactics_load, party_enum::load_type in_equipment_load_type,
                           party_enum::load_type in_soldier_load_type, int32_t in_card_set_index) {
  return util_load_.party_load(in_from_scene, in_from_set, in_to_scene, in_to_set, in_is_tactics_load,
                               in_equipment_load_type, in_soldier_load_type, in_card_set_index);
}

bool party_mgr::party_load_pvp_basic_default() { return util_load_.party_load_pvp_basic_default(); }

std::string party_mgr::str_party(int32_t in_scene, int32_t in_set) {
  if (in_scene == -1 || in_set < 0) return {};
  // Arena sets have names of their own, supplied by a hook; without the hook the name is empty.
  if (in_scene == S::PVP_BASIC) {
    const auto& name = party_links::instance().arena_set_name;
    return name ? name(in_set) : std::string();
  }
  std::string text = lang_mgr::instance().get_text("TAB_TEAM");
  // Sets count from 0 but are shown from 1, so set 0 fills {0} with 1.
  ns_goods::fill_text(text, "{0}", std::to_string(in_set + 1));
  return text;
}

int32_t party_mgr::convert_sort_type_from_set(int32_t in_scene, int32_t in_set) {
  using ns_sort::sort_enum;
  // The arena is handled first because its sets have their own entries: its set 2 gives NONE,
  // where another scene would get SET_3.
  if (in_scene == S::PVP_BASIC) {
    if (in_set == 0) return sort_enum::SET_ATTACK;
    if (in_set == 1) return sort_enum::SET_DEFENSE;
    return sort_enum::NONE;
  }
  // Relies on the entries from SET_1 on being consecutive and in set order: set 2 gives SET_1 + 2,
  // which is SET_3. The bound keeps the sum from running into unrelated entries.
  if (in_scene != -1 && in_set >= 0 && in_set < party_enum::SET_COUNT) return sort_enum::SET_1 + in_set;
  return sort_enum::NONE;
}

}  // namespace ns_party
