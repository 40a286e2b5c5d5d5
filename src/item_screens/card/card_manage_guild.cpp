/*
 * Runs the guild deck popup with its deck panel and slot row. The popup keeps one stage number, a
 * held region or -1 for the battle deck, and passes it with the fixed guild scene to the current
 * panel. The panel stores both but draws no slots itself: it dispatches guild events carrying the
 * stage, and the row answers by rebuilding its slots from that stage's deck. A placement goes the
 * other way, from the shared deck event through the panel into card_equip_total_mgr.
 */
#include "item_screens/card/card_manage_guild.h"

#include "item_screens/card/card_manage.h"
#include "frame/util_mgr.h"
#include "guild/defence/guild_card_equip_info_mgr.h"
#include "guild/defence/guild_card_equip_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_equip_mgr.h"
#include "items/card_equip_total_mgr.h"
#include "items/card_info_mgr.h"
#include "items/card_mgr.h"
#include "ui/popup_links.h"

namespace ns_card_ui::manage_guild {
namespace {

ns_card_equip::card_equip_mgr& deck_events() { return ns_card_equip::card_equip_mgr::instance(); }
ns_guild_card_equip::guild_card_equip_mgr& guild_events() { return ns_guild_card_equip::guild_card_equip_mgr::instance(); }

}  // namespace

// --- popup ---

void card_manage_guild::init() {
  manage::bind_close_button(*this);
  manage::init_manage_tabs<type>(part_base_, *owner(), [this](type in_type) { onClickTab(in_type); });
}

bool card_manage_guild::add_event() {
  if (!popup::add_event()) return false;
  // Taken and left alone: the guild panels follow the guild deck events instead.
  listen(deck_events().event_equip_refresh, this, &card_manage_guild::onEquipRefresh);
  return true;
}

bool card_manage_guild::remove_event() { return popup::remove_event(); }

bool card_manage_guild::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 3) return false;
  const util_mgr& util = util_mgr::instance();
  const int32_t stage = util.convert_to_type<int32_t>(in_obj_list, 0, -1);
  // A region the player doesn't hold falls back to the battle deck: stage 7 stays 7 when held and
  // becomes -1 otherwise.
  stage_index_ = ns_guild::guild_stage_info_mgr::instance().is_guild_my_region(stage) ? stage : -1;
  type tab = static_cast<type>(util.convert_to_type<int32_t>(in_obj_list, 1, PARTY));
  // Without cards there is nothing to place or manage, so the requested tab gives way to PICK.
  if (ns_card::card_info_mgr_my::instance().count() < 1) tab = PICK;
  set_part(tab);
  return true;
}

void card_manage_guild::onClickTab(type in_type) {
  ns_popup::links::play_click_sound();
  set_part(in_type);
}

int card_manage_guild::set_part(type in_type) {
  part_base_.set_type(in_type, false);
  return refresh_current_part();
}

int card_manage_guild::refresh_current_part() {
  // The stage takes the second place, where the normal popup passes its deck set, so a panel used
  // by both has to read that number differently.
  return part_base_.refresh_current_part_using_params(static_cast<int32_t>(SCENE_INDEX), stage_index_) ? 1 : 0;
}

bool card_manage_guild::hide(bool in_use_tween) {
  // Names the guild scene whichever stage was edited, a region's defence deck included.
  deck_events().dispatch_my_team_remake(SCENE_INDEX);
  return popup::hide(in_use_tween);
}

void card_manage_guild::dispose() {
  // Events go first, so none can reach the popup while its panels are being released.
  remove_event();
  part_base_.dispose();
  popup::dispose();
}

