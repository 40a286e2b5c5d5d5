/*
 * Lists the equipment that can go into a recipe, with one tab for each weapon sub type and for
 * shields, rings and necklaces. inventory turns the current tab into a type and sub type and
 * passes them with the recipe to the tab's part_equipment, whose list builds one item_data per
 * eligible item. Rows are recycled views, so the selection lives in the data and the list keeps
 * the selected entry. A first tap selects a row and dispatches it to the detail view; a further
 * tap on it, or a quick second one in double-click mode, asks the popup to place it.
 */
#include "parties/obj_make_equipment_select_inventory.h"

#include <string>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "items/equipment_enum.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "items/obj_make_info_mgr.h"
#include "items/obj_make_mgr.h"
#include "parties/party_set_widgets.h"

namespace ns_obj_make::equipment_select {

namespace {

namespace ps = map::stage_select::party_set;
using eq = ns_equipment::equipment_enum;
constexpr int32_t REWARD_EQUIPMENT = ns_reward::reward_enum::EQUIPMENT;

// Ties a tab to its button object, its text key, the child holding its panel and the equipment it
// lists, so awake and the two converters read from one table.
struct tab_row {
  inventory::type tab;
  const char* object;
  const char* key;
  const char* part;
  eq::type type;
  eq::sub_type sub_type;
};

constexpr tab_row TABS[] = {
    {inventory::WEAPON_SWORD, "item_sword", "SWORD", "sword", eq::type::WEAPON, eq::sub_type::SWORD},
    {inventory::WEAPON_BOW, "item_bow", "BOW", "bow", eq::type::WEAPON, eq::sub_type::BOW},
    {inventory::WEAPON_CANE, "item_cane", "CANE", "cane", eq::type::WEAPON, eq::sub_type::CANE},
    {inventory::SHIELD, "item_shield", "SHIELD", "shield", eq::type::SHIELD, eq::sub_type::NONE},
    {inventory::RING, "item_ring", "RING", "ring", eq::type::RING, eq::sub_type::NONE},
    {inventory::NECKLACE, "item_necklace", "NECKLACE", "necklace", eq::type::NECKLACE, eq::sub_type::NONE},
};

// Gives null for a number that is no tab; the converters then answer NONE.
const tab_row* row_of(int32_t in_tab) {
  for (const tab_row& row : TABS)
    if (row.tab == in_tab) return &row;
  return nullptr;
}

bool is_double_click() { return game_info_mgr::instance().use_double_click(); }

}  // namespace

int32_t item_data::equipment_type() const {
  return equipment_info_ ? static_cast<int32_t>(equipment_info_->type()) : -1;
}
int32_t item_data::inventory_index() const { return equipment_info_ ? equipment_info_->inventory_index() : -1; }

// --- an entry --------------------------------------------------------------------

bool item::init() {
  if (!ListViewItem::init()) return false;
  pic_ = ps::find_ref<ns_pic::pic_equipment>(this, "pic");
  symbol_new_ = ps::find_ref<engine::image>(this, "symbol_new");
  img_select_ = ps::find_ref<engine::image>(this, "img_select");
  ps::bind_click<item>(this, "", &item::onClick);
  return true;
}

// Draws the row from its data, as a recycled row may still show the marks of another item. The
// select mark is therefore set or cleared in both branches, and false is passed because the data
// already holds the right state.
bool item::refresh() {
  if (!data_ || !data_->equipment_info_) return false;
  owner()->set_name("item_" + std::to_string(inventory_index()));
  if (ns_pic::pic_equipment* pic = pic_.get()) pic->set_info(inventory_index(), ns_team::team_enum::MY_TEAM, -1);
  ps::set_shown(symbol_new_.get(), data_->equipment_info_->is_new());
  if (data_->is_select_)
    select(false);
  else
    set_visible_select(false);
  return true;
}

// Selecting also counts as having seen the item, so the new mark goes away. in_is_change_data is
// true for a real pick and false when a row is merely redrawn from its data.
void item::select(bool in_is_change_data) {
  if (in_is_change_data && data_) data_->is_select_ = true;
  set_visible_select(true);
  set_new();
}

void item::unselect(bool in_is_change_data) {
  if (in_is_change_data && data_) data_->is_select_ = false;
  set_visible_select(false);
}

void item::set_visible_select(bool in_is_visible) { ps::set_shown(img_select_.get(), in_is_visible); }

void item::set_new() {
  ps::set_shown(symbol_new_.get(), false);
  if (data_ && data_->equipment_info_) ns_equipment::equipment_mgr::instance().set_new_false(data_->equipment_info_.get());
}

// In double-click mode the first tap (count 1) goes to the list, which selects the row. The second
// (count 2) asks for the item to be placed and skips the list, and further taps are swallowed
// until the timer sets the count back to 0. Without that mode every tap goes to the list.
void item::onClick() {
  if (event_click.empty() || !data_) return;
  if (is_double_click()) {
    ++click_count_;
    start_click_count_reset_timer();
    if (click_count_ == 2) {
      obj_make_mgr::instance().dispatch_equip_click(inventory_index());
      return;
    }
    if (click_count_ > 2) return;
  }
  event_click.dispatch(this);
}

void item::start_click_count_reset_timer() {
  ns_timer::timer* timers = ns_timer::timer::instance();
  if (!timers) return;
  // The row can be gone before the timer fires, so the callback holds a ref and checks it.
  engine::ref<item> self(this);
  timers->start_using_sec(
      ns_timer::timer_enum::CLICK_COUNT_RESET, CLICK_COUNT_RESET_SEC, true,
      [self](const ns_timer::timer_obj_list&) {
        if (item* entry = self.get()) entry->onClickCountReset();
      },
      nullptr, false);
}

void item::onClickCountReset() { click_count_ = 0; }

// --- the list --------------------------------------------------------------------

item* list::MakeItem(ListView::ListViewItemTemplate& in_template) {
  item* entry = ListViewControllerUI_VH::MakeItem(in_template);
  if (!entry) return nullptr;
  entry->init();
  entry->event_click.subscribe(this, &list::onItemClick);
  return entry;
}

bool list::make_items(int32_t in_type, int32_t in_sub_type, int32_t in_recipe) {
  if (!data_items_) Init();
  if (!data_items_ || templates.empty() || !engine::has_template(templates.front())) return false;
  // The selected index must be read before the entry is dropped and the rows recycled. With
  // nothing selected it is -1, which matches no item because negative indexes are skipped below.
  const int32_t remembered = select_item_data_ ? select_item_data_->inventory_index() : -1;
  select_item_data_.reset();
  RecycleAll();
  const auto& store = ns_equipment::equipment_info_mgr_my::instance();
  const auto* group = in_type >= 0 ? store.get_item(static_cast<eq::type>(in_type)) : nullptr;
  if (group) {
    for (int32_t index : group->index_list()) {
      auto equipment = index >= 0 ? group->get_info_using_inventory_index(index) : nullptr;
      if (!equipment || static_cast<int32_t>(equipment->sub_type()) != in_sub_type || equipment->is_hidden()) continue;
      // Items already placed in this recipe are not offered a second time.
      if (obj_make_info_mgr::instance().is_equipped(in_recipe, REWARD_EQUIPMENT, index)) continue;
      auto data = std::make_shared<item_data>(std::move(equipment), index == remembered);
      if (data->is_select_) select_item_data_ = data;
      AddDataItem(std::move(data));
    }
  }
  ViewUpdate(true);
  // An unknown type or a group without matches still counts as success and shows an empty list;
  // false is kept for a list that has no data store or no row template.
  return true;
}

void list::onItemClick(item* in_item) {
  if (!in_item || game_info_mgr::instance().is_scrolling()) return;
  ps::play_click();
  // Compares the data entries and not the rows, since one row can stand for different items over
  // time.
  if (in_item->data() != select_item_data_) {
    select_item(in_item);
    return;
  }
  // In double-click mode the row counts its taps itself in onClick, so a slow second tap on the
  // selected row does nothing here.
  if (!is_double_click()) obj_make_mgr::instance().dispatch_equip_click(in_item->inventory_index());
}

// The old selection is cleared first, so two rows are never marked together. The dispatch comes
// last, when the list already holds the new entry.
void list::select_item(item* in_item) {
  unselect_current_item();
  if (!in_item || !in_item->data()) return;
  select_item_data_ = in_item->data();
  in_item->select(true);
  ns_equipment::equipment_mgr::instance().dispatch_select(in_item->equipment_type(), in_item->inventory_index());
}

void list::unselect_current_item() {
  if (item* shown = select_item_data_ ? get_item_using_data(select_item_data_.get()) : nullptr) shown->unselect(true);
  // The selected entry may have no row at the moment; clearing the flag in the data keeps it from
  // coming back marked when it is drawn again.
  if (select_item_data_) select_item_data_->is_select_ = false;
  select_item_data_.reset();
}

// --- the tab panels ----------------------------------------------------------------

void part_equipment::init() { list_ = ps::find_ref<list>(this, "list"); }

// Expects [type, sub type, recipe index], in the order inventory::refresh_current_part passes
// them.
bool part_equipment::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 3) return false;
  const util_mgr& util = util_mgr::instance();
  return make_list(util.convert_to_type<int32_t>(in_obj_list, 0, -1), util.convert_to_type<int32_t>(in_obj_list, 1, -1),
                   util.convert_to_type<int32_t>(in_obj_list, 2, -1));
}

