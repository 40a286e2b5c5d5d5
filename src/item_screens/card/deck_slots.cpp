/*
 * Shows a deck as a row of slots and runs the picking, arming and placing of cards on it. An item
 * passes its taps to the list, which does not change the deck itself but dispatches deck events,
 * and which hears select and cancel events back. The list's state, armed inventory index and
 * picked item have to move together: in EQUIP a card is armed, in NONE nothing is. A refresh event
 * rebuilds the row from the stored deck and disarms it.
 */
#include "item_screens/card/deck_slots.h"

#include "engine/ui_button.h"
#include "frame/game_info_mgr.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_equip_mgr.h"
#include "items/card_info_mgr.h"
#include "items/card_mgr.h"
#include "ui/list_view_scroller.h"
#include "ui/popup_links.h"
#include "ui/tutorial_mgr.h"

namespace ns_card_ui::manage::party::equip {
namespace {

using equip_type = ns_card_equip::card_equip_enum::equip_type;
constexpr int32_t MONSTER_SLOT = ns_card_equip::card_equip_enum::MONSTER_CARD_SLOT_INDEX;

bool is_scrolling() { return game_info_mgr::instance().is_scrolling() || ListView::ListViewScroller::is_scrolling(); }

ns_card_equip::card_equip_mgr& deck_events() { return ns_card_equip::card_equip_mgr::instance(); }

// Binds a child button's clicks to the item's handler.
void bind(item* in_item, const engine::ref<engine::game_object>& in_obj, void (item::*in_handler)()) {
  engine::game_object* obj = in_obj.get();
  auto* btn = obj ? obj->get_component<engine::button>() : nullptr;
  if (!btn) return;
  // The closure goes through a reference and not the bare pointer, so a click that comes when the
  // reference is null does nothing.
  const engine::ref<item> self(in_item);
  btn->add_on_click([self, in_handler] {
    if (item* alive = self.get()) (alive->*in_handler)();
  });
}

}  // namespace

// --- item ---

bool item::init() {
  if (!ListViewItem::init()) return false;
  contents_obj_ = owner()->find_child("contents_obj");
  btn_unequip_ = owner()->find_child("btn_unequip");
  btn_cancel_ = owner()->find_child("btn_cancel");
  btn_info_ = owner()->find_child("btn_info");
  img_arrow_ = owner()->find_child("img_arrow");
  symbol_new_ = owner()->find_child("symbol_new");
  if (engine::game_object* empty = owner()->find_child("img_empty")) img_empty_ = empty->get_component<engine::image>();
  if (engine::game_object* empty = owner()->find_child("btn_empty")) btn_empty_ = empty->get_component<btn_common>();
  if (engine::game_object* obj = contents_obj_.get()) {
    contents_ = obj->get_component<overview::contents_have>();
    if (overview::contents_have* view = contents_.get())
      contents_click_ = view->event_click.connect([this] { onContentsClick(); });
  }
  if (btn_common* empty = btn_empty_.get()) empty_click_ = empty->event_click.connect([this] { onClick(); });
  bind(this, btn_unequip_, &item::onUnequipClick);
  bind(this, btn_cancel_, &item::onCancelClick);
  bind(this, btn_info_, &item::onInfoClick);
  // The reset comes last because it works on the references found above; before that it would
  // change nothing.
  reset();
  return true;
}

// A negative inventory index means that the slot holds no card; an item without data counts as
// empty too.
bool item::is_empty() const { return !data() || data()->inventory_index() < 0; }

bool item::refresh() {
  overview::contents_have* view = contents_.get();
  if (!data() || !view) return false;
  if (engine::image* empty = img_empty_.get())
    empty->set_sprite(ns_card::card_mgr::get_sprite_back(slot_index() == MONSTER_SLOT ? ns_card::card_enum::type::MONSTER
                                                                                      : ns_card::card_enum::type::NONE));
  // What is drawn depends on the card the store returns, not on the index alone: an index with no
  // card behind it is drawn as an empty slot.
  const auto card = ns_card::card_info_mgr_my::instance().get_item(inventory_index());
  if (card) {
    if (btn_common* empty = btn_empty_.get()) empty->hide();
    view->owner()->set_active(true);
    view->set_info(inventory_index(), ns_team::team_enum::MY_TEAM, true);
    // The mark needs both the list's setting and the card's own flag.
    set_visible(symbol_new_, shows_new_mark_ && card->is_new());
  } else {
    if (btn_common* empty = btn_empty_.get()) empty->show();
    view->owner()->set_active(false);
    set_visible(symbol_new_, false);
  }
  return true;
}

void item::dispose() {
  event_click.clear();
  event_unequip_click.clear();
  event_cancel_click.clear();
  ListViewItem::dispose();
}

void item::set_visible(const engine::ref<engine::game_object>& in_obj, bool in_is_visible) {
  if (engine::game_object* obj = in_obj.get()) obj->set_active(in_is_visible);
}

void item::reset() {
  unselect();
  set_visible(img_arrow_, false);
  if (btn_common* empty = btn_empty_.get()) empty->set_alpha(1.0f);
}

// Picking a card also counts as having seen it, so the new mark goes from the view and the card
// manager is told. Cancel stays hidden, as a second tap on the slot does that job.
void item::select() {
  set_visible(btn_unequip_, true);
  set_visible(btn_info_, true);
  set_visible(btn_cancel_, false);
  set_visible(img_arrow_, false);
  if (overview::contents_have* view = contents_.get()) view->owner()->set_local_scale({1.0f, 1.0f, 1.0f});
  set_new_false();
}

void item::unselect() {
  set_visible(btn_unequip_, false);
  set_visible(btn_cancel_, false);
  set_visible(btn_info_, false);
  set_visible(img_arrow_, false);
  if (overview::contents_have* view = contents_.get()) view->owner()->set_local_scale({1.0f, 1.0f, 1.0f});
}

void item::set_state_equip() {
  // unselect hides the arrow, so it has to run before the arrow is shown.
  unselect();
  set_visible(img_arrow_, true);
  if (btn_common* empty = btn_empty_.get()) empty->set_alpha(MARKED_EMPTY_ALPHA);
}

void item::set_state_none() {
  unselect();
  set_visible(img_arrow_, false);
  if (btn_common* empty = btn_empty_.get()) empty->set_alpha(1.0f);
}

void item::set_new_false() {
  set_visible(symbol_new_, false);
  ns_card::card_mgr::instance().set_new_false(inventory_index());
}

void item::onContentsClick() {
  // A click during a scroll belongs to the drag and must not pick or place a card.
  if (is_scrolling()) return;
  ns_popup::links::play_click_sound();
  event_click.dispatch(this);
}

void item::onClick() {
  ns_popup::links::play_click_sound();
  event_click.dispatch(this);
}

void item::onUnequipClick() {
  ns_popup::links::play_click_sound();
  event_unequip_click.dispatch(this);
}

void item::onCancelClick() {
  ns_popup::links::play_click_sound();
  event_cancel_click.dispatch(this);
}

void item::onInfoClick() {
  ns_popup::links::play_click_sound();
  ns_card::card_mgr::instance().show_overview_have(inventory_index(), false, false, true);
  // Opening the card's details also gives up the pick: the list clears it and disarms the row.
  event_cancel_click.dispatch(this);
}

// --- list ---

item* list::MakeItem(ListView::ListViewItemTemplate& in_template) {
  item* made = card_list_view::MakeItem(in_template);
  if (!made) return nullptr;
  made->init();
  made->set_shows_new_mark(shows_new_marks());
  // All three item events end in the list, so an item needs to know nothing of what is armed.
  keep_item(made->event_click.connect(this, &list::onItemClick));
  keep_item(made->event_unequip_click.connect(this, &list::onItemUnequipClick));
  keep_item(made->event_cancel_click.connect(this, &list::onItemCancelClick));
  return made;
}

bool list::add_event() {
  if (!card_list_view::add_event()) return false;
  keep(deck_events().event_equip_select.connect(this, &list::onEquipSelect));
  keep(deck_events().event_equip_cancel.connect(this, &list::onEquipCancel));
  keep(ns_tutorial::tutorial_mgr::instance().event_state_change.connect(this, &list::onTutoStateChange));
  return true;
}

void list::dispose() {
  card_list_view::dispose();
  select_item_ = nullptr;
  inventory_index_for_equip_ = -1;
  current_state_ = state::NONE;
}

// The slot number is used as a list position, which holds as long as the deck lists its slots from
// 0 upwards without gaps.
item* list::slot_view(int32_t in_slot) const { return GetItemType(in_slot); }

int list::remake_items(int32_t in_scene, int32_t in_set) {
  // An unset scene or set empties the row instead of leaving the previous deck on show.
  if (in_scene == -1 || in_set < 0) return remake_items_of(nullptr);
  return remake_items_of(ns_card_equip::card_equip_info_mgr_my::instance().get_equip_info(in_scene, in_set));
}

int list::remake_items_of(const ns_card_equip::card_equip_info* in_deck) {
  if (!did_init()) Init();
  // The old items go before the deck is looked at, so a null deck or one without slots leaves an
  // empty row and gives 0.
  RecycleAll();
  select_item_ = nullptr;
  if (!in_deck) return 0;
  const std::vector<int32_t> slots = in_deck->index_list();
  if (slots.empty()) return 0;
  for (const int32_t slot : slots)
    if (slot >= 0) AddDataItem(std::make_shared<item_data>(slot, in_deck->get_inventory_index(slot)));
  ViewUpdate(true);
  // This follows the view update because it walks the views. Going to NONE also drops the armed
  // card, which is how a placement that rebuilds the row ends the arming.
  set_state(state::NONE);
  return 1;
}

// Gives -1 both when nothing is armed and when the armed card is no longer held; set_state_equip
// then leaves the marks as they are.
int32_t list::card_type_for_equip() const {
  if (inventory_index_for_equip_ < 0) return -1;
  const auto card = ns_card::card_info_mgr_my::instance().get_item(inventory_index_for_equip_);
  return card ? static_cast<int32_t>(card->type()) : -1;
}

// While a card is armed, a tap on any slot but the picked one asks to place it there. With nothing
// armed, a filled slot arms its card and an empty one does nothing. A tap on the picked slot
// cancels. For example, with card a in slot 1, tapping slot 1 arms a, and tapping slot 3 then
// dispatches slot 3 with a.
void list::onItemClick(item* in_item) {
  if (!in_item) return;
  if (is_tutorial_step())
    ns_tutorial::tutorial_mgr::instance().next_step_if_playing({ns_tutorial::tutorial_enum::CARD_FREE});
  const bool is_picked = in_item == select_item_.get();
  if (current_state_ == state::EQUIP) {
    if (inventory_index_for_equip_ < 0) return;
    if (!is_picked) {
      deck_events().dispatch_equip_set(in_item->slot_index(), inventory_index_for_equip_);
      return;
    }
  } else {
    if (in_item->is_empty()) return;
    if (!is_picked) {
      select_item_ = nullptr;
      before_pick_other();
      // The dispatch comes back through onEquipSelect, which clears the pick and unselects the
      // views it marks. The item is therefore drawn as picked and stored afterwards; done earlier,
      // both would be undone.
      deck_events().dispatch_equip_select(in_item->inventory_index(), equip_type::FROM_PARTY);
      in_item->select();
      select_item_ = in_item;
      return;
    }
  }
  onItemCancelClick(in_item);
}

void list::onItemUnequipClick(item* in_item) {
  // Just the picked slot can be emptied; -1 in place of an inventory index asks for the removal.
  if (in_item && in_item == select_item_.get()) deck_events().dispatch_equip_set(in_item->slot_index(), -1);
}

void list::onItemCancelClick(item* in_item) {
  // A click from an item that is not the pick is ignored, so it cannot disarm a card chosen in the
  // held list.
  if (!in_item || in_item != select_item_.get()) return;
  select_item_ = nullptr;
  deck_events().dispatch_equip_cancel();
}

// Hears picks from the held list as well as from this row, so the armed card is taken from the
// event. The old pick is dropped; onItemClick sets it again when the pick came from here.
void list::onEquipSelect(int32_t in_inventory_index, equip_type) {
  if (!is_active_and_enabled()) return;
  inventory_index_for_equip_ = in_inventory_index;
  current_state_ = state::EQUIP;
  select_item_ = nullptr;
  set_state_equip();
}

void list::onEquipCancel() {
  if (is_active_and_enabled()) set_state(state::NONE);
}

// Going to EQUIP keeps the armed index, which must be set already; going to NONE clears it.
void list::set_state(state in_state) {
  select_item_ = nullptr;
  if (in_state == state::EQUIP) {
    current_state_ = state::EQUIP;
    set_state_equip();
    return;
  }
  inventory_index_for_equip_ = -1;
  current_state_ = state::NONE;
  set_state_none();
}

void list::set_state_equip() {
  const int32_t type = card_type_for_equip();
  if (type == -1) return;
  const bool is_monster = type == static_cast<int32_t>(ns_card::card_enum::type::MONSTER);
  for (int i = 0; i < data_count(); ++i) {
    item* view = GetItemType(i);
    if (!view) continue;
    // Compares two yes-or-no answers, so a monster card matches just the monster slot and other
    // cards match the rest. With the monster slot at 4, a normal card marks slots 0 to 3.
    const bool accepts = (view->slot_index() == MONSTER_SLOT) == is_monster;
    if (accepts)
      view->set_state_equip();
    else
      view->set_state_none();
  }
}

void list::set_state_none() {
  for (int i = 0; i < data_count(); ++i)
    if (item* view = GetItemType(i)) view->set_state_none();
}

void list::onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_extra) {
  if (in_state != ns_tutorial::tutorial_enum::state::FIND_CARD_EQUIP || !is_active_and_enabled()) return;
  // The pointer form of any_cast gives null for an extra of another type instead of throwing. That
  // becomes slot -1, which finds no view, and the tutorial is ended.
  const int32_t* slot = std::any_cast<int32_t>(&in_extra);
  if (!tuto_find_item(slot ? *slot : -1)) ns_tutorial::tutorial_mgr::instance().end(false);
}

bool list::tuto_find_item(int32_t in_slot) {
  item* view = in_slot >= 0 ? slot_view(in_slot) : nullptr;
  return view && ns_tutorial::tutorial_mgr::instance().next_step_using_obj(view->owner(), 0.0f);
}

// --- equip ---

void equip::awake() {
  if (engine::game_object* obj = owner()->find_child("list")) list_ = obj->get_component<list>();
  if (list* slots = list_.get()) slots->add_event();
  add_event();
}

bool equip::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(deck_events().event_equip_item_refresh, this, &equip::onRefresh);
  return true;
}

// A refresh that comes while this is not active is dropped, not kept for later, so the row needs a
// new event once it is active again.
void equip::onRefresh(int32_t in_scene, int32_t in_set) {
  if (!is_active_and_enabled()) return;
  if (list* slots = list_.get()) slots->remake_items(in_scene, in_set);
}

}  // namespace ns_card_ui::manage::party::equip
