/*
 * Draws the card inventory tab: a grid of owned cards, a sort chooser, a detail pane and a count
 * display. Selection travels through card_mgr instead of between the views: a clicked cell tells
 * the list, the list dispatches the inventory index, and list and detail pane each react to that
 * event. The selected mark is kept in item_data, because cells come and go with scrolling, and the
 * cells draw from it. The first manage::refresh fills the grid before it selects a default card,
 * since a selection needs grid data to mark.
 */
#include "item_screens/card/card_manage_tab.h"

#include <any>
#include <array>

#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "guild/core/guild_mgr.h"
#include "item_screens/card/card_tree.h"
#include "items/card_equip_mgr.h"
#include "items/card_info.h"
#include "items/card_info_mgr.h"
#include "items/card_mgr.h"
#include "ui/list_view_scroller.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"

namespace ns_card_ui::manage::manage {
namespace {

using ns_card::card_mgr;
using tab = card_mgr::manage_tab;

// Either flag is enough: one is kept game-wide, the other by the list scrollers.
bool is_scrolling() { return game_info_mgr::instance().is_scrolling() || ListView::ListViewScroller::is_scrolling(); }
const ns_card::card_info_mgr& store() { return ns_card::card_info_mgr_my::instance(); }

int32_t party_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // GAME stands in while there is no scene manager, so callers get a scene number in that case
  // too.
  return scenes ? scenes->current_battle_scene_index_for_party() : ns_scene::scene_enum::GAME;
}

void show_visible(const engine::ref<engine::game_object>& in_obj, bool in_is_visible) {
  if (engine::game_object* obj = in_obj.get()) obj->set_active(in_is_visible);
}

}  // namespace

// The deck editor for a card: the guild region's in guild mode, else the party scene's.
bool open_deck_editor(int32_t in_inventory_index) {
  // The guild editor is addressed by the region being viewed, the normal one by battle scene.
  if (game_info_mgr::instance().is_guild_mode())
    return card_mgr::instance().show_manage_guild(ns_guild::guild_mgr::instance().viewing_stage_index(), tab::PARTY,
                                                  in_inventory_index);
  return card_mgr::instance().show_manage(party_scene(), tab::PARTY, in_inventory_index);
}

