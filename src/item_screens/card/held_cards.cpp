/*
 * Fills and runs the list of cards the player can still place in the deck being edited. A refresh
 * event gives inventory a scene and a set, which travel through part_base_ to the have part and on
 * to list, which drops its rows and builds new ones. Taps run the other way: an item dispatches
 * event_click, list::onItemClick moves the pick, and the deck editor hears of it through
 * deck_events(). The pick is stored twice, as a flag in item_data and as select_item_data_ in the
 * list, so code that changes one must keep the other in step.
 */
#include "item_screens/card/held_cards.h"

#include "engine/ui_button.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_equip_mgr.h"
#include "items/card_info.h"
#include "items/card_info_mgr.h"
#include "items/card_mgr.h"
#include "ui/list_view_scroller.h"
#include "ui/popup_links.h"
#include "ui/tutorial_mgr.h"

namespace ns_card_ui::manage::party::inventory {
namespace have {
namespace {

// Tap handlers ask this first, so a touch that is really dragging a list does not pick a card or
// open its info.
bool is_scrolling() { return game_info_mgr::instance().is_scrolling() || ListView::ListViewScroller::is_scrolling(); }

ns_card_equip::card_equip_mgr& deck_events() { return ns_card_equip::card_equip_mgr::instance(); }

}  // namespace

int32_t item_data::inventory_index() const { return card_info_ ? card_info_->inventory_index() : -1; }
int32_t item_data::card_index() const { return card_info_ ? static_cast<int32_t>(card_info_->card_index()) : -1; }

// --- item ---

bool item::init() {
  if (!ListViewItem::init()) return false;
  if (engine::game_object* obj = owner()->find_child("contents")) contents_ = obj->get_component<overview::contents_abstract>();
  btn_cancel_ = owner()->find_child("btn_cancel");
  btn_info_ = owner()->find_child("btn_info");
  symbol_new_ = owner()->find_child("symbol_new");
  // This connection is held in contents_click_, while the button handlers below capture a ref to
  // the item and test it, so a click that outlives the item does nothing.
  if (overview::contents_abstract* view = contents_.get())
    contents_click_ = view->event_click.connect([this] { onContentsClick(); });
  const engine::ref<item> self(this);
  if (auto* btn = btn_cancel_ ? btn_cancel_->get_component<engine::button>() : nullptr)
    btn->add_on_click([self] {
      if (self) self->onCancelClick();
    });
  if (auto* btn = btn_info_ ? btn_info_->get_component<engine::button>() : nullptr)
    btn->add_on_click([self] {
      if (self) self->onInfoClick();
    });
  // Starts from the plain look: both buttons hidden and scale 1.
  unselect(true);
  return true;
}

void item::set_visible(const engine::ref<engine::game_object>& in_obj, bool in_is_visible) {
  if (engine::game_object* obj = in_obj.get()) obj->set_active(in_is_visible);
}

bool item::refresh() {
  overview::contents_abstract* view = contents_.get();
  if (!data() || !view) return false;
  // The card is looked up again by inventory index, so a row whose card has since left the
  // inventory reports false and is not drawn.
  const auto card = ns_card::card_info_mgr_my::instance().get_item(inventory_index());
  if (!card) return false;
  if (is_guild_form_)
    view->set_info_guild(inventory_index(), true);
  else
    view->set_info(inventory_index(), ns_team::team_enum::MY_TEAM, true);
  // This must come before the select branch, because select() hides the new mark again; a new card
  // that is also picked ends up without it.
  set_visible(symbol_new_, card->is_new());
  // The flag in the data is already right here, so false is passed and just the look is redrawn.
  if (data()->is_select())
    select(false);
  else
    unselect(false);
  return true;
}

void item::dispose() {
  event_click.clear();
  ListViewItem::dispose();
}

// in_change_data is false when the caller has already set the flag, as refresh() and
// list::onItemClick do. Picking a card also counts as having seen it, so its new mark is cleared
// in card_mgr as well as on screen.
void item::select(bool in_change_data) {
  set_visible(btn_cancel_, true);
  set_visible(btn_info_, true);
  // refresh_pos() reads scale_offset_, so the scale has to be set first.
  scale_offset_ = SELECT_SCALE;
  refresh_pos();
  set_visible(symbol_new_, false);
  ns_card::card_mgr::instance().set_new_false(inventory_index());
  if (in_change_data && data()) data()->set_is_select(true);
}

void item::unselect(bool in_change_data) {
  set_visible(btn_cancel_, false);
  set_visible(btn_info_, false);
  scale_offset_ = 1.0f;
  // The scale is written here and not through refresh_pos(), which would also move the shrinking
  // card in front of its neighbours.
  if (overview::contents_abstract* view = contents_.get())
    view->owner()->set_local_scale({scale_offset_, scale_offset_, 1.0f});
  if (in_change_data && data()) data()->set_is_select(false);
}

void item::refresh_pos() {
  if (overview::contents_abstract* view = contents_.get())
    view->owner()->set_local_scale({scale_offset_, scale_offset_, 1.0f});
  // The enlarged card stands in front of its neighbours.
  owner()->set_as_last_sibling();
}

// The cancel button comes here too. It is shown while the card is picked, so its click acts as a
// second tap on the same card and onItemClick disarms it.
void item::onContentsClick() {
  if (is_scrolling()) return;
  ns_popup::links::play_click_sound();
  event_click.dispatch(data().get());
}

void item::onInfoClick() {
  if (is_scrolling()) return;
  ns_popup::links::play_click_sound();
  ns_card::card_mgr::instance().show_overview_have(inventory_index(), false, false, true);
}

// --- list ---

item* list::MakeItem(ListView::ListViewItemTemplate& in_template) {
  item* made = card_list_view::MakeItem(in_template);
  if (!made) return nullptr;
  // init() finds the widgets and hooks up the contents click; the list then subscribes to
  // event_click, which that click feeds.
  made->init();
  keep_item(made->event_click.connect(this, &list::onItemClick));
  return made;
}

bool list::add_event() {
  if (!card_list_view::add_event()) return false;
  keep(deck_events().event_equip_cancel.connect(this, &list::onEquipCancel));
  keep(ns_tutorial::tutorial_mgr::instance().event_state_change.connect(this, &list::onTutoStateChange));
  return true;
}

void list::dispose() {
  card_list_view::dispose();
  select_item_data_ = nullptr;
}

int list::remake_items(int32_t in_scene, int32_t in_set, int32_t in_sort_type) {
  // Without a real deck to compare against, the list is emptied and the pick forgotten. Both
  // indices start at -1 in have, so this is also the state before the first deck is known.
  if (in_set < 0 || in_scene == -1) {
    if (!did_init()) Init();
    select_item_data_ = nullptr;
    RecycleAll();
    return 0;
  }
  const ns_card_equip::card_equip_info_mgr_my& decks = ns_card_equip::card_equip_info_mgr_my::instance();
  return remake_items_without(in_sort_type, [&decks, in_scene, in_set](int32_t in_inventory_index) {
    return decks.is_equipped(in_scene, in_set, in_inventory_index);
  });
}

int list::remake_items_without(int32_t in_sort_type, const std::function<bool(int32_t)>& in_is_left_out) {
  if (!did_init()) Init();
  // Rows are rebuilt as new item_data objects, so the old pointer cannot identify the picked card
  // afterwards. Its inventory index is saved before the pointer is dropped, with -1 for no pick.
  const int32_t remembered = select_item_data_ ? select_item_data_->inventory_index() : -1;
  select_item_data_ = nullptr;
  RecycleAll();
  // have::current_sort_type() gives -1 when there is no sort chooser, and the list then stays
  // empty.
  if (in_sort_type == -1) return 0;
  const auto cards = ns_card::card_mgr::instance().make_list_using_info(in_sort_type, ns_team::team_enum::MY_TEAM);
  if (!cards || cards->empty()) return 0;
  for (const auto& card : *cards) {
    // Negative indices are skipped before the filter is asked, which also means that a remembered
    // value of -1 can match no card. If the picked card is itself left out, for example because it
    // was just placed, the list ends with no pick.
    if (!card || card->inventory_index() < 0 || in_is_left_out(card->inventory_index())) continue;
    auto data = std::make_shared<item_data>(card);
    // The armed card stays drawn picked across a rebuild, as the slot row stays armed.
    if (card->inventory_index() == remembered) {
      data->set_is_select(true);
      select_item_data_ = data;
    }
    AddDataItem(data);
  }
  ViewUpdate(true);
  return 1;
}

void list::onItemClick(item_data* in_data) {
  if (!in_data || is_scrolling()) return;
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({ns_tutorial::tutorial_enum::CARD_FREE});
  // A copy is taken because unselect_current_item() clears select_item_data_, and the old pick is
  // still needed for the comparison below.
  const std::shared_ptr<item_data> picked = select_item_data_;
  unselect_current_item();
  // Tapping the picked card again disarms it. With card 12 picked, a tap on 12 sends a cancel,
  // while a tap on 7 drops 12 silently, picks 7 and sends one select event for 7.
  if (picked.get() == in_data) {
    deck_events().dispatch_equip_cancel();
    return;
  }
  before_pick_other();
  // The event carries a raw pointer. Going through the index yields the shared pointer, so the
  // pick can share ownership of the row's data.
  const int index = get_data_index(in_data);
  std::shared_ptr<item_data> tapped = GetDataType(index);
  if (!tapped) return;
  tapped->set_is_select(true);
  select_item_data_ = tapped;
  if (item* view = get_item_using_data(in_data)) view->select(false);
  // Sent last, so that listeners already find the new pick in select_item_data().
  if (in_data->inventory_index() >= 0)
    deck_events().dispatch_equip_select(in_data->inventory_index(),
                                        ns_card_equip::card_equip_enum::equip_type::FROM_INVEN);
}

// Clears the flag in the data even when the row has no view at the moment, so it will be drawn
// plain when it gets one. No event is sent; callers that mean a cancel dispatch it themselves.
void list::unselect_current_item() {
  if (!select_item_data_) return;
  select_item_data_->set_is_select(false);
  if (item* view = get_item_using_data(select_item_data_.get())) view->unselect(false);
  select_item_data_ = nullptr;
}

void list::reset_items() {
  for (int i = 0; i < data_count(); ++i)
    if (item* view = GetItemType(i)) view->unselect(true);
}

// If the cancel was sent by onItemClick, the pick is already gone and this does nothing.
void list::onEquipCancel() {
  if (is_active_and_enabled()) unselect_current_item();
}

void list::onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_extra) {
  if (in_state != ns_tutorial::tutorial_enum::state::FIND_CARD_INVEN || !is_active_and_enabled()) return;
  // The pointer form of any_cast gives null for an empty or differently typed extra instead of
  // throwing. The position then becomes -1, no item is found, and the tutorial is ended.
  const int32_t* position = std::any_cast<int32_t>(&in_extra);
  if (!tuto_find_item(position ? *position : -1)) ns_tutorial::tutorial_mgr::instance().end(false);
}

bool list::tuto_find_item(int32_t in_position) {
  item* view = in_position >= 0 ? GetItemType(in_position) : nullptr;
  return view && ns_tutorial::tutorial_mgr::instance().next_step_using_obj(view->owner(), 0.0f);
}

// --- have ---

void have::init() {
  if (engine::game_object* obj = owner()->find_child("list")) list_ = obj->get_component<list>();
  if (engine::game_object* obj = owner()->find_child("sort_list")) sort_list_ = obj->get_component<sort_card>();
  // The list's events are connected here, by the part that owns the view, once the list has been
  // found.
  if (list* cards = list_.get()) cards->add_event();
  did_first_refresh_ = false;
}

bool have::add_event() {
  if (!part_abstract::add_event()) return false;
  if (sort_card* chooser = sort_list_.get()) listen(chooser->event_refresh, this, &have::onSortRefresh);
  listen(deck_events().event_equip_item_refresh, this, &have::onRefresh);
  return true;
}

bool have::refresh(const logic::enums::obj_list& in_obj_list) {
  // Expects the scene at position 0 and the set at position 1.
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& util = util_mgr::instance();
  scene_index_ = util.convert_to_type<int32_t>(in_obj_list, 0, 0);
  set_index_ = util.convert_to_type<int32_t>(in_obj_list, 1, 0);
  int32_t sort_type = current_sort_type();
  // The first refresh forces level order. The chooser is changed without notice, since its event
  // would rebuild the list a second time through onSortRefresh, and sort_type is overwritten
  // because it was read before the change.
  if (!did_first_refresh_) {
    did_first_refresh_ = true;
    reset_sort_list(ns_sort::sort_enum::LV);
    sort_type = ns_sort::sort_enum::LV;
  }
  if (list* cards = list_.get()) cards->remake_items(scene_index_, set_index_, sort_type);
  return true;
}

// A new order applies to the scene and set stored by the last refresh.
void have::onSortRefresh(ns_sort::sort_enum::type in_sort_type) {
  if (list* cards = list_.get()) cards->remake_items(scene_index_, set_index_, in_sort_type);
}

void have::onRefresh(int32_t in_scene, int32_t in_set) {
  if (!is_active_and_enabled()) return;
  scene_index_ = in_scene;
  set_index_ = in_set;
  if (list* cards = list_.get()) cards->remake_items(scene_index_, set_index_, current_sort_type());
}

void have::reset_sort_list(ns_sort::sort_enum::type in_sort_type) {
  if (sort_card* chooser = sort_list_.get()) chooser->set_current_sort_type_without_notify(in_sort_type);
}

int32_t have::current_sort_type() const {
  const sort_card* chooser = sort_list_.get();
  return chooser ? static_cast<int32_t>(chooser->current_sort_type()) : -1;
}

}  // namespace have

