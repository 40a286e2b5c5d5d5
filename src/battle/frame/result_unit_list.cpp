/*
 * Builds the row of party heroes in a battle result. list::set_info finds the scene's party and
 * has add_card make one item per hero, and each item makes a hero card plus a card for each
 * equipped soldier it finds. Spacing and scale are worked out after the last card, because both
 * depend on how many were really made. Afterwards the refresh handlers find a card by hero or
 * inventory index and renew its growth button.
 */
#include "battle/frame/result_unit_list.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "battle/frame/owned_objects.h"
#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "frame/battle_enums.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_equip_enum.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr.h"
#include "parties/party_info.h"
#include "parties/party_info_mgr.h"

namespace ns_scene_ingame::result::unit {

namespace {

// Instantiates a template and returns its T. An object that lacks the component is destroyed
// again, so null means nothing was left under the parent.
template <class T>
T* make_under(const std::string& in_prefab, engine::game_object* in_parent) {
  if (in_prefab.empty() || in_parent == nullptr) return nullptr;
  engine::game_object* made = engine::instantiate(in_prefab, in_parent);
  if (made == nullptr) return nullptr;
  if (T* found = made->get_component<T>()) return found;
  engine::destroy(made);
  return nullptr;
}

}  // namespace

void item::destroy_cards() {
  if (hero_item* hero = item_hero_.get()) engine::destroy(hero->owner());
  item_hero_ = nullptr;
  destroy_owners(items_soldier_);
}

bool item::set_info(int32_t in_scene_index, const hero_item::hero_ptr& in_hero_info, bool in_use_grow_btn) {
  destroy_cards();
  // Checked after the old cards are gone, so a refused item is empty rather than showing its
  // former hero.
  if (in_scene_index == -1 || !in_hero_info || !transform_soldier_) return false;
  hero_item* hero = make_under<hero_item>(prefab_item_hero_, owner());
  if (hero == nullptr) return false;
  item_hero_ = hero;
  // A hero that gained nothing keeps a blank card; its soldiers are listed all the same.
  hero->set_info(in_hero_info, in_use_grow_btn);
  const auto& equip = ns_soldier_equip::soldier_equip_info_mgr_my::instance();
  const auto& soldiers = ns_unit::soldier::soldier_info_mgr_my::instance();
  const auto hero_index = static_cast<int32_t>(in_hero_info->index());
  for (int slot = 0; slot < ns_soldier_equip::soldier_equip_enum::MAX_SLOT_COUNT; ++slot) {
    const int32_t inventory_index = equip.get_inventory_index(in_scene_index, hero_index, slot);
    // A negative index marks a slot without a soldier; later slots may still hold one, so the loop
    // goes on.
    if (inventory_index < 0) continue;
    const soldier_item::soldier_ptr soldier = soldiers.get_item(inventory_index);
    if (!soldier) continue;
    soldier_item* card = make_under<soldier_item>(prefab_item_soldier_, transform_soldier_.get());
    // The template and the row are the same for every slot, so after one failure the rest are not
    // tried.
    if (card == nullptr) break;
    // The result is ignored on purpose of the layout: a soldier that gained nothing keeps its
    // place as a blank card.
    card->set_info(soldier, in_use_grow_btn);
    items_soldier_.emplace_back(card);
  }
  return true;
}

void list::awake() { add_event(); }

bool list::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(ns_unit::hero::hero_mgr::instance().event_refresh, this, &list::onHeroRefresh);
  listen(ns_unit::soldier::soldier_mgr::instance().event_refresh_item, this, &list::onSoldierRefresh);
  return true;
}

void list::dispose() {
  ComponentCustomCallback::dispose();
  destroy_items();
}

void list::destroy_items() { destroy_owners(items_); }

bool list::spacing_for(size_t in_count, float& out_spacing) {
  if (in_count < 2) return false;
  // Linear between two and seven cards. Four cards give (4 - 2) / 5 = 0.4, so 80 - 65 * 0.4 = 54;
  // eight cards clamp to 1 and stay at 15.
  const float ratio = std::clamp((static_cast<float>(in_count) - 2.0f) / 5.0f, 0.0f, 1.0f);
  out_spacing = std::trunc(80.0f + (15.0f - 80.0f) * ratio);
  return true;
}

