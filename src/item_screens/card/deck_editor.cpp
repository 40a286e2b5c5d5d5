/*
 * Runs the deck editor by sending and hearing deck events. A tab tap announces a set; the party
 * stores it as the current set of its scene, and a later refresh with that scene and set redraws
 * the slots, the held cards and the tab highlight. The party's scene and set indices are the
 * shared state: refresh fills them, and placements and card changes reuse them.
 */
#include "item_screens/card/deck_editor.h"

#include "abilities/tactics_text.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/util_mgr.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_equip_mgr.h"
#include "items/card_equip_total_mgr.h"
#include "items/card_mgr.h"
#include "ui/popup_links.h"

namespace ns_card_ui::manage::party {
namespace {

ns_card_equip::card_equip_mgr& deck_events() { return ns_card_equip::card_equip_mgr::instance(); }

template <class T>
engine::ref<T> child_component(const engine::component& in_owner, std::string_view in_name) {
  // A missing child gives a null reference, which the code below tests before it draws through it.
  engine::game_object* obj = in_owner.owner()->find_child(in_name);
  return obj ? obj->get_component<T>() : nullptr;
}

void show_if(const engine::ref<engine::game_object>& in_obj, bool in_is_visible) {
  if (engine::game_object* obj = in_obj.get()) obj->set_active(in_is_visible);
}

}  // namespace

// --- tab bars ---

void tab_team_abstract::awake() {
  // The tabs have to exist before reset selects type 0 among them.
  init();
  add_event();
  reset();
}

void tab_team_abstract::init() {
  // init is public and also runs from awake, so the flag keeps a second call from adding the tabs
  // twice.
  if (did_init_) return;
  did_init_ = true;
  init_tab();
}

void tab_team_abstract::init_tab_internal(int32_t in_type, const char* in_child, const std::string& in_label) {
  // Each closure carries its own tab's type, so one handler serves the whole bar.
  part_base_.add_tab(in_type, owner(), in_child, [this, in_type] { onClickTab(in_type); }, in_label);
}

bool tab_team_abstract::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(deck_events().event_tab_team_refresh, this, &tab_team_abstract::onRefresh);
  return true;
}

void tab_team_abstract::dispose() {
  ComponentCustomCallback::dispose();
  part_base_.dispose();
}

void tab_team_abstract::onClickTab(int32_t in_type) {
  ns_popup::links::play_click_sound();
  // The highlight is not moved here; onRefresh moves it once the set is announced back.
  if (in_type >= 0) deck_events().dispatch_current_set_index_set(in_type);
}

void tab_team_abstract::onRefresh(int32_t in_set) {
  if (is_active_and_enabled() && in_set >= 0) set_type(in_set);
}

void tab_team::init_tab() {
  const std::string& label = lang_mgr::instance().get_text("TAB_CARD");
  // Types count from 0 while child names and labels count from 1: type 2 uses the child item_set3
  // and the number 3 in its label.
  for (int32_t set = 0; set < 5; ++set) {
    const std::string child = "item_set" + std::to_string(set + 1);
    init_tab_internal(set, child.c_str(), ns_tactics::str_format_all(label, {std::to_string(set + 1)}));
  }
}

void tab_team_pvp_basic::init_tab() {
  const lang_mgr& lang = lang_mgr::instance();
  init_tab_internal(0, "item_atk", lang.get_text("GUILD_ATTACK"));
  init_tab_internal(1, "item_def", lang.get_text("GUILD_DEFENSE"));
}

// --- party ---

void party::init() {
  setting_scene_ = child_component<setting_scene>(*this, "setting_scene");
  tab_team_normal_ = child_component<tab_team_abstract>(*this, "tab_team_normal");
  tab_team_pvp_basic_ = child_component<tab_team_abstract>(*this, "tab_team_pvp_basic");
  img_line_tab_normal_ = owner()->find_child("img_line_tab_normal");
  img_line_tab_pvp_basic_ = owner()->find_child("img_line_tab_pvp_basic");
  const util_mgr& util = util_mgr::instance();
  util.check_null(TAG, setting_scene_.get(), "setting_scene");
  util.check_null(TAG, tab_team_normal_.get(), "tab_team_normal");
  util.check_null(TAG, tab_team_pvp_basic_.get(), "tab_team_pvp_basic");
}

bool party::add_event() {
  if (!part_abstract::add_event()) return false;
  listen(deck_events().event_current_set_index_set, this, &party::onCurrentSetIndexSet);
  listen(deck_events().event_equip_set, this, &party::onEquipSet);
  listen(ns_card::card_mgr::instance().event_refresh, this, &party::onRefresh);
  return true;
}

bool party::refresh(const logic::enums::obj_list& in_obj_list) {
  // A null or short list is refused before anything is stored, so the old scene and set stay in
  // force.
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& util = util_mgr::instance();
  scene_index_ = util.convert_to_type<int32_t>(in_obj_list, 0, ns_scene::scene_enum::LOGIN);
  set_index_ = util.convert_to_type<int32_t>(in_obj_list, 1, 0);
  if (setting_scene* label = setting_scene_.get()) label->set_info(scene_index_);
  const bool is_pvp = scene_index_ == ns_scene::scene_enum::PVP_BASIC;
  // The bars exclude each other, and this has to come before refresh_internal: a bar that is not
  // active ignores the tab refresh sent there.
  if (tab_team_abstract* bar = tab_team_pvp_basic_.get()) bar->owner()->set_active(is_pvp);
  show_if(img_line_tab_pvp_basic_, is_pvp);
  if (tab_team_abstract* bar = tab_team_normal_.get()) bar->owner()->set_active(!is_pvp);
  show_if(img_line_tab_normal_, !is_pvp);
  refresh_internal();
  return true;
}

void party::refresh_internal() {
  if (set_index_ < 0) return;
  // A scene of -1 has no deck to list, so the slots and held cards are left alone while the tab
  // highlight still follows the set.
  if (scene_index_ != -1) {
    deck_events().dispatch_equip_item_refresh(scene_index_, set_index_);
    deck_events().dispatch_inventory_refresh(scene_index_, set_index_);
  }
  deck_events().dispatch_tab_team_refresh(set_index_);
}

// set_index_ keeps its old value here; it changes when refresh is called with the new pair.
void party::onCurrentSetIndexSet(int32_t in_set) {
  if (!is_active_and_enabled()) return;
  // The arena's attack and defence choice never reaches the server.
  ns_card_equip::card_equip_info_mgr_my::instance().set_current_set_index(
      scene_index_, in_set, scene_index_ != ns_scene::scene_enum::PVP_BASIC);
}

// An inventory index of -1 arrives when the slot row asks for a slot to be emptied. The scene and
// set come from the last refresh.
void party::onEquipSet(int32_t in_slot, int32_t in_inventory_index) {
  if (!is_active_and_enabled()) return;
  ns_card_equip::card_equip_total_mgr::instance().equip_set(ns_team::team_enum::MY_TEAM, scene_index_, -1, set_index_,
                                                            in_slot, in_inventory_index, true, true, false, true,
                                                            false);
}

void party::onRefresh() {
  if (is_active_and_enabled()) refresh_internal();
}

}  // namespace ns_card_ui::manage::party