// --- inventory ---

void inventory::awake() {
  // The tab and its part must be registered under the same type before set_type() selects them.
  // That last call still passes -1 for scene and set, so the list comes up empty until a refresh
  // event brings a real pair.
  if (engine::game_object* tabs = owner()->find_child("tab"))
    part_base_.add_tab(TYPE_HAVE, tabs, "item_have", [this] { onClickTab(TYPE_HAVE); },
                       lang_mgr::instance().get_text("HAVE"));
  part_base_.add_part(TYPE_HAVE, owner(), "have");
  add_event();
  set_type(TYPE_HAVE);
}

bool inventory::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(ns_card_equip::card_equip_mgr::instance().event_inventory_refresh, this, &inventory::onRefresh);
  return true;
}

void inventory::dispose() {
  ComponentCustomCallback::dispose();
  part_base_.dispose();
}

// Refreshes even when the tab is already the current one, so tapping it again rebuilds the list.
int inventory::set_type(int32_t in_type) {
  part_base_.set_type(in_type, false);
  return refresh_current_type();
}

void inventory::onRefresh(int32_t in_scene, int32_t in_set) {
  if (!is_active_and_enabled()) return;
  scene_index_ = in_scene;
  set_index_ = in_set;
  refresh_current_type();
}

int inventory::refresh_current_type() {
  return part_base_.refresh_current_part_using_params(scene_index_, set_index_) ? 1 : 0;
}

}  // namespace ns_card_ui::manage::party::inventory
