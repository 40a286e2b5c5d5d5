/*
 * Builds a row of card items from the player's card set for a scene and rebuilds it when a deck
 * changes. A refresh destroys the old items, finds the set, makes one item per slot and lays the
 * row out once filled. Each item asks the registered face widget to draw its card and falls back
 * to a card back. The list also answers one tutorial state by pointing the tutorial at an item.
 */
#include "world_map/team_overview_card_list.h"

#include <any>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "frame/atlas_mgr.h"
#include "frame/scene_enum.h"
#include "frame/sprite_name_common.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_equip_mgr.h"
#include "items/card_info.h"
#include "items/card_info_mgr.h"
#include "items/card_mgr.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"
#include "ui/tutorial_mgr.h"
#include "ui/ui_place.h"

namespace map::stage_select::stage::mid {
namespace {

using T = ns_tutorial::tutorial_enum;

// A function-local static is created on first use, so registering a maker works even during static
// initialisation.
card_face_maker& face_maker() {
  static card_face_maker maker;
  return maker;
}

card_face* face_on(engine::game_object* in_contents) {
  const card_face_maker& maker = face_maker();
  return in_contents && maker ? maker(*in_contents) : nullptr;
}

// The set a refresh reads: the scene's current one for -1, set 0 for the arena's -1.
int32_t deck_set(int32_t in_scene_index, int32_t in_set_index) {
  // An explicit set wins: 2 stays 2 in any scene. Only a negative one is resolved, to 0 for the
  // arena and to the current set elsewhere.
  if (in_set_index >= 0) return in_set_index;
  if (in_scene_index == ns_scene::scene_enum::PVP_BASIC) return 0;
  return ns_card_equip::card_equip_info_mgr_my::instance().get_current_set_index(in_scene_index);
}

}  // namespace

// A new maker replaces the former one. Items already showing a back keep it until their contents
// are set again.
void register_card_face(card_face_maker in_maker) { face_maker() = std::move(in_maker); }

// --- item ---

void card_item_abstract::awake() {
  if (engine::game_object* contents = owner()->find_child("contents")) contents_ = contents;
  img_back_ = ns_popup::find_widget<engine::image>(owner(), "img_back", TAG);
  if (auto* btn = get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
}

bool card_item_abstract::set_info(int32_t in_slot_index, int32_t in_scene_index, card_ptr in_card) {
  scene_index_ = in_scene_index;
  card_info_ = std::move(in_card);
  // Reads the stored pointer because in_card has been moved from. The item shares ownership of the
  // card, which onClick needs later.
  return set_contents(in_slot_index, card_info_.get());
}

bool card_item_abstract::set_contents(int32_t in_slot_index, const ns_card::card_info* in_card) {
  card_face* face = in_card ? face_on(contents_.get()) : nullptr;
  // The front needs a card, a face widget and a successful draw; if one is missing, contents is
  // hidden and the back is shown.
  const bool front = face && face->show_front(*in_card);
  if (engine::game_object* contents = contents_.get()) contents->set_active(front);
  if (front) {
    if (engine::image* back = img_back_.get()) back->owner()->set_active(false);
    return true;
  }
  return show_back(in_slot_index);
}

bool card_item_abstract::show_back(int32_t in_slot_index) {
  engine::image* back = img_back_.get();
  if (!back) return false;
  // Slot 4 gets the monster back, every other slot the normal one.
  const std::string_view sprite = in_slot_index == SLOT_MONSTER ? ns_atlas::sprite_name_common::CARD_BACK_MONSTER
                                                                 : ns_atlas::sprite_name_common::CARD_BACK_NORMAL;
  back->set_sprite(ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::COMMON, sprite));
  back->set_alpha(BACK_ALPHA);
  back->owner()->set_active(true);
  return true;
}

bool card_item_abstract::is_back_shown() const {
  const engine::image* back = img_back_.get();
  return back && back->owner()->active_self();
}

void card_item::onClick() {
  ns_popup::links::play_click_sound();
  ns_card::card_mgr& cards = ns_card::card_mgr::instance();
  // While the party load popup shows, a click opens only the card's overview, and an empty slot
  // does nothing. Otherwise the card screen opens, for empty slots too.
  if (!ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::PARTY_LOAD)) {
    ns_tutorial::tutorial_mgr::instance().next_step_if_playing({T::CARD_FREE});
    cards.show_manage(scene_index(), ns_card::card_mgr::manage_tab::PARTY, -1);
    return;
  }
  if (card_info()) cards.show_overview_have(card_info()->inventory_index(), false, false, false);
}