namespace inventory {

// --- item ---

bool item::init() {
  if (!ListViewItem::init()) return false;
  const util_mgr& util = util_mgr::instance();
  if (engine::game_object* obj = owner()->find_child("contents")) contents_ = obj->get_component<overview::contents_abstract>();
  img_check_ = owner()->find_child("img_check");
  img_dark_ = owner()->find_child("img_dark");
  symbol_new_ = owner()->find_child("symbol_new");
  util.check_null(TAG, contents_.get(), "contents");
  util.check_null(TAG, img_check_.get(), "img_check");
  util.check_null(TAG, img_dark_.get(), "img_dark");
  util.check_null(TAG, symbol_new_.get(), "symbol_new");
  if (overview::contents_abstract* view = contents_.get())
    contents_click_ = view->event_click.connect([this] { onContentsClick(); });
  unselect(true);
  return true;
}

bool item::refresh() {
  overview::contents_abstract* view = contents_.get();
  // A cell has nothing to draw without data, without its contents view, or once its card has left
  // the store.
  if (!data() || !view) return false;
  const auto card = store().get_item(inventory_index());
  if (!card) return false;
  view->set_info(inventory_index(), ns_team::team_enum::MY_TEAM, true);
  show_visible(symbol_new_, card->is_new());
  // Runs after the new badge is set, because select hides that badge again. False is passed since
  // the mark was just read from the data and needs no writing back.
  return data()->is_select() ? select(false) : unselect(false);
}

void item::dispose() {
  // Listeners and the contents subscription are dropped before the base lets go of the cell, so no
  // click arrives halfway.
  event_click.clear();
  contents_click_ = {};
  ListViewItem::dispose();
}

// in_change_data also writes the mark into item_data; the list passes false because it has already
// set the mark itself.
bool item::select(bool in_change_data) {
  if (!data()) return false;
  show_visible(img_check_, true);
  show_visible(img_dark_, true);
  show_visible(symbol_new_, false);
  // Selecting a card counts as having seen it, so its new state is cleared in card_mgr as well as
  // on the cell.
  card_mgr::instance().set_new_false(inventory_index());
  if (in_change_data) data()->set_is_select(true);
  return true;
}

bool item::unselect(bool in_change_data) {
  if (!data()) return false;
  // The new badge is left as it is: select has already hidden it, and refresh sets it before
  // coming here.
  show_visible(img_check_, false);
  show_visible(img_dark_, false);
  if (in_change_data) data()->set_is_select(false);
  return true;
}

void item::onContentsClick() {
  // A drag that ends on a cell must not count as a click on it.
  if (is_scrolling()) return;
  ns_popup::links::play_click_sound();
  // The pointer is borrowed from the cell's data; a listener that needs the card later should keep
  // its inventory index.
  event_click.dispatch(data().get());
}

// --- list ---

item* list::MakeItem(ListView::ListViewItemTemplate& in_template) {
  item* made = base::MakeItem(in_template);
  if (!made) return nullptr;
  made->init();
  // Connected once when the cell is made, not each time it shows another card, so a click is
  // reported once.
  item_subscriptions_.push_back(made->event_click.connect(this, &list::onItemClick));
  return made;
}

bool list::add_event() {
  if (!base::add_event()) return false;
  card_mgr& cards = card_mgr::instance();
  // These handles are what remove_event clears. Cell connections sit in item_subscriptions_ and
  // last until dispose, so cells still report clicks after the list is subscribed again.
  subscriptions_.push_back(cards.event_select.connect(this, &list::onSelect));
  subscriptions_.push_back(cards.event_refresh.connect(this, &list::onRefresh));
  subscriptions_.push_back(cards.event_item_refresh.connect(this, &list::onItemRefrseh));
  subscriptions_.push_back(
      ns_card_equip::card_equip_mgr::instance().event_inventory_refresh.connect(this, &list::onInventoryRefresh));
  return true;
}

bool list::remove_event() {
  if (!base::remove_event()) return false;
  subscriptions_.clear();
  return true;
}

void list::dispose() {
  remove_event();
  base::dispose();
  // Cell connections are cleared after the base has disposed of its cells, and the selection is
  // dropped last.
  item_subscriptions_.clear();
  select_item_data_ = nullptr;
}

int list::make_items(int32_t in_sort_type) {
  // -1 means no sort type has been chosen, and the grid is left untouched.
  if (in_sort_type == -1) return 0;
  if (!did_init()) Init();
  // The rebuild creates new item_data, so the selection is carried over by inventory index. With
  // card 12 selected, a new sort marks the new entry for 12; if 12 is gone, nothing stays
  // selected.
  const int32_t remembered = select_item_data_ ? select_item_data_->inventory_index() : -1;
  select_item_data_ = nullptr;
  sort_type_ = in_sort_type;
  RecycleAll();
  make_exist_item(remembered, in_sort_type);
  ViewUpdate(true);
  // Reports that a rebuild took place, not how many cards it found: an empty inventory also gives
  // 1.
  return 1;
}

int list::make_exist_item(int32_t in_remembered, int32_t in_sort_type) {
  const auto cards = card_mgr::instance().make_list_using_info(in_sort_type, ns_team::team_enum::MY_TEAM);
  if (!cards) return 0;
  int made = 0;
  for (const auto& card : *cards) {
    if (!card || card->inventory_index() < 0) continue;
    auto data = std::make_shared<item_data>(card->inventory_index());
    // Marked before it is added, so the first cell to show this entry already finds the mark.
    if (card->inventory_index() == in_remembered) {
      data->set_is_select(true);
      select_item_data_ = data;
    }
    AddDataItem(data);
    ++made;
  }
  return made;
}

void list::onItemClick(item_data* in_data) {
  // Clicking the selected card again sends nothing, which spares the detail pane a redraw.
  if (!in_data || in_data == select_item_data_.get()) return;
  // The cell isn't marked here. The mark is set in onSelect, so clicks and selections made
  // elsewhere, such as the default one, take the same path.
  card_mgr::instance().dispatch_select(in_data->inventory_index());
}

void list::onSelect(int32_t in_inventory_index) {
  if (in_inventory_index < 0 || !is_active_and_enabled()) return;
  // The multi-disassembly's own choices leave the grid's mark where it is.
  if (ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::CARD_SELECT_DISASSEMBLE)) return;
  select_item(in_inventory_index);
}

bool list::select_item(int32_t in_inventory_index) {
  // The old mark goes before the new card is looked up, so an index the grid doesn't hold leaves
  // nothing selected.
  unselect_current_item();
  std::shared_ptr<item_data> data = get_item_data_using_inventory_index(in_inventory_index);
  if (!data) return false;
  data->set_is_select(true);
  select_item_data_ = data;
  // An entry scrolled out of view has no cell. Its mark in the data is enough, as the cell that
  // later shows it reads the mark in refresh.
  if (item* view = get_item_using_data(data.get())) view->select(false);
  return true;
}

void list::unselect_current_item() {
  if (!select_item_data_) return;
  select_item_data_->set_is_select(false);
  // Needs the old entry to find its cell, so the pointer is reset after this.
  if (item* view = get_item_using_data(select_item_data_.get())) view->unselect(false);
  select_item_data_ = nullptr;
}