namespace party {

// --- deck panel ---

void party::init() {
  if (engine::game_object* obj = owner()->find_child("setting_scene"))
    setting_scene_ = obj->get_component<setting_scene>();
  util_mgr::instance().check_null(TAG, setting_scene_.get(), "setting_scene");
}

bool party::add_event() {
  // Placements come from the shared deck manager, card changes from card_mgr and guild deck
  // changes from the guild manager; the last two both end in refresh_internal.
  if (!part_abstract::add_event()) return false;
  listen(deck_events().event_equip_set, this, &party::onEquipSet);
  listen(ns_card::card_mgr::instance().event_refresh, this, &party::onRefresh);
  listen(guild_events().event_refresh, this, &party::onGuildRefresh);
  return true;
}

bool party::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& util = util_mgr::instance();
  scene_index_ = util.convert_to_type<int32_t>(in_obj_list, 0, static_cast<int32_t>(card_manage_guild::SCENE_INDEX));
  stage_index_ = util.convert_to_type<int32_t>(in_obj_list, 1, -1);
  // The label is optional: a panel without it still stores its numbers and refreshes the deck and
  // inventory.
  if (setting_scene* label = setting_scene_.get()) label->set_info(scene_index_, stage_index_);
  refresh_internal();
  return true;
}

void party::refresh_party() const { guild_events().dispatch_equip_item_refresh(stage_index_); }
void party::refresh_inventory() const { guild_events().dispatch_inventory_refresh(stage_index_); }

void party::refresh_internal() const {
  refresh_party();
  refresh_inventory();
}

void party::onEquipSet(int32_t in_slot, int32_t in_inventory_index) {
  // The placement event isn't tied to one popup, so a hidden panel must not act on it. The deck is
  // addressed by the scene and stage of the last refresh.
  if (!is_active_and_enabled()) return;
  ns_card_equip::card_equip_total_mgr::instance().equip_set(ns_team::team_enum::MY_TEAM, scene_index_, stage_index_, 0,
                                                            in_slot, in_inventory_index, true, true, false, true,
                                                            false);
}

void party::onRefresh() {
  if (is_active_and_enabled()) refresh_internal();
}

void party::onGuildRefresh(int32_t in_stage) {
  // A negative stage means any region: a panel on stage 4 redraws for -1 and 4 but not for 5.
  if (is_active_and_enabled() && (in_stage < 0 || in_stage == stage_index_)) refresh_internal();
}

namespace equip {

// --- deck row ---

void equip::awake() {
  if (engine::game_object* obj = owner()->find_child("list")) list_ = obj->get_component<manage::party::equip::list>();
  util_mgr::instance().check_null(TAG, list_.get(), "list");
  if (manage::party::equip::list* slots = list_.get()) slots->add_event();
  add_event();
}

bool equip::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(deck_events().event_equip_item_refresh, this, &equip::onEquipItemRefresh);
  listen(guild_events().event_equip_item_refresh, this, &equip::onGuildEquipItemRefresh);
  return true;
}

void equip::onEquipItemRefresh(int32_t, int32_t) {
  // The event's scene and set are ignored; the row rebuilds the deck of the last stage it was
  // told. Before the first guild event that is -1, the battle deck.
  if (is_active_and_enabled()) remake_list(stage_index_);
}

void equip::onGuildEquipItemRefresh(int32_t in_stage) {
  if (!is_active_and_enabled()) return;
  // Kept so that later plain deck events, which carry no stage, rebuild this same deck. A hidden
  // row returns earlier and keeps its old stage.
  stage_index_ = in_stage;
  remake_list(in_stage);
}

int equip::remake_list(int32_t in_stage) {
  manage::party::equip::list* slots = list_.get();
  if (!slots) return 0;
  // The battle deck lives in the general deck store under the guild scene, while region decks come
  // from the guild store by stage.
  if (in_stage < 0)
    return slots->remake_items_of(ns_card_equip::card_equip_info_mgr_my::instance().get_equip_info(
        card_manage_guild::SCENE_INDEX, -1));
  // A region visited the first time gets its empty deck here.
  return slots->remake_items_of(ns_guild_card_equip::guild_card_equip_info_mgr::instance().get_item(in_stage, true));
}

}  // namespace equip
}  // namespace party
}  // namespace ns_card_ui::manage_guild