bool list::set_info(int32_t in_scene_index, bool in_use_grow_btn) {
  engine::game_object* parent = transform_list_.get();
  // Checked before anything is destroyed, so a list without its parts keeps its cards.
  if (prefab_item_.empty() || parent == nullptr) return false;
  destroy_items();
  is_joker_used_ = false;
  int32_t scene = in_scene_index;
  // Without a scene manager the scene stays -1, and item::set_info then refuses each card.
  if (scene == -1)
    if (const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance())
      scene = scenes->current_battle_scene_index_for_party();
  const auto& parties = ns_party::party_info_mgr_my::instance();
  // With no party the old cards are still gone and the call returns true with an empty list.
  if (const ns_party::party_info* party = parties.get_party_info(scene, parties.get_current_set_index(scene))) {
    for (const int32_t slot : party->party_index_list())
      add_card(scene, party->get_party_hero_index(slot), in_use_grow_btn);
    // Jokers come after the party heroes, and items_ keeps that order. The flag needs a card that
    // was really made, so an empty joker slot does not set it.
    for (const int32_t slot : party->joker_index_list())
      if (add_card(scene, party->get_joker_hero_index(slot), in_use_grow_btn)) is_joker_used_ = true;
  }
  float spacing = 0.0f;
  if (engine::horizontal_layout_group* layout = layout_group_.get(); layout != nullptr && spacing_for(items_.size(), spacing))
    layout->set_spacing(spacing);
  // Must follow the spacing above, since it starts from the layout's current spacing and only ever
  // tightens it.
  fit_into_row();
  if (auto* rect = parent->get_component<engine::rect_transform>()) rect->set_anchored_position({LIST_START_X, 0.0f});
  return true;
}

void list::fit_into_row() {
  engine::game_object* cards = transform_list_.get();
  engine::horizontal_layout_group* layout = layout_group_.get();
  if (cards == nullptr) return;
  // Undoes the shrinking an earlier, fuller party may have left, before the early returns below.
  cards->set_local_scale({1.0f, 1.0f, 1.0f});
  // The row the cards run along from its left edge: the list's origin's parent.
  const engine::game_object* origin = cards->parent();
  const engine::game_object* row = origin != nullptr ? origin->parent() : nullptr;
  const auto* row_rect = row != nullptr ? row->get_component<engine::rect_transform>() : nullptr;
  // The first card's width stands for the width of all of them.
  const auto* first = items_.empty() || !items_.front() ? nullptr : items_.front()->owner()->get_component<engine::rect_transform>();
  if (row_rect == nullptr || first == nullptr || layout == nullptr) return;
  const float room = row_rect->size().x;
  const float count = static_cast<float>(items_.size());
  const float card = first->size().x;
  const float gaps = count - 1.0f;
  if (room <= 0.0f || count * card + gaps * layout->spacing() <= room) return;
  // A full party (jokers too) first closes up its gaps, then shrinks to the row.
  const float spacing = gaps > 0.0f ? std::max(MIN_SPACING, (room - count * card) / gaps) : 0.0f;
  layout->set_spacing(std::min(layout->spacing(), spacing));
  const float needed = count * card + gaps * layout->spacing();
  if (needed > room) cards->set_local_scale({room / needed, room / needed, 1.0f});
}

// True only when the card ended up in items_. An item that cannot be filled is destroyed at once,
// so it takes no room and is not counted for the spacing.
bool list::add_card(int32_t in_scene_index, int32_t in_hero_index, bool in_use_grow_btn) {
  if (in_hero_index < 0) return false;
  const hero_item::hero_ptr hero = ns_unit::hero::hero_info_mgr_my::instance().get_item(
      static_cast<ns_unit::hero::hero_enum::index>(in_hero_index));
  if (!hero) return false;
  item* card = make_under<item>(prefab_item_, transform_list_.get());
  if (card == nullptr) return false;
  if (!card->set_info(in_scene_index, hero, in_use_grow_btn)) {
    engine::destroy(card->owner());
    return false;
  }
  items_.emplace_back(card);
  return true;
}

// Renews the growth button alone; the experience text and gauge keep showing what the battle gave.
void list::onHeroRefresh(ns_unit::hero::hero_enum::index in_hero_index) {
  if (in_hero_index == -1) return;
  for (const engine::ref<item>& each : items_) {
    const item* card = each.get();
    hero_item* hero = card != nullptr ? card->item_hero() : nullptr;
    if (hero == nullptr || hero->hero_index() != in_hero_index) continue;
    hero->refresh_grow_btn(true);
    return;
  }
}

// The soldier may stand under any hero, so each item's cards are searched until the first match.
// Blank cards report -1, which the check on the index keeps from matching.
void list::onSoldierRefresh(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return;
  for (const engine::ref<item>& each : items_) {
    const item* card = each.get();
    if (card == nullptr) continue;
    for (const engine::ref<soldier_item>& soldier : card->items_soldier()) {
      if (soldier_item* found = soldier.get(); found != nullptr && found->inventory_index() == in_inventory_index) {
        found->refresh_grow_btn(true);
        return;
      }
    }
  }
}

std::string joker_exp_help() {
  const util_mgr& util = util_mgr::instance();
  // The figure comes from JOKER_EXP_RATIO, so the help text follows a change to that constant.
  return ns_goods::filled_text(lang_mgr::instance().get_text("JOKER_EXP_HELP"),
                               util.str_num(util.convert_percent(ns_unit::unit_enum::JOKER_EXP_RATIO)));
}

}  // namespace ns_scene_ingame::result::unit
