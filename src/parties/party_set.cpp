/*
 * Turns clicks and party manager events into placements, set switches and popups, and redraws the
 * hero count and the chemistry badge. A refresh from the host stores the scene and set, then
 * refresh_internal raises the events on which the lists and the editor's own onItemRefresh redraw.
 * A placement goes the other way, from a list's event through place to party_total_mgr. Refresh
 * events for another scene are dropped by comparing with the stored scene and set, so these have
 * to be stored before a redraw is raised.
 */
#include "parties/party_set.h"

#include <string>

#include "abilities/chemistry_mgr.h"
#include "abilities/setting_scene.h"
#include "abilities/tactics_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "parties/party_info.h"
#include "parties/party_info_mgr.h"
#include "parties/party_mgr.h"
#include "parties/party_set_hero_brief.h"
#include "parties/party_set_links.h"
#include "parties/party_set_widgets.h"
#include "parties/party_total_mgr.h"
#include "ui/layout_refresh.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"

namespace map::stage_select::party_set {

namespace {

using scene = ns_scene::scene_enum;

ns_party::party_mgr& party() { return ns_party::party_mgr::instance(); }
party_set_links& links() { return party_set_links::instance(); }

// The links are callbacks that may be unset; going through here turns an unset one into no action
// instead of a call on an empty function.
template <class F, class... Args>
void call_link(const F& in_link, Args... in_args) {
  if (in_link) in_link(in_args...);
}

bool is_dungeon(int32_t in_scene) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->is_dungeon(in_scene);
}

bool is_dark_eye(int32_t in_scene) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->is_dark_eye(in_scene);
}

int32_t entry(const logic::enums::obj_list& in_list, int in_index, int32_t in_default) {
  return util_mgr::instance().convert_to_type<int32_t>(in_list, in_index, in_default);
}

// Tests the pointer before the size, so a null list answers false rather than being dereferenced.
bool has_entries(const logic::enums::obj_list& in_list, size_t in_count) {
  return in_list && in_list->size() >= in_count;
}

}  // namespace

// --- the party button -------------------------------------------------------------

void party_btn::awake() {
  chemi_warning_ = find_obj(this, "chemi_warning");
  txt_chemi_warning_ = find_ref<engine::text>(this, "chemi_warning/txt_chemi_warning");
  reset();
}

bool party_btn::reset() {
  set_shown(chemi_warning_.get(), false);
  return true;
}

bool party_btn::refresh(int32_t in_scene, int32_t in_stage, int32_t in_set) {
  const auto data = ns_chemistry::chemistry_mgr::instance().calc_chemistry(ns_team::team_enum::MY_TEAM, in_scene,
                                                                            in_stage, in_set, true);
  // Counts only slots whose item exists and is BAD: three slots with BAD, no item and BAD give a
  // badge text built with "2".
  int32_t bad = 0;
  if (data)
    for (int32_t slot : data->slot_index_list())
      if (const auto* item = data->get_slot_item(slot);
          item && item->buff_type() == ns_chemistry::chemistry_enum::slot_buff_type::BAD)
        ++bad;
  if (bad > 0) {
    if (engine::text* txt = txt_chemi_warning_.get()) txt->set_text(text_with("CHEMI_WARNING", {std::to_string(bad)}));
    set_shown(chemi_warning_.get(), true);
    layout_refresh::dispatch_refresh();
    return true;
  }
  // Reached both without data and without a BAD slot, so a badge from an earlier key cannot stay
  // up; only the return value tells the two apart.
  reset();
  return data != nullptr;
}

// --- what the editors share ----------------------------------------------------------

