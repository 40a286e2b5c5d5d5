/*
 * Keeps one column of hero items in line with a team's party and its battle events. refresh
 * rebuilds the column from the current party through add_item, and the event handlers find the
 * item concerned and pass the change on. Events name a team, so the handlers filter by team_,
 * which a derived init must have set before add_event runs. items_ holds refs that can turn null,
 * and the searches skip such entries. A revival or a joker swap reuses the existing item through
 * refill, so the hero keeps its row.
 */
#include "hero_screens/ingame/ingame_list_abstract.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "frame/battle_mgr.h"
#include "frame/scene_mgr.h"
#include "hero_screens/ingame/ingame_item.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "parties/party_info_abstract.h"
#include "parties/party_info_mgr.h"

namespace ns_hero_ui::ingame {

namespace {

// Null means either that the team has no hero manager or that the manager gave no record; the
// callers treat both alike.
std::shared_ptr<ns_unit::hero::hero_info> owned_hero(ns_team::team_enum::team_type in_team, int32_t in_hero_index) {
  const ns_unit::hero::hero_info_mgr* heroes = battle_mgr::instance().get_hero_info_mgr(in_team);
  return heroes != nullptr ? heroes->get_item(static_cast<ns_unit::hero::hero_enum::index>(in_hero_index)) : nullptr;
}

// The item's place in the column, below the previous ones.
void place(ingame_item& io_item, size_t in_position) {
  // Position 0 gives a y of -ITEM_TOP and position 2 gives -ITEM_TOP - 2 * ITEM_STEP. x is kept,
  // as the item itself moves it between its states.
  if (auto* rect = io_item.owner()->get_component<engine::rect_transform>())
    rect->set_anchored_position({rect->anchored_position().x,
                                 -ingame_list_abstract::ITEM_TOP -
                                     ingame_list_abstract::ITEM_STEP * static_cast<float>(in_position)});
}

}  // namespace

// init is virtual and sets the team in the derived bars, so it has to run before a handler can be
// called.
void ingame_list_abstract::awake() {
  init();
  add_event();
}

// Drops the refs without destroying the objects behind them; dispose_items does both.
void ingame_list_abstract::init() { items_.clear(); }

bool ingame_list_abstract::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  ns_unit::hero::hero_mgr& heroes = ns_unit::hero::hero_mgr::instance();
  listen(heroes.event_ingame_refresh, this, &ingame_list_abstract::onRefresh);
  listen(heroes.event_cooltime_set, this, &ingame_list_abstract::onCooltimeSet);
  listen(heroes.event_hp_set, this, &ingame_list_abstract::onHpSet);
  listen(heroes.event_hp_type_set, this, &ingame_list_abstract::onHpTypeSet);
  listen(heroes.event_curse_set, this, &ingame_list_abstract::onCurseSet);
  listen(heroes.event_curse_visible, this, &ingame_list_abstract::onCurseVisible);
  listen(heroes.event_buff_visible, this, &ingame_list_abstract::onBuffVisible);
  listen(heroes.event_skill_use, this, &ingame_list_abstract::onSkillUse);
  listen(heroes.event_revival, this, &ingame_list_abstract::onRevival);
  battle_mgr& battle = battle_mgr::instance();
  listen(battle.event_unit_dead, this, &ingame_list_abstract::onUnitDead);
  listen(battle.event_joker_change_succ, this, &ingame_list_abstract::onJokerChangeSucc);
  return true;
}

void ingame_list_abstract::dispose() {
  ComponentCustomCallback::dispose();
  dispose_items();
}

bool ingame_list_abstract::refresh() {
  // Without a prefab the present items stay. The later false returns leave the bar empty, because
  // the items are destroyed just below.
  if (prefab_item_.empty()) return false;
  dispose_items();
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scenes == nullptr || battle_mgr::instance().get_hero_info_mgr(team_) == nullptr) return false;
  const int32_t scene = scenes->current_battle_scene_index_for_party();
  const ns_party::party_info_mgr& parties = ns_party::party_info_mgr::get_info_mgr(team_);
  const ns_party::party_info_abstract* party = parties.get_party_info(scene, parties.get_current_set_index(scene));
  if (party == nullptr || party->party_index_list().empty()) return false;
  const bool use_injury = scenes->is_use_injury_scene(scene);
  for (const int32_t slot : party->party_index_list()) {
    const int32_t hero = party->get_party_hero_index(slot);
    // Skipped slots leave no gap, since add_item counts the rows made so far: if the slots hold 5,
    // -1 and 8 and both heroes qualify, they take rows 0 and 1. An injured hero is left out only
    // in scenes that use injuries.
    if (hero == -1) continue;
    const auto owned = owned_hero(team_, hero);
    if (owned == nullptr || (use_injury && owned->is_injury())) continue;
    add_item(hero, owned->lv());
  }
  // True says that the party was read, not that a row was made: the heroes may all have been
  // skipped.
  return true;
}

bool ingame_list_abstract::add_item(int32_t in_hero_index, int32_t in_lv) {
  if (in_lv < 1 || in_hero_index == -1 || prefab_item_.empty()) return false;
  auto row = ns_unit::hero::hero_mgr::instance().get_data(in_hero_index);
  if (row == nullptr) return false;
  engine::game_object* made = engine::instantiate(prefab_item_, owner());
  ingame_item* item = made != nullptr ? made->get_component<ingame_item>() : nullptr;
  if (item == nullptr) {
    // A prefab without the item component would otherwise leave a stray object under the bar.
    if (made != nullptr) engine::destroy(made);
    return false;
  }
  // The new item is not in items_ yet, so the size is exactly its zero-based row.
  place(*item, items_.size());
  // A false result does not drop the row: a hero without a battle unit still takes its place in
  // the column.
  item->set_info(team_, std::move(row), in_lv);
  set_item_after_init(item);
  items_.emplace_back(item);
  return true;
}