// --- list ---

void card_list_abstract::awake() {
  init();
  add_event();
}

// Reports a missing template path once. Later calls return true without looking again, so refresh
// tests the path itself.
bool card_list_abstract::init() {
  if (did_init_) return true;
  did_init_ = true;
  if (prefab_item_.empty()) log_mgr::instance().log_error(TAG, "prefab_item");
  return !prefab_item_.empty();
}

bool card_list_abstract::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(ns_card_equip::card_equip_mgr::instance().event_my_team_remake, this, &card_list_abstract::onRefresh);
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &card_list_abstract::onTutoStateChange);
  return true;
}

bool card_list_abstract::refresh(int32_t in_scene_index, int32_t in_set_index) {
  init();
  // The old items go before any check, so a refresh that fails leaves an empty row.
  dispose_items();
  if (prefab_item_.empty()) return false;
  scene_index_ = in_scene_index;
  // Outside the arena -1 is stored as it is, so each later refresh follows the current set: if it
  // moves from 0 to 2, the next deck event shows set 2.
  set_index_ = in_set_index < 0 && in_scene_index == ns_scene::scene_enum::PVP_BASIC ? 0 : in_set_index;
  const ns_card_equip::card_equip_info* deck =
      ns_card_equip::card_equip_info_mgr_my::instance().get_equip_info(in_scene_index, deck_set(in_scene_index, set_index_));
  if (!deck) return false;
  const ns_card::card_info_mgr_my& owned = ns_card::card_info_mgr_my::instance();
  for (const int32_t slot : deck->index_list()) {
    const int32_t inventory_index = deck->get_inventory_index(slot);
    // An empty slot has a negative inventory index and still gets an item, with no card and so
    // showing its back.
    make_item(slot, in_scene_index, inventory_index >= 0 ? owned.get_item(inventory_index) : nullptr);
  }
  lay_out_items();
  return true;
}

void card_list_abstract::lay_out_items() { ns_ui::rebuild_filled(*owner()); }

void card_list_abstract::onRefresh(int32_t in_scene_index) {
  // Passes the stored set on, so a list opened on a fixed set stays on it.
  if (in_scene_index == -1 || in_scene_index == scene_index_) refresh(scene_index_, set_index_);
}

// The position counts the items made, not the slots: an item that could not be made shifts those
// after it. Out of range gives null.
card_item_abstract* card_list_abstract::get_item(int32_t in_position) const {
  if (in_position < 0 || static_cast<size_t>(in_position) >= items_.size()) return nullptr;
  return items_[static_cast<size_t>(in_position)].get();
}

bool card_list_abstract::dispose_items() {
  for (auto& item : items_)
    if (card_item_abstract* alive = item.get()) engine::destroy(alive->owner());
  items_.clear();
  return true;
}

void card_list_abstract::onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state,
                                           const std::any& in_extra) {
  // An inactive list ignores the event, so it cannot end the tutorial below.
  if (!is_active_and_enabled() || in_state != T::state::FIND_CARD) return;
  // The pointer form of any_cast gives null instead of throwing when the extra holds another type.
  // That, a bad position or a refused step ends the tutorial.
  const int32_t* position = std::any_cast<int32_t>(&in_extra);
  card_item_abstract* item = position ? get_item(*position) : nullptr;
  ns_tutorial::tutorial_mgr& tutorials = ns_tutorial::tutorial_mgr::instance();
  if (!item || !tutorials.next_step_using_obj(item->game_obj(), 0.0f)) tutorials.end(false);
}

bool card_list::make_item(int32_t in_slot_index, int32_t in_scene_index, const card_ptr& in_card) {
  engine::game_object* made = engine::instantiate(prefab_item(), owner());
  auto* item = made ? made->get_component<card_item_abstract>() : nullptr;
  // A template without an item component is destroyed at once, so no stray object stays in the
  // row.
  if (!item) {
    if (made) engine::destroy(made);
    return false;
  }
  item->set_info(in_slot_index, in_scene_index, in_card);
  add_item(item);
  return true;
}

}  // namespace map::stage_select::stage::mid