void party_set_abstract::awake() {
  bg_ = find_obj(this, "bg");
  field_ = find_obj(this, "field");
  txt_count_ = find_ref<engine::text>(this, "txt_count");
  hero_brief_ = find_ref<hero_brief>(this, "hero_brief");
  setting_scene_ = find_ref<ns_card_ui::setting_scene>(this, "setting_scene");
  btn_party_ = find_ref<party_btn>(this, "btn_party");
  bind_click<party_set_abstract>(this, "btn_joker_help", &party_set_abstract::onJokerHelpClick);
  bind_click<party_set_abstract>(this, "layer", &party_set_abstract::onLayerClick);
  bind_click<party_set_abstract>(this, "btn_party_load", &party_set_abstract::onPartyLoadClick);
  bind_click<party_set_abstract>(this, "btn_tactics", &party_set_abstract::onTacticsClick);
  // onPartySettingClick is virtual, so this pointer to the base method still reaches the override
  // when the editor is a party_set.
  bind_click<party_set_abstract>(this, "btn_party", &party_set_abstract::onPartySettingClick);
  bind_click<party_set_abstract>(this, "btn_party_unequip", &party_set_abstract::onPartyUnequipClick);
  part_abstract::awake();
}

bool party_set_abstract::add_event() {
  if (!part_abstract::add_event()) return false;
  ns_party::party_mgr& p = party();
  listen(p.event_party_set, this, &party_set_abstract::onPartySet);
  listen(p.event_joker_set, this, &party_set_abstract::onJokerSet);
  listen(p.event_current_set_index_set, this, &party_set_abstract::onCurrentSetIndexSet);
  listen(p.event_party_refresh, this, &party_set_abstract::onRefresh);
  listen(p.event_party_item_refresh, this, &party_set_abstract::onItemRefresh);
  listen(p.event_my_team_remake, this, &party_set_abstract::onMyTeamRefresh);
  return true;
}

bool party_set_abstract::remove_event() { return part_abstract::remove_event(); }

// The item refresh goes first so that the lists rebuild from the store, and the cancel goes last
// so that a pick made before the redraw does not outlive it. Without in_is_force the listeners
// skip the redraw while the party load popup is shown.
void party_set_abstract::refresh_internal(bool in_is_force) {
  ns_party::party_mgr& p = party();
  p.dispatch_party_item_refresh(scene_index_, set_index_, in_is_force);
  p.dispatch_inventory_refresh(scene_index_, set_index_);
  p.dispatch_tab_team_refresh(set_index_);
  p.dispatch_party_equip_cancel();
}

void party_set_abstract::show_place_of_scene(int32_t in_scene) const {
  call_link(links().bg_set_scene, bg(), in_scene);
  call_link(links().field_set_scene, field(), in_scene);
}

void party_set_abstract::set_scene_of_brief_and_label(int32_t in_scene) const {
  if (hero_brief* brief = hero_brief_.get()) brief->set_scene_index(in_scene);
  if (ns_card_ui::setting_scene* label = setting_scene_.get()) label->set_info(in_scene);
}

// in_is_party_set chooses between the grid and the joker row. A hero index of -1 empties the slot,
// which is what the unequip buttons send.
void party_set_abstract::place(bool in_is_party_set, int32_t in_slot, int32_t in_hero_index) const {
  ns_party::party_total_mgr::instance().party_set(in_is_party_set, ns_team::team_enum::MY_TEAM, scene_index_,
                                                  region_stage(), set_index_, in_slot, in_hero_index, true, true, false, true, false);
}

void party_set_abstract::onPartySet(int32_t in_slot, int32_t in_hero_index) { place(true, in_slot, in_hero_index); }
void party_set_abstract::onJokerSet(int32_t in_slot, int32_t in_hero_index) { place(false, in_slot, in_hero_index); }

// Only the store is told here; set_index_ itself changes when a refresh names the new set. While
// the load popup is shown the switch is ignored.
void party_set_abstract::onCurrentSetIndexSet(int32_t in_set) {
  if (is_party_load_shown()) return;
  ns_party::party_info_mgr_my::instance().set_current_set_index(scene_index_, in_set, true, true, true);
}

void party_set_abstract::onRefresh(int32_t in_scene, int32_t in_set, bool in_is_force) {
  if (in_scene != scene_index_) return;
  // Stored first because refresh_internal raises the item refresh with set_index_ and
  // onItemRefresh compares against it: after a switch from set 0 to set 1, set 1 must be the one
  // redrawn.
  set_index_ = in_set;
  refresh_internal(in_is_force);
}