void list::onRefresh() {
  // Rebuilds with the last sort type, which keeps the player's choice and the selected card.
  if (is_active_and_enabled()) make_items(sort_type_);
}

void list::onInventoryRefresh(int32_t, int32_t) {
  if (is_active_and_enabled()) make_items(sort_type_);
}

void list::onItemRefrseh(int32_t in_inventory_index) {
  if (!is_active_and_enabled()) return;
  // Redraws one cell in place and doesn't sort again, so a change that affects the order shows up
  // in the next make_items.
  if (item* view = get_item_using_inventory_index(in_inventory_index)) view->refresh();
}

item* list::get_item_using_inventory_index(int32_t in_inventory_index) {
  const std::shared_ptr<item_data> data = get_item_data_using_inventory_index(in_inventory_index);
  return data ? get_item_using_data(data.get()) : nullptr;
}

std::shared_ptr<item_data> list::get_item_data_using_inventory_index(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return nullptr;
  // A linear search over the grid's data, not its cells, so cards out of view are found too.
  for (int i = 0; i < data_count(); ++i)
    if (std::shared_ptr<item_data> data = GetDataType(i); data && data->inventory_index() == in_inventory_index)
      return data;
  return nullptr;
}

// --- inventory ---

bool inventory::init() {
  // A second call returns false and changes nothing, which keeps the subscriptions single and the
  // chosen sort intact.
  if (did_refresh_) return false;
  const util_mgr& util = util_mgr::instance();
  if (engine::game_object* obj = owner()->find_child("list")) list_ = obj->get_component<list>();
  if (engine::game_object* obj = owner()->find_child("sort_list")) sort_list_ = obj->get_component<sort_card>();
  util.check_null(TAG, list_.get(), "list");
  util.check_null(TAG, sort_list_.get(), "sort_list");
  if (list* cards = list_.get()) cards->add_event();
  if (sort_card* chooser = sort_list_.get())
    sort_subscription_ = chooser->event_refresh.connect(this, &inventory::onSortRefresh);
  did_refresh_ = true;
  return reset();
}

bool inventory::reset() {
  // The chooser is set without notifying, since its event would lead back to refresh_list and
  // build the grid a second time.
  reset_sort_list(ns_sort::sort_enum::PARTY);
  return refresh_list(ns_sort::sort_enum::PARTY);
}

void inventory::onSortRefresh(ns_sort::sort_enum::type in_sort_type) {
  if (is_active_and_enabled()) refresh_list(in_sort_type);
}

bool inventory::refresh_list(int32_t in_sort_type) {
  list* cards = list_.get();
  return in_sort_type != -1 && cards && cards->make_items(in_sort_type) > 0;
}

void inventory::reset_sort_list(ns_sort::sort_enum::type in_sort_type) {
  if (sort_card* chooser = sort_list_.get()) chooser->set_current_sort_type_without_notify(in_sort_type);
}

}  // namespace inventory

// --- detail ---

namespace detail {

void detail::awake() {
  const util_mgr& util = util_mgr::instance();
  obj_contents_ = owner()->find_child("obj_contents");
  engine::game_object* body = obj_contents_.get();
  card_ = util.find_obj<overview::contents_abstract>(body, "card");
  btn_lock_ = util.find_obj<btn_common>(body, "btn_lock");
  btn_deploy_ = util.find_obj<btn_common>(body, "btn_deploy");
  util.check_null(TAG, body, "obj_contents");
  util.check_null(TAG, card_.get(), "card");
  util.check_null(TAG, btn_lock_.get(), "btn_lock");
  util.check_null(TAG, btn_deploy_.get(), "btn_deploy");
  add_event();
  // Hides the child object and not the owner, so this component stays active and can hear the
  // selection that shows the pane.
  set_visible_obj(false);
}

bool detail::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  card_mgr& cards = card_mgr::instance();
  listen(cards.event_select, this, &detail::onSelect);
  listen(cards.event_refresh, this, &detail::onRefresh);
  listen(cards.event_item_refresh, this, &detail::onItemRefresh);
  return true;
}

bool detail::refresh(int32_t in_inventory_index) {
  // A negative index keeps the card already remembered. This is also the path of a refresh event
  // that arrives before anything was selected.
  if (in_inventory_index < 0) return false;
  inventory_index_ = in_inventory_index;
  const auto card = store().get_item(in_inventory_index);
  if (!card) return false;
  if (overview::contents_abstract* view = card_.get()) view->set_info(card.get(), ns_team::team_enum::MY_TEAM, true);
  set_visible_obj(true);
  // The label names what a click will do, so a locked card reads UNLOCK.
  if (btn_common* lock = btn_lock_.get()) lock->set_text(lang_mgr::instance().get_text(card->is_lock() ? "UNLOCK" : "LOCK"));
  util_mgr::instance().set_visible_obj(btn_deploy_.get(), card_mgr::instance().is_enable_deploy(in_inventory_index));
  return true;
}

