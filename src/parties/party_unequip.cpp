/*
 * Runs the popup that strips several heroes at once. set_info() fixes the scene and set and fills
 * the grid; taps in the grid tick heroes and, through the hero manager's select event, update the
 * overview. The unequip button gathers the ticked heroes and asks for confirmation; the answer
 * reads the options, sends the request and only then changes the local stores. These steps rely on
 * scene_index_ and set_index_, so set_info() must have succeeded first.
 */
#include "parties/party_unequip.h"

#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_equip_info.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "items/equipment_equip_info.h"
#include "items/equipment_equip_info_mgr.h"
#include "parties/party_connect_mgr.h"
#include "parties/party_info_mgr.h"
#include "parties/party_mgr.h"
#include "parties/party_set_widgets.h"
#include "ui/notice_mgr.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_party::unequip {

namespace {

namespace ps = map::stage_select::party_set;
using S = ns_scene::scene_enum;
using hero_list = std::vector<int32_t>;

std::string text_of(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
void show_error(const char* in_key) { ns_notice::notice_mgr::instance().show_error_notice(in_key); }

void take_off_equipment(int32_t in_scene, int32_t in_hero) {
  auto* record = ns_equipment_equip::equipment_equip_info_mgr_my::instance().get_equip_info(in_scene, in_hero, false);
  if (!record) return;
  // Setting -1 empties a type. The loop walks a copy of the index list, so changes equip_set makes
  // to the record cannot disturb the iteration.
  for (int32_t type : std::vector<int32_t>(record->index_list())) record->equip_set(type, -1);
}

void take_off_soldiers(int32_t in_scene, int32_t in_hero) {
  auto* record = ns_soldier_equip::soldier_equip_info_mgr_my::instance().get_equip_info(in_scene, in_hero, false);
  if (!record) return;
  // Same pattern as for equipment, by soldier slot: copy the indices, then set each to -1.
  for (int32_t slot : std::vector<int32_t>(record->index_list())) record->equip_set(slot, -1);
}

}  // namespace

void party_unequip::init() {
  txt_title_ = ns_popup::find_widget<engine::text>(owner(), "txt_title", TAG);
  txt_help_ = ns_popup::find_widget<engine::text>(owner(), "txt_help", TAG);
  select_group_ = ns_popup::find_widget<select_group>(owner(), "select_group", TAG);
  inven_ = ns_popup::find_widget<inven>(owner(), "inven", TAG);
  overview_ = ns_popup::find_widget<overview>(owner(), "overview", TAG);
  ns_popup::set_text_if(txt_title_.get(), "<" + text_of("PARTY_UNEQUIP") + ">");
  ps::bind_click<party_unequip>(this, "btn_select_all", &party_unequip::onSelectAllClick);
  ps::bind_click<party_unequip>(this, "btn_select_none", &party_unequip::onSelectNoneClick);
  ps::bind_click<party_unequip>(this, "btn_unequip", &party_unequip::onUnequipClick);
  ps::bind_click<party_unequip>(this, "btn_close", &party_unequip::onCloseClick);
}

bool party_unequip::add_event() {
  // Listening starts after the base has accepted, so a refusal adds no listener here.
  if (!popup::add_event()) return false;
  listen(ns_unit::hero::hero_mgr::instance().event_select, this, &party_unequip::onHeroSelect);
  return true;
}

bool party_unequip::remove_event() { return popup::remove_event(); }

bool party_unequip::set_info(const obj_list& in_obj_list) {
  // Both entries must be present even when the caller wants the current set: [scene, -1] resolves
  // to the set in use, while [scene] alone is refused. The members are written after the last
  // check, so a refused call leaves the previous scene and set in place.
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& util = util_mgr::instance();
  const int32_t scene = util.convert_to_type<int32_t>(in_obj_list, 0, -1);
  if (scene == -1) return false;
  int32_t set = util.convert_to_type<int32_t>(in_obj_list, 1, -1);
  if (set < 0) set = party_info_mgr_my::instance().get_current_set_index(scene);
  if (set < 0) return false;
  scene_index_ = scene;
  set_index_ = set;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  ns_popup::set_text_if(txt_help_.get(), "'" + (scenes ? scenes->str_name(scene) : std::string()) + "' " +
                                             party_mgr::str_party(scene, set));
  // Filled once the popup stands on its layer: the grid measures its view then.
  if (inven* grid = inven_.get()) grid->remake();
  return true;
}

void party_unequip::onHeroSelect(ns_unit::hero::hero_enum::index in_hero) {
  if (static_cast<int32_t>(in_hero) == -1) return;
  // This also runs for a tap that unticks a hero, since the grid cell dispatches after either
  // change.
  if (overview* view = overview_.get())
    view->set_info(scene_index_, ns_unit::hero::hero_info_mgr_my::instance().get_item(in_hero));
}

void party_unequip::onSelectAllClick() {
  if (did_click()) return;
  if (inven* grid = inven_.get()) grid->select_all(true);
}

void party_unequip::onSelectNoneClick() {
  if (did_click()) return;
  if (inven* grid = inven_.get()) grid->select_all(false);
}

void party_unequip::onUnequipClick() {
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  // The heroes are taken now and travel with the confirm popup; the options are read only when the
  // answer arrives.
  const hero_list heroes = inven_.get() ? inven_->select_info_list() : hero_list{};
  if (heroes.empty()) {
    show_error("PARTY_UNEQUIP_NONE");
    return;
  }
  logic::enums::callback_with_obj on_ok;
  on_ok.subscribe(this, &party_unequip::onUnequip);
  // The whole list is one std::any at index 0, the position and type onUnequip() converts back.
  auto params = std::make_shared<std::vector<std::any>>(std::vector<std::any>{heroes});
  ns_popup::popup_mgr::instance().show_common_confirm_popup(text_of("PARTY_UNEQUIP"), text_of("PARTY_UNEQUIP_CONFIRM"),
                                                            on_ok, params, {}, nullptr, text_of("CONFIRM"), true);
}

// Applies to PVP_BASIC alone and counts only those given heroes that is_party() finds in the set.
// With 3 in the party, ticking all 3 is refused and ticking 2 of them passes. The count > 0 test
// lets through a selection with nobody from the party, which an empty set would otherwise refuse
// as 0 >= 0.
bool party_unequip::check_arena_minimum(const hero_list& in_heroes) const {
  if (scene_index_ != S::PVP_BASIC || set_index_ < 0) return true;
  const party_info* set = party_info_mgr_my::instance().get_party_info(scene_index_, set_index_);
  if (!set) return true;
  int32_t count = 0;
  for (int32_t hero : in_heroes) count += set->is_party(hero) ? 1 : 0;
  if (count > 0 && count >= set->party_count()) {
    show_error("PARTY_ERROR_MIN");
    return false;
  }
  return true;
}

void party_unequip::onUnequip(const obj_list& in_obj_list) {
  if (did_click()) return;
  const hero_list heroes = util_mgr::instance().convert_to_type<hero_list>(in_obj_list, 0, hero_list{});
  if (heroes.empty()) {
    show_error("PARTY_UNEQUIP_NONE");
    return;
  }
  const auto types = select_group_.get() ? select_group_->select_index_list() : std::vector<select_group::TYPE>{};
  if (types.empty()) {
    show_error("PARTY_UNEQUIP_OPTION_NONE");
    return;
  }
  bool is_party = false, is_equipment = false, is_soldier = false;
  for (const select_group::TYPE type : types) {
    if (type == select_group::SOLDIER) is_soldier = true;
    if (type == select_group::EQUIPMENT) is_equipment = true;
    if (type == select_group::PARTY) {
      // Checked before the request goes out, so a refusal also holds back the ticked equipment and
      // soldiers. With the party box unticked the rule does not apply.
      if (!check_arena_minimum(heroes)) return;
      is_party = true;
    }
  }
  // The local stores change only after this call reports success; on failure they stay as they
  // were and the selection is kept.
  if (!party_connect_mgr::instance().party_unequip(&heroes, scene_index_, set_index_, is_party, is_equipment,
                                                   is_soldier)) {
    show_error("ERROR_NONE");
    return;
  }
  apply_locally(heroes, is_party, is_equipment, is_soldier);
  if (inven* grid = inven_.get()) grid->refresh();
}

void party_unequip::apply_locally(const hero_list& in_heroes, bool in_is_party, bool in_is_equipment,
                                  bool in_is_soldier) const {
  party_mgr& party = party_mgr::instance();
  for (int32_t hero : in_heroes) {
    if (in_is_party) {
      // The slot is reset before the two dispatches, so whoever redraws on them reads the set
      // without this hero.
      party_info_mgr_my::instance().reset_slot(scene_index_, set_index_, hero, false);
      party.dispatch_party_refresh(scene_index_, set_index_, true);
      party.dispatch_my_team_remake(scene_index_);
    }
    if (in_is_equipment) take_off_equipment(scene_index_, hero);
    if (in_is_soldier) take_off_soldiers(scene_index_, hero);
  }
}

}  // namespace ns_party::unequip