void party_set_abstract::onMyTeamRefresh(int32_t in_scene) {
  // Forced, so that a remade team is redrawn even while the load popup is shown.
  if (in_scene == scene_index_) refresh_internal(true);
}

void party_set_abstract::onItemRefresh(int32_t in_scene, int32_t in_set, bool in_is_force) {
  if (!in_is_force && is_party_load_shown()) return;
  // The same event can name another scene or set, whose count must not replace the one shown here.
  if (in_scene != scene_index_ || in_set != set_index_) return;
  refresh_count_and_badge();
}

void party_set_abstract::refresh_count_and_badge() const {
  refresh_count();
  if (party_btn* btn = btn_party_.get()) btn->refresh(scene_index_, region_stage(), set_index_);
}

void party_set_abstract::refresh_count() const {
  engine::text* txt = txt_count_.get();
  if (!txt) return;
  const ns_party::party_info_abstract* info = ns_party::party_total_mgr::instance().get_party_info(
      ns_team::team_enum::MY_TEAM, scene_index_, region_stage(), set_index_);
  // Visibility follows the lookup: without a party the old text is hidden rather than rewritten.
  // With 5 heroes and a maximum of 7 it reads "5/7".
  set_shown(txt, info != nullptr);
  if (info) txt->set_text(std::to_string(info->party_count()) + "/" + std::to_string(info->max_party_count()));
}

void party_set_abstract::onJokerHelpClick() {
  play_click();
  const lang_mgr& lang = lang_mgr::instance();
  ns_popup::popup_mgr::instance().show_common_big_popup(lang.get_text("JOKER"), lang.get_text("JOKER_HELP"), {},
                                                        nullptr, {}, nullptr, true, false);
}

void party_set_abstract::onLayerClick() { party().dispatch_party_equip_cancel(); }

void party_set_abstract::onPartyLoadClick() {
  play_click();
  party().show_load(scene_index_, set_index_);
}

void party_set_abstract::onTacticsClick() {
  play_click();
  ns_tactics::tactics_mgr::instance().show_manage(scene_index_, region_stage());
}

void party_set_abstract::onPartySettingClick() {
  play_click();
  party().show_manage(scene_index_, region_stage());
}

void party_set_abstract::onPartyUnequipClick() {
  play_click();
  party().show_party_unequip(scene_index_, set_index_);
}

// --- the general editor --------------------------------------------------------------

void party_set::awake() {
  // Looked up before the shared awake, so the reference is in place for whatever that call sets
  // off.
  btn_start_ = find_obj(this, "btn_start");
  party_set_abstract::awake();
}

bool party_set::add_event() {
  if (!party_set_abstract::add_event()) return false;
  // Only the general editor listens to the tutorial; the two variants keep to the shared
  // subscriptions.
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &party_set::onTutoStateChange);
  return true;
}

bool party_set::refresh(const logic::enums::obj_list& in_obj_list) {
  // The stage is read from position 2, hence three entries, even for scenes that ignore it.
  if (!has_entries(in_obj_list, 3)) return false;
  const int32_t scene_index = entry(in_obj_list, 0, scene::LOGIN);
  const int32_t stage = entry(in_obj_list, 2, 0);
  set_scene_of_brief_and_label(scene_index);
  // A scene the editor does not show leaves it following its old set.
  if (!show_place(scene_index, stage)) return false;
  // From here the editor follows the new key. Both members must be set before refresh_internal,
  // which reads them to raise its events.
  scene_index_ = scene_index;
  set_index_ = entry(in_obj_list, 1, 0);
  layout_refresh::dispatch_refresh();
  refresh_internal(false);
  return true;
}