void detail::onSelect(int32_t in_inventory_index) {
  if (is_active_and_enabled()) redraw(refresh(in_inventory_index));
}

void detail::onRefresh() {
  if (is_active_and_enabled()) redraw(refresh(inventory_index_));
}

void detail::onItemRefresh(int32_t in_inventory_index) {
  // Changes to other cards are skipped: with card 12 shown, an event for 15 does nothing.
  if (is_active_and_enabled() && in_inventory_index == inventory_index_) redraw(refresh(inventory_index_));
}

void detail::set_visible_obj(bool in_is_visible) { util_mgr::instance().set_visible_obj(obj_contents_.get(), in_is_visible); }

void detail::onReinforcementClick() {
  // As in the other click handlers here, a pane without a card returns before the click sound.
  if (inventory_index_ < 0) return;
  ns_popup::links::play_click_sound();
  card_mgr::instance().show_reinforcement(inventory_index_);
}

void detail::onDisassembleClick() {
  if (inventory_index_ < 0) return;
  ns_popup::links::play_click_sound();
  show_disassemble(inventory_index_);
}

void detail::onLockToggleClick() {
  if (inventory_index_ < 0) return;
  // Looked up at click time, because the card may have left the store since the pane was drawn.
  const auto card = ns_card::card_info_mgr_my::instance().get_item(inventory_index_);
  if (!card) return;
  ns_popup::links::play_click_sound();
  card->toggle_lock();
}

void detail::onSelectDisassembleClick() {
  if (inventory_index_ < 0) return;
  ns_popup::links::play_click_sound();
  card_mgr::instance().show_select_disassemble();
}

void detail::onDeployClick() {
  if (inventory_index_ < 0) return;
  ns_popup::links::play_click_sound();
  open_deck_editor(inventory_index_);
}

void detail::onEquipStateClick() {
  if (inventory_index_ < 0) return;
  ns_popup::links::play_click_sound();
  card_mgr::instance().show_equip_state(inventory_index_);
}

}  // namespace detail

// The single-card disassembly after the lock check; false when refused.
bool show_disassemble(int32_t in_inventory_index) {
  const card_mgr& cards = card_mgr::instance();
  // The order matters: a negative index never reaches card_mgr, and a locked card is refused by
  // the lock check before the unique check runs.
  if (in_inventory_index < 0 || !cards.check_lock_for_action(in_inventory_index) ||
      !cards.check_unique_for_remove(in_inventory_index))
    return false;
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::CARD_DISASSEMBLE,
                                              util_mgr::instance().make_obj_list(std::array<std::any, 1>{in_inventory_index}));
}

// --- manage ---

void manage::init() {
  const util_mgr& util = util_mgr::instance();
  inventory_ = util.find_obj<inventory::inventory>(owner(), "inventroy");
  count_limit_ = util.find_obj<count_limit_card>(owner(), "count_limit");
  util.check_null(TAG, inventory_.get(), "inventroy");
  util.check_null(TAG, count_limit_.get(), "count_limit");
}

bool manage::refresh(const logic::enums::obj_list&) {
  // The parameters are ignored, since this tab finds its scene through party_scene. On the first
  // run the grid isn't initialised yet, so init_inventory does the first build.
  refresh_inventory();
  refresh_count_limit();
  if (!did_init_) {
    // Done once, so returning to the tab doesn't reset the sort or move the selection back to the
    // default card.
    did_init_ = true;
    init_inventory();
    select_default_item();
  }
  return true;
}

bool manage::refresh_inventory() {
  const int32_t scene = party_scene();
  if (scene == -1) return false;
  // Dispatches instead of calling the grid, which rebuilds itself on the inventory refresh event
  // while it is active.
  ns_card_equip::card_equip_mgr::instance().dispatch_inventory_refresh(scene, 0);
  return true;
}

bool manage::refresh_count_limit() {
  count_limit_card* counter = count_limit_.get();
  return counter && counter->refresh();
}

bool manage::init_inventory() {
  inventory::inventory* grid = inventory_.get();
  return grid && grid->init();
}

bool manage::select_default_item() {
  // Index 0 follows the store's order, so the default card need not be the first cell of the
  // sorted grid. With an empty store nothing is dispatched and the detail pane stays hidden.
  const auto first = store().get_item_using_index(0);
  return first && card_mgr::instance().dispatch_select(first->inventory_index());
}

}  // namespace ns_card_ui::manage::manage
