/*
 * Ties the shared formation editor to one guild region. party_set::refresh stores scene, set and
 * stage, chooses defence or attack mode from who holds the region, and then sends refresh events
 * rather than calling the other views. The grid, joker row and preview listen for the region party
 * event and each keep a stage of their own. While that stage is negative they follow the scene
 * set; after a region has been shown they ignore it.
 */
#include "guild/screens/guild_party_set.h"

#include "abilities/setting_scene.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "frame/util_mgr.h"
#include "guild/defence/guild_party_info_mgr.h"
#include "guild/defence/guild_party_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "parties/party_mgr.h"
#include "parties/party_set_hero_brief.h"
#include "parties/party_set_links.h"
#include "parties/party_set_widgets.h"
#include "ui/layout_refresh.h"
#include "world_map/stage_data_mgr.h"

namespace ns_guild::select::party_set {
namespace {

namespace editor = map::stage_select::party_set;
using editor::find_obj;
using editor::is_live;
using editor::set_shown;

ns_party::party_mgr& party() { return ns_party::party_mgr::instance(); }
ns_guild_party::guild_party_mgr& regions() { return ns_guild_party::guild_party_mgr::instance(); }
ns_guild_party::guild_party_info_mgr& region_parties() { return ns_guild_party::guild_party_info_mgr::instance(); }

// Gives -1 as the fallback for an entry that cannot be converted, the same value the index fields
// use for nothing shown.
int32_t entry(const logic::enums::obj_list& in_list, int in_index) {
  return util_mgr::instance().convert_to_type<int32_t>(in_list, in_index, -1);
}

}  // namespace

// --- the part ------------------------------------------------------------------------

void party_set::awake() {
  btn_start_ = find_obj(this, "btn_start");
  btn_give_up_ = find_obj(this, "btn_give_up");
  btn_party_load_ = find_obj(this, "btn_party_load");
  btn_party_unequip_ = find_obj(this, "btn_party_unequip");
  party_set_abstract::awake();
}

bool party_set::add_event() {
  if (!party_set_abstract::add_event()) return false;
  listen(regions().event_party_item_refresh, this, &party_set::onGuildItemRefresh);
  return true;
}

bool party_set::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 3) return false;
  scene_index_ = entry(in_obj_list, 0);
  set_index_ = entry(in_obj_list, 1);
  stage_index_ = entry(in_obj_list, 2);
  const map::stage_data_ptr stage = map::stage_data_mgr::instance().get_item(stage_index_);
  if (!stage) return false;
  // Has to be settled before the calls below: the label, show_buttons and refresh_internal all
  // branch on it.
  is_defence_ = guild_stage_info_mgr::instance().is_guild_my_region(stage_index_);
  const editor::party_set_links& links = editor::party_set_links::instance();
  // The links are optional hooks, so an unset one is skipped and the rest of the refresh goes on.
  if (links.bg_set_stage) links.bg_set_stage(bg(), stage_index_);
  if (links.field_set_stage) links.field_set_stage(field(), stage_index_);
  if (editor::hero_brief* picked = brief()) picked->set_scene_index(scene_index_);
  // The label names the region in defence mode, the scene otherwise.
  if (ns_card_ui::setting_scene* label = setting_scene_label())
    label->set_info(scene_index_, is_defence_ ? stage_index_ : -1);
  show_buttons();
  if (engine::game_object* start = btn_start_.get())
    if (engine::game_object* txt = start->find_child("txt"))
      if (auto* label = txt->get_component<engine::text>()) label->set_text(stage->name());
  layout_refresh::dispatch_refresh();
  // Comes last because it sends events that lead back here: onGuildItemRefresh compares the
  // event's stage with stage_index_, which must already hold the new region.
  refresh_internal(false);
  return true;
}

// Two different tests are at work: start depends on the player's team, the other three on the
// player's own regions. For a region held by a teammate, start and give-up are both hidden while
// load and unequip stay visible.
void party_set::show_buttons() const {
  set_shown(btn_start_.get(), !guild_stage_info_mgr::instance().is_guild_my_team_region(stage_index_));
  set_shown(btn_party_load_.get(), !is_defence_);
  set_shown(btn_party_unequip_.get(), !is_defence_);
  set_shown(btn_give_up_.get(), is_defence_);
}

// The force flag travels only with the scene set's event; the region event carries nothing but the
// stage. The inventory event carries all three indices, since its listeners need the stage to tell
// which party is being edited.
void party_set::refresh_internal(bool in_is_force) {
  if (is_defence_) {
    regions().dispatch_party_item_refresh(stage_index_);
  } else {
    party().dispatch_party_item_refresh(scene_index_, set_index_, in_is_force);
  }
  regions().dispatch_inventory_refresh(scene_index_, set_index_, stage_index_);
  party().dispatch_party_equip_cancel();
}