ingame_item* ingame_list_abstract::get_item_using_hero_index(int32_t in_hero_index) const {
  // An item without hero data also reports -1, so a search for -1 would return such an item
  // instead of nothing.
  if (in_hero_index == -1) return nullptr;
  for (const engine::ref<ingame_item>& each : items_)
    if (ingame_item* item = each.get(); item != nullptr && item->hero_index() == in_hero_index) return item;
  return nullptr;
}

ingame_item* ingame_list_abstract::get_item_using_id(int32_t in_unit_id) const {
  // unit_id() is -1 until an item has been filled, so a negative id would match an unfilled one.
  if (in_unit_id < 0) return nullptr;
  for (const engine::ref<ingame_item>& each : items_)
    if (ingame_item* item = each.get(); item != nullptr && item->unit_id() == in_unit_id) return item;
  return nullptr;
}

// Null for a position past the end, and also for an entry whose item is gone.
ingame_item* ingame_list_abstract::item_at(size_t in_position) const {
  return in_position < items_.size() ? items_[in_position].get() : nullptr;
}

void ingame_list_abstract::dispose_items() {
  for (const engine::ref<ingame_item>& each : items_)
    if (ingame_item* item = each.get()) engine::destroy(item->owner());
  items_.clear();
}

// Both teams can field the same hero, so the index alone is not enough; an event for the other
// team gives null and its handler does nothing.
ingame_item* ingame_list_abstract::item_of(team_type in_team, hero_index in_hero) const {
  return in_team == team_ ? get_item_using_hero_index(in_hero) : nullptr;
}

void ingame_list_abstract::onCooltimeSet(team_type in_team, hero_index in_hero, int32_t in_seconds) {
  if (ingame_item* item = item_of(in_team, in_hero)) item->set_skill_cooltime(in_seconds);
}

void ingame_list_abstract::onHpSet(team_type in_team, hero_index in_hero, int32_t in_hp, int32_t in_max,
                                   int32_t in_prev) {
  if (ingame_item* item = item_of(in_team, in_hero)) item->set_hp(in_hp, in_max, in_prev);
}

void ingame_list_abstract::onHpTypeSet(team_type in_team, hero_index in_hero,
                                       ns_unit::unit_enum::hp_gauge_type in_type) {
  if (ingame_item* item = item_of(in_team, in_hero)) item->set_hp_gauge(in_type);
}

void ingame_list_abstract::onCurseSet(team_type in_team, hero_index in_hero, int32_t in_value, int32_t in_max) {
  if (ingame_item* item = item_of(in_team, in_hero)) item->set_curse(in_value, in_max);
}

void ingame_list_abstract::onCurseVisible(team_type in_team, hero_index in_hero, bool in_is_visible) {
  if (ingame_item* item = item_of(in_team, in_hero)) item->set_visible_curse_gauge(in_is_visible);
}

void ingame_list_abstract::onBuffVisible(team_type in_team, hero_index in_hero, int32_t in_buff, bool in_is_visible) {
  if (ingame_item* item = item_of(in_team, in_hero)) item->set_visible_buff_icon(in_buff, in_is_visible);
}

void ingame_list_abstract::onSkillUse(team_type in_team, hero_index in_hero) {
  if (ingame_item* item = item_of(in_team, in_hero)) item->show_skill_effect();
}

void ingame_list_abstract::onRevival(team_type in_team, hero_index in_hero) {
  if (in_team == team_) refill(get_item_using_hero_index(in_hero), in_hero);
}

// Matches by unit id where the other handlers use the hero index. True means that an item was
// found and turned to its dead look.
bool ingame_list_abstract::onUnitDead(const ns_unit::unit_dead_data& in_data) {
  if (in_data.unit_type() != ns_unit::unit_enum::HERO || in_data.team() != team_) return false;
  ingame_item* item = get_item_using_id(in_data.unit_id());
  if (item == nullptr) return false;
  item->set_dead(in_data.unit_pos().x, in_data.unit_pos().y);
  return true;
}

// The item still carries the replaced hero, so it is found by in_src and filled with in_joker.
// Once joker 7 has replaced hero 3, events for 7 find this item and those for 3 no longer do.
void ingame_list_abstract::onJokerChangeSucc(team_type in_team, hero_index in_src, hero_index in_joker) {
  if (in_team == team_) refill(get_item_using_hero_index(in_src), in_joker);
}

// Both lookups finish before the item is touched, so a missing record or data row leaves it
// showing the old hero and the list's state unchanged. set_info then reads the unit id afresh,
// which later death events are matched against.
void ingame_list_abstract::refill(ingame_item* io_item, int32_t in_hero_index) {
  if (io_item == nullptr) return;
  const auto owned = owned_hero(team_, in_hero_index);
  auto row = ns_unit::hero::hero_mgr::instance().get_data(in_hero_index);
  if (owned == nullptr || row == nullptr) return;
  io_item->set_info(team_, std::move(row), owned->lv());
  io_item->rotation_ani_start();
  // The call is virtual: in the player's bar it also ends a pending swap, with the slow speed, the
  // chosen joker and the arrows.
  set_state(state::SKILL);
}

}  // namespace ns_hero_ui::ingame