bool part_equipment::make_list(int32_t in_type, int32_t in_sub_type, int32_t in_recipe) {
  list* entries = list_.get();
  if (!entries || !entries->make_items(in_type, in_sub_type, in_recipe)) return false;
  // make_items carries the former selection over to the new rows, and it is dropped here. After a
  // rebuild the first tap on a row therefore selects it and does not place it.
  unselect_current_item();
  return true;
}

void part_equipment::unselect_current_item() {
  if (list* entries = list_.get()) entries->unselect_current_item();
}

void inventory::awake() {
  part_base_ = std::make_unique<part_base<type>>();
  engine::game_object* tabs = owner()->find_child("tab");
  engine::ref<inventory> self(this);
  // The tab callbacks capture the tab by value and the panel through a ref, so they stay valid
  // after the loop and do nothing once the panel is gone.
  for (const tab_row& row : TABS) {
    const type tab = row.tab;
    part_base_->add_tab(
        tab, tabs, row.object,
        [self, tab] {
          if (inventory* inv = self.get()) inv->onClickTab(tab);
        },
        lang_mgr::instance().get_text(row.key));
    part_base_->add_part(tab, owner(), row.part);
  }
  set_part(WEAPON_SWORD);
}

void inventory::on_destroy() {
  if (part_base_) part_base_->dispose();
}

