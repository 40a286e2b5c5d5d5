/*
 * Shows the hero of the selected slot and runs the buttons that act on it. set_info looks the hero
 * up, stores scene, stage, set, slot and hero together and opens the contents; the click handlers
 * take no arguments and work on those stored values. reset puts them all back to -1 and hides the
 * contents, so the values and what is visible change together. A move starts here with an event
 * and can be cancelled here or by the party manager's cancel event.
 */
#include "parties/party_tab_control.h"

#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "parties/party_mgr.h"
#include "parties/party_set_widgets.h"
#include "parties/party_tab_grid.h"
#include "parties/party_total_mgr.h"

namespace ns_party::part_party {

namespace {

namespace ps = map::stage_select::party_set;
using hero_id = ns_unit::hero::hero_enum::index;
using ns_unit::hero::hero_mgr;

}  // namespace

void control::awake() {
  // What gets hidden is this child and not the component's own object.
  contents_ = ps::find_obj(this, "contents");
  pic_ = ps::find_ref<ns_pic::pic_hero>(this, "contents/pic");
  txt_name_ = ps::find_ref<engine::text>(this, "contents/txt_name");
  txt_info_ = ps::find_ref<engine::text>(this, "contents/txt_info");
  btn_move_ = ps::find_obj(this, "contents/btn_move");
  btn_move_cancel_ = ps::find_obj(this, "contents/btn_move_cancel");
  ps::bind_click<control>(this, "contents/btn_replace", &control::onReplaceClick);
  ps::bind_click<control>(this, "contents/btn_detail", &control::onDetailClick);
  ps::bind_click<control>(this, "contents/btn_manage", &control::onManageClick);
  ps::bind_click<control>(this, "contents/btn_unequip", &control::onUnequipClick);
  ps::bind_click<control>(this, "contents/btn_move", &control::onMoveClick);
  ps::bind_click<control>(this, "contents/btn_move_cancel", &control::onMoveCancelClick);
  add_event();
}

bool control::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(party_mgr::instance().event_party_equip_cancel, this, &control::onEquipCancel);
  return true;
}

bool control::remove_event() { return ComponentCustomCallback::remove_event(); }

bool control::set_info(int32_t in_scene, int32_t in_stage, int32_t in_set, int32_t in_slot) {
  // An invalid scene, set or slot gives hero -1 without asking the manager. owned_hero then
  // returns null and the call ends in reset. The stage is passed on unchecked.
  const int32_t hero = in_scene != -1 && in_set >= 0 && in_slot >= 0
                           ? party_total_mgr::instance().get_party_hero_index(ns_team::team_enum::MY_TEAM, in_scene,
                                                                              in_stage, in_set, in_slot)
                           : -1;
  const auto info = party_tab_grid::owned_hero(hero);
  // The table row is looked up only for an owned hero, so a row that exists also proves info is
  // not null. The lines below rely on this when they use info.
  const auto row = info ? hero_mgr::instance().get_data(hero) : nullptr;
  if (!row) {
    reset();
    return false;
  }
  // Stored only after the lookups succeeded, so the buttons cannot act on a slot whose hero could
  // not be shown.
  scene_index_ = in_scene;
  stage_index_ = in_stage;
  set_index_ = in_set;
  slot_index_ = in_slot;
  hero_index_ = hero;
  ps::set_shown(contents_.get(), true);
  if (ns_pic::pic_hero* pic = pic_.get()) pic->set_info(static_cast<hero_id>(hero), info->lv(), ns_team::team_enum::MY_TEAM);
  if (engine::text* txt = txt_name_.get()) txt->set_text(hero_mgr::instance().str_name_with_job(row.get()));
  if (engine::text* txt = txt_info_.get()) txt->set_text(hero_mgr::instance().str_info(row.get(), info.get()));
  // A new selection starts with the move button showing, even if a move was under way for the slot
  // before.
  set_moving(false);
  party_mgr::instance().dispatch_dark_visible(true);
  return true;
}

// Leaves the two move buttons as they are; the next successful set_info sets them.
void control::reset() {
  scene_index_ = stage_index_ = set_index_ = slot_index_ = hero_index_ = -1;
  ps::set_shown(contents_.get(), false);
  party_mgr::instance().dispatch_dark_visible(false);
}

void control::set_moving(bool in_is_moving) {
  ps::set_shown(btn_move_.get(), !in_is_moving);
  ps::set_shown(btn_move_cancel_.get(), in_is_moving);
}

void control::onReplaceClick() {
  ps::play_click();
  // After a reset these values are all -1. A refused popup ends in the error notice, as for the
  // other buttons that use it.
  party_tab_grid::notice_if_refused(party_mgr::instance().show_replace(scene_index_, stage_index_, set_index_, slot_index_));
}

void control::onDetailClick() {
  ps::play_click();
  // The hero is looked up again at the click, so one no longer owned is passed as null. The
  // temporary shared pointer keeps the record alive until the whole call is done.
  party_tab_grid::notice_if_refused(hero_mgr::instance().show_detail(party_tab_grid::owned_hero(hero_index_).get()));
}

void control::onManageClick() {
  ps::play_click();
  party_tab_grid::notice_if_refused(hero_mgr::instance().show_manage(scene_index_, party_tab_grid::owned_hero(hero_index_).get()));
}

void control::onUnequipClick() {
  ps::play_click();
  // Hero -1 is what empties the slot. The panel is not cleared here: the tab does that when it
  // redraws on the item refresh event.
  party_tab_grid::notice_if_refused(party_total_mgr::instance().party_set(
      true, ns_team::team_enum::MY_TEAM, scene_index_, stage_index_, set_index_, slot_index_, -1, true, true, true,
      true, false));
}

void control::onMoveClick() {
  ps::play_click();
  // FROM_PARTY marks the hero as picked up from a party slot and not from the inventory. The
  // result of the dispatch is not used, so the cancel button appears either way.
  party_mgr::instance().dispatch_party_equip_select(hero_index_, party_enum::equip_type::FROM_PARTY);
  set_moving(true);
}

void control::onMoveCancelClick() {
  ps::play_click();
  // The cancel event is one this panel listens to, so onEquipCancel may already have switched the
  // buttons; setting the same state twice changes nothing.
  party_mgr::instance().dispatch_party_equip_cancel();
  set_moving(false);
}

// Brings the move button back when the move is cancelled from somewhere other than this panel.
void control::onEquipCancel() { set_moving(false); }

}  // namespace ns_party::part_party
