/*
 * Turns a party's slot list into a row of unit models. A party event or a direct call reaches
 * refresh_unit, which looks the party up; refresh_unit_of then rebuilds one item per slot and
 * gives a model to those whose hero is owned. Items are found by their stored slot or hero index,
 * not by their position in the vector, and each rebuild destroys the previous ones, so item
 * pointers must not be kept across a refresh.
 */
#include "parties/party_set_overview.h"

#include "engine/templates.h"
#include "frame/logic_enums.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "parties/party_info.h"
#include "parties/party_info_mgr.h"
#include "parties/party_mgr.h"
#include "parties/party_set_widgets.h"
#include "ui/ui_place.h"
#include "units/unit_mgr.h"
#include "units/unit_ui.h"

namespace map::stage_select::party_set::overview {

namespace {

using hero_id = ns_unit::hero::hero_enum::index;

// Moves every child but in_first behind it, keeping their order, so in_first is drawn first.
void put_first(engine::game_object* in_parent, engine::game_object* in_first) {
  // Copied out first, because reparenting changes the child list being walked.
  std::vector<engine::game_object*> others;
  for (engine::game_object* child : in_parent->children())
    if (child != in_first) others.push_back(child);
  for (engine::game_object* child : others) child->set_parent(in_parent, false);
}

}  // namespace

bool overview_item::set_info(int32_t in_hero_index) {
  // Cleared before the checks, so a rejected index leaves the item answering to no hero.
  hero_index_ = -1;
  if (in_hero_index < 0 || !ns_unit::hero::hero_mgr::instance().get_data(in_hero_index)) return false;
  hero_index_ = in_hero_index;
  set_unit(in_hero_index);
  return true;
}

void overview_item::set_unit(int32_t in_hero_index) {
  dispose_unit();
  const float s = UNIT_SCALE;
  ns_unit::unit_ui* made = ns_unit::unit_mgr::instance().make_unit_ui(
      ns_unit::unit_enum::HERO, in_hero_index, owner(), engine::vec2{0.0f, 0.0f}, engine::vec3{s, s, s},
      logic::enums::ANCHOR_PRESET::CENTER_BOTTOM, true);
  if (!made) return;
  engine::game_object* obj = made->owner();
  obj->set_name("unit");
  put_first(owner(), obj);
  unit_ = made;
}

void overview_item::dispose_unit() {
  if (ns_unit::unit_ui* made = unit_.get()) discard(made->owner());
  unit_ = nullptr;
}

bool overview_abstract::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(ns_party::party_mgr::instance().event_party_item_refresh, this, &overview_abstract::onRefresh);
  return true;
}

bool overview_abstract::remove_event() { return ComponentCustomCallback::remove_event(); }

void overview_abstract::dispose() {
  // Unsubscribed before the items go, so a party event can no longer rebuild them.
  remove_event();
  destroy_items();
  ComponentCustomCallback::dispose();
}

void overview_abstract::destroy_items() {
  for (const auto& item : items_)
    if (item) discard(item->owner());
  items_.clear();
}

int overview_abstract::init_items(int32_t in_count) {
  // Runs before the checks below: a missing template or parent, or a count under 1, leaves the
  // preview empty.
  destroy_items();
  engine::game_object* parent = transform_rect_.get();
  if (item_template_.empty() || !engine::has_template(item_template_) || !parent || in_count < 1) return 0;
  for (int32_t i = 0; i < in_count; ++i) {
    engine::game_object* obj = engine::instantiate(item_template_, parent);
    overview_item* item = obj ? obj->get_component<overview_item>() : nullptr;
    // A slot whose item fails is skipped, so get_item returns null for it and set_info returns
    // false.
    if (!item) {
      discard(obj);
      continue;
    }
    obj->set_name("item_" + std::to_string(i));
    item->reset();
    // Children run from the last slot to the first: with 9 slots, i = 2 gets slot 6.
    item->set_slot_index(in_count - 1 - i);
    items_.emplace_back(item);
  }
  // Laid out before the models go on: a model keeps the spot it was put on.
  ns_ui::rebuild_filled(*parent);
  return 1;
}

int overview_abstract::refresh_unit(int32_t in_scene, int32_t in_set) {
  return refresh_unit_of(ns_party::party_info_mgr_my::instance().get_party_info(in_scene, in_set));
}

int overview_abstract::refresh_unit_of(const ns_party::party_info_abstract* in_info) {
  if (!in_info) return 0;
  const auto& slots = in_info->party_index_list();
  // A null or empty party returns before init_items, so the items already shown stay.
  if (slots.empty() || !init_items(static_cast<int32_t>(slots.size()))) return 0;
  const auto& owned = ns_unit::hero::hero_info_mgr_my::instance();
  for (int32_t p = 0; p < static_cast<int32_t>(slots.size()); ++p) {
    const int32_t hero = in_info->get_party_hero_index(p);
    // Empty slots (-1) and heroes not owned keep their item but get no model, so the other slots
    // hold their places.
    if (hero != -1 && owned.get_item(static_cast<hero_id>(hero))) set_info(p, hero);
  }
  return 1;
}

bool overview_abstract::set_info(int32_t in_slot, int32_t in_hero_index) {
  overview_item* item = get_item(in_slot);
  return item && item->set_info(in_hero_index);
}

overview_item* overview_abstract::get_item(int32_t in_slot) const {
  for (const auto& item : items_)
    if (item && item->slot_index() == in_slot) return item.get();
  return nullptr;
}

overview_item* overview_abstract::get_item_by_hero(int32_t in_hero_index) const {
  // Items without a hero also store -1, so searching for it would return the first empty one.
  if (in_hero_index == -1) return nullptr;
  for (const auto& item : items_)
    if (item && item->hero_index() == in_hero_index) return item.get();
  return nullptr;
}

void overview_abstract::onRefresh(int32_t in_scene, int32_t in_set, bool in_is_force) {
  // An unforced event is dropped while the check holds; a forced one always goes through the
  // virtual refresh_unit, so a derived preview can supply its own party.
  if (in_is_force || !is_party_load_or_manage_shown()) refresh_unit(in_scene, in_set);
}

}  // namespace map::stage_select::party_set::overview