// The recipe has to be stored before the refresh, which hands it to the list to leave out placed
// items. The current tab is kept.
bool inventory::refresh(int32_t in_recipe) {
  obj_make_index_ = in_recipe;
  refresh_current_part();
  return true;
}

void inventory::set_part(type in_tab) {
  if (!part_base_) return;
  part_base_->set_type(in_tab, false);
  refresh_current_part();
}

// The click sound is played here and not in set_part, so the tab chosen in awake opens silently.
void inventory::onClickTab(type in_tab) {
  ps::play_click();
  set_part(in_tab);
}

void inventory::refresh_current_part() {
  if (!part_base_) return;
  const int32_t tab = part_base_->current_type();
  part_base_->refresh_current_part_using_params(convert_tab_type_to_equipment_type(tab),
                                                convert_tab_type_to_equipment_sub_type(tab), obj_make_index_);
}

part_equipment* inventory::part(type in_tab) const {
  const tab_row* row = row_of(in_tab);
  return row ? ps::find_ref<part_equipment>(this, row->part) : nullptr;
}

// For the bow tab this gives WEAPON and the sub type converter gives BOW; both are needed, as the
// three weapon tabs share one type.
int32_t inventory::convert_tab_type_to_equipment_type(int32_t in_tab) {
  const tab_row* row = row_of(in_tab);
  return static_cast<int32_t>(row ? row->type : eq::type::NONE);
}

int32_t inventory::convert_tab_type_to_equipment_sub_type(int32_t in_tab) {
  const tab_row* row = row_of(in_tab);
  return static_cast<int32_t>(row ? row->sub_type : eq::sub_type::NONE);
}

}  // namespace ns_obj_make::equipment_select