// This and the three handlers below pass the event to the base only while the part is live. A
// dropped event is not remembered here; the next refresh sends the events again.
void party_set::onPartySet(int32_t in_slot, int32_t in_hero_index) {
  if (is_live(this)) party_set_abstract::onPartySet(in_slot, in_hero_index);
}

void party_set::onJokerSet(int32_t in_slot, int32_t in_hero_index) {
  if (is_live(this)) party_set_abstract::onJokerSet(in_slot, in_hero_index);
}

void party_set::onRefresh(int32_t in_scene, int32_t in_set, bool in_is_force) {
  if (is_live(this)) party_set_abstract::onRefresh(in_scene, in_set, in_is_force);
}

void party_set::onItemRefresh(int32_t in_scene, int32_t in_set, bool in_is_force) {
  if (is_live(this)) party_set_abstract::onItemRefresh(in_scene, in_set, in_is_force);
}

void party_set::onPartyUnequipClick() {
  if (!is_defence_) party_set_abstract::onPartyUnequipClick();
}

void party_set::onGuildItemRefresh(int32_t in_stage) {
  // Party events are sent for other regions too, so the stage is compared before the count and
  // badge are redrawn.
  if (is_live(this) && in_stage == stage_index_) refresh_count_and_badge();
}

// --- the grid ---------------------------------------------------------------------------

void party_list::init() {
  party_list_abstract::init();
  use_injury_ = true;
}

bool party_list::add_event() {
  if (!party_list_abstract::add_event()) return false;
  listen(regions().event_party_item_refresh, this, &party_list::onGuildRefresh);
  return true;
}

// Storing the stage switches the grid to region mode. After refresh(12), for example, the scene
// and set overload returns 0 without drawing, so a later scene event cannot paint the attack party
// over region 12. Nothing in this class sets the stage back to -1.
int party_list::refresh(int32_t in_stage) {
  if (in_stage < 0) return 0;
  stage_index_ = in_stage;
  return refresh_grid(region_parties().get_item(in_stage, true));
}

int party_list::refresh(int32_t in_scene, int32_t in_set) {
  return stage_index_ < 0 ? party_list_abstract::refresh(in_scene, in_set) : 0;
}

// The negative test is repeated here because refresh would only return 0 and set_state would still
// run, ending the current state for an event that names no region.
void party_list::onGuildRefresh(int32_t in_stage) {
  if (in_stage < 0) return;
  refresh(in_stage);
  set_state(NONE);
}

// --- the joker row ------------------------------------------------------------------------

void joker_list::init() {
  joker_list_abstract::init();
  use_injury_ = true;
}

bool joker_list::add_event() {
  if (!joker_list_abstract::add_event()) return false;
  listen(regions().event_party_item_refresh, this, &joker_list::onGuildRefresh);
  return true;
}

// Keeps its own copy of the stage, apart from the grid's, so the joker row changes to region mode
// by its own event and not through party_list.
int joker_list::refresh(int32_t in_stage) {
  if (in_stage < 0) return 0;
  stage_index_ = in_stage;
  return refresh_from_party(region_parties().get_item(in_stage, true), false);
}

int joker_list::refresh(int32_t in_scene, int32_t in_set) {
  return stage_index_ < 0 ? joker_list_abstract::refresh(in_scene, in_set) : 0;
}

void joker_list::onGuildRefresh(int32_t in_stage) {
  if (in_stage < 0) return;
  refresh(in_stage);
  // Runs after the row is redrawn, so a pick made on the former jokers does not carry over to the
  // new ones.
  clear_pick();
}

// --- the preview --------------------------------------------------------------------------

bool overview::add_event() {
  if (!overview_abstract::add_event()) return false;
  listen(regions().event_party_item_refresh, this, &overview::onGuildRefresh);
  return true;
}

// The stage is stored before the lookup, so even a region for which no party is found turns the
// scene set overload off.
int overview::refresh_unit(int32_t in_stage) {
  if (in_stage < 0) return 0;
  stage_index_ = in_stage;
  return refresh_unit_of(region_parties().find(in_stage));
}

int overview::refresh_unit(int32_t in_scene, int32_t in_set) {
  return stage_index_ < 0 ? overview_abstract::refresh_unit(in_scene, in_set) : 0;
}

void overview::onGuildRefresh(int32_t in_stage) {
  if (in_stage >= 0) refresh_unit(in_stage);
}

}  // namespace ns_guild::select::party_set