// The dungeon and dark eye tests cover groups of scenes and come first; after them single scenes
// are compared. The stage matters only for GAME, and the arena and dark eye branches leave the
// start button untouched.
bool party_set::show_place(int32_t in_scene, int32_t in_stage) const {
  const party_set_links& l = links();
  if (is_dungeon(in_scene)) {
    show_place_of_scene(in_scene);
    call_link(l.start_refresh_dungeon, btn_start(), in_scene);
  } else if (is_dark_eye(in_scene)) {
    show_place_of_scene(scene::PVP_BASIC);  // dark eye battles are fought on the arena's ground
  } else if (in_scene == scene::INFINITY_TOWER) {
    show_place_of_scene(in_scene);
    call_link(l.start_refresh_infinity_tower, btn_start(), in_scene);
  } else if (in_scene == scene::PVP_BASIC) {
    show_place_of_scene(in_scene);
  } else if (in_scene == scene::GAME) {
    // Checked before a link changes anything, so a refused stage, or an unset has_stage link,
    // leaves the backdrop, field and start button as they were.
    if (!l.has_stage || !l.has_stage(in_stage)) return false;
    call_link(l.bg_set_stage, bg(), in_stage);
    call_link(l.field_set_stage, field(), in_stage);
    call_link(l.start_refresh, btn_start(), in_stage);
  } else {
    return false;
  }
  return true;
}

// Unlike the shared handler, this one asks whether the arena can be played before it opens the
// popup, and it passes a stage of -1. An unset link does not hold the popup back.
void party_set::onPartySettingClick() {
  play_click();
  const auto& playable = links().pvp_basic_is_play_enable;
  if (scene_index_ == scene::PVP_BASIC && playable && !playable(true)) return;
  party().show_manage(scene_index_, -1);
  tutorial_next_if_playing(ns_tutorial::tutorial_enum::CHEMISTRY);
}

void party_set::onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any&) {
  if (!is_live(this)) return;
  if (in_state == ns_tutorial::tutorial_enum::state::FIND_PARTY_SETTING_BTN) {
    tutorial_point_or_end(btn_party(), 0.0f);
  } else if (in_state == ns_tutorial::tutorial_enum::state::FIND_BATTLE_BTN) {
    const auto& button = links().start_button;
    // The target is found through a link from the start object; without either of them null is
    // passed on.
    tutorial_point_or_end(button && btn_start() ? button(btn_start()) : nullptr, 0.0f);
  }
}

// --- the variants ---------------------------------------------------------------------

void party_set_dungeon::awake() {
  dungeon_start_ = find_obj(this, "dungeon_start");
  party_set_abstract::awake();
}

bool party_set_dungeon::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!has_entries(in_obj_list, 2)) return false;
  const int32_t scene_index = entry(in_obj_list, 0, -1);
  if (!is_dungeon(scene_index)) return false;
  // Set only after the scene test, so a refused refresh leaves the old scene and set in force.
  scene_index_ = scene_index;
  set_index_ = entry(in_obj_list, 1, 0);
  show_place_of_scene(scene_index);
  call_link(links().dungeon_start_refresh, dungeon_start(), scene_index);
  set_scene_of_brief_and_label(scene_index);
  layout_refresh::dispatch_refresh();
  refresh_internal(false);
  return true;
}

void party_set_dark_eye::awake() {
  dark_eye_start_ = find_obj(this, "dark_eye_start");
  party_set_abstract::awake();
}

bool party_set_dark_eye::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!has_entries(in_obj_list, 2)) return false;
  const int32_t scene_index = entry(in_obj_list, 0, -1);
  if (!is_dark_eye(scene_index)) return false;
  scene_index_ = scene_index;
  set_index_ = entry(in_obj_list, 1, 0);
  // This popup passes the dark eye scene itself to the backdrop and field, whereas party_set
  // passes PVP_BASIC for the same scenes.
  show_place_of_scene(scene_index);
  call_link(links().dark_eye_start_refresh, dark_eye_start(), scene_index);
  set_scene_of_brief_and_label(scene_index);
  layout_refresh::dispatch_refresh();
  refresh_internal(false);
  return true;
}

}  // namespace map::stage_select::party_set
