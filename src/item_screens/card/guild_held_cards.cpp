/*
 * Fills the popup's card inventory and rebuilds it when decks, cards, sort or filter change. The
 * inventory holder keeps the stage and passes it to its one part, which keeps a copy and hands it
 * to the list together with the sort type and the filter. Slot, sort and filter events rebuild the
 * list directly, while inventory refreshes go through the holder and the part's refresh. The
 * holder's stage is -1 until a guild inventory refresh brings one.
 */
#include "item_screens/card/guild_held_cards.h"

#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/util_mgr.h"
#include "guild/defence/guild_card_equip_info_mgr.h"
#include "guild/defence/guild_card_equip_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_equip_mgr.h"

namespace ns_card_ui::manage_guild::party::inventory {
namespace {

ns_card_equip::card_equip_mgr& deck_events() { return ns_card_equip::card_equip_mgr::instance(); }
ns_guild_card_equip::guild_card_equip_mgr& guild_events() { return ns_guild_card_equip::guild_card_equip_mgr::instance(); }

}  // namespace

namespace have {

// --- list ---

manage::party::inventory::have::item* list::MakeItem(ListView::ListViewItemTemplate& in_template) {
  // The base builds the view; the guild form is set before the caller gets it, and a null result
  // is passed on as it is.
  manage::party::inventory::have::item* made = manage::party::inventory::have::list::MakeItem(in_template);
  if (made) made->set_guild_form(true);
  return made;
}

void list::before_pick_other() { deck_events().dispatch_equip_cancel(); }

int list::remake_items(int32_t in_stage, int32_t in_sort_type, bool in_is_empty_only) {
  const auto& regions = ns_guild_card_equip::guild_card_equip_info_mgr::instance();
  const auto& decks = ns_card_equip::card_equip_info_mgr_my::instance();
  const bool is_region = ns_guild::guild_stage_info_mgr::instance().is_guild_my_region(in_stage);
  // Returning true leaves the card out. With region 12 edited, a card in its deck is always left
  // out, and a card in region 13's deck only while the filter is on. For a stage that is not a
  // held region, set 0 of the GUILD_BATTLE scene counts as the edited deck.
  return remake_items_without(in_sort_type, [&](int32_t in_inventory_index) {
    const bool in_edited = is_region ? regions.is_equipped(in_stage, in_inventory_index)
                                     : decks.is_equipped(ns_scene::scene_enum::GUILD_BATTLE, 0, in_inventory_index);
    return in_edited || (in_is_empty_only && regions.is_equipped(in_inventory_index));
  });
}

// --- have ---

void have::init() {
  if (engine::game_object* obj = owner()->find_child("list")) list_ = obj->get_component<list>();
  if (engine::game_object* obj = owner()->find_child("sort_list")) sort_list_ = obj->get_component<sort_card>();
  if (engine::game_object* obj = owner()->find_child("check_empty")) slot_empty_only_ = obj->get_component<check_box>();
  const util_mgr& util = util_mgr::instance();
  util.check_null(TAG, list_.get(), "list");
  util.check_null(TAG, sort_list_.get(), "sort_list");
  util.check_null(TAG, slot_empty_only_.get(), "slot_empty_only");
  if (list* cards = list_.get()) cards->add_event();
  // Set here and not in refresh, so later refreshes keep the player's choice.
  if (check_box* box = slot_empty_only_.get()) box->set_select(true);
  did_first_refresh_ = false;
}

bool have::add_event() {
  if (!part_abstract::add_event()) return false;
  if (sort_card* chooser = sort_list_.get())
    listen(chooser->event_refresh, this, &have::onSortRefresh);
  if (check_box* box = slot_empty_only_.get())
    listen(box->event_select, this, &have::onFilterSelect);
  listen(deck_events().event_equip_item_refresh, this, &have::onEquipItemRefresh);
  listen(guild_events().event_equip_item_refresh, this, &have::onGuildEquipItemRefresh);
  return true;
}

bool have::refresh(const logic::enums::obj_list& in_obj_list) {
  // Refused before anything is stored, so the previous stage and list stay.
  if (!in_obj_list || in_obj_list->empty()) return false;
  stage_index_ = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, -1);
  if (!did_first_refresh_) {
    did_first_refresh_ = true;
    // Only the first refresh picks the level order; later ones keep the chosen sort. No notice is
    // sent because the list is rebuilt just below anyway.
    if (sort_card* chooser = sort_list_.get()) chooser->set_current_sort_type_without_notify(ns_sort::sort_enum::LV);
  }
  remake_list();
  return true;
}

int have::remake_list() {
  list* cards = list_.get();
  return cards ? cards->remake_items(stage_index_, sort_type(), is_empty_only()) : 0;
}

void have::onEquipItemRefresh(int32_t, int32_t) {
  // The arguments don't matter: while the panel is active, a change to any slot rebuilds the list.
  if (is_active_and_enabled()) remake_list();
}

void have::onGuildEquipItemRefresh(int32_t in_stage) {
  // A negative stage addresses every panel. With 12 shown, events for 12 and -1 rebuild the list
  // and one for 13 does not.
  if (in_stage < 0 || in_stage == stage_index_) remake_list();
}

int32_t have::sort_type() const {
  const sort_card* chooser = sort_list_.get();
  // Without a chooser the -1 reaches remake_items as no sort type.
  return chooser ? static_cast<int32_t>(chooser->current_sort_type()) : -1;
}

bool have::is_empty_only() const {
  const check_box* box = slot_empty_only_.get();
  return box && box->select();
}

}  // namespace have

// --- inventory ---

void inventory::awake() {
  if (engine::game_object* tabs = owner()->find_child("tab"))
    part_base_.add_tab(TYPE_HAVE, tabs, "item_have", [this] { onClickTab(TYPE_HAVE); },
                       lang_mgr::instance().get_text("HAVE"));
  part_base_.add_part(TYPE_HAVE, owner(), "have");
  add_event();
  // Comes last because the tab and the part must already be registered. This first fill still uses
  // stage -1.
  set_type(TYPE_HAVE);
}

bool inventory::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(deck_events().event_inventory_refresh, this, &inventory::onInventoryRefresh);
  listen(guild_events().event_inventory_refresh, this, &inventory::onGuildInventoryRefresh);
  return true;
}

void inventory::dispose() {
  ComponentCustomCallback::dispose();
  part_base_.dispose();
}

int inventory::set_type(int32_t in_type) {
  part_base_.set_type(in_type, false);
  return refresh_current_type();
}

int inventory::refresh_current_type() {
  // The stage becomes entry 0 of the object list that have::refresh reads.
  return part_base_.refresh_current_part_using_params(stage_index_) ? 1 : 0;
}

void inventory::onInventoryRefresh(int32_t, int32_t) {
  if (is_active_and_enabled()) refresh_current_type();
}

void inventory::onGuildInventoryRefresh(int32_t in_stage) {
  // Checked before the stage is stored, so an inactive holder keeps the stage it had.
  if (!is_active_and_enabled()) return;
  stage_index_ = in_stage;
  refresh_current_type();
}

}  // namespace ns_card_ui::manage_guild::party::inventory
