/*
 * Shows the player's equipment in six tabs, each with its own list and sort chooser, all laid out
 * from the TABS table. The inventory keeps the scene, the hero and the current tab, turns the tab
 * into an equipment type and sub type, and hands these to the active part_equipment, which
 * rebuilds its list. Equip events can switch the tab and select an item, and tutorial events can
 * point at a tab. No list is filled until a refresh event has supplied a scene.
 */
#include "hero_screens/equipment_inventory.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_dropdown.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "hero_screens/equipment_widgets.h"
#include "hero_screens/hero_screen_links.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "items/equipment_enum.h"
#include "items/equipment_equip_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "ui/dropdown_list.h"
#include "ui/popup_templates.h"
#include "ui/tab_abstract.h"
#include "ui/tutorial_mgr.h"

namespace ns_hero_ui::manage::equipment_ui::inventory {

namespace {

using eq = ns_equipment::equipment_enum;
using ns_tutorial::tutorial_enum;

// One tab: its button's node under "tab", its caption's language key, its part's node, and the
// type and sub type that filter its list.
struct tab_row {
  type tab;
  const char* object;
  const char* key;
  const char* part;
  eq::type kind;
  eq::sub_type sub_kind;
};

// Both awake and build_inventory loop over this table, so a new row adds the button and the part
// on both sides. Weapons share one type and differ by sub type; the other kinds have one row each.
constexpr tab_row TABS[] = {
    {WEAPON_SWORD, "item_sword", "SWORD", "sword", eq::type::WEAPON, eq::sub_type::SWORD},
    {WEAPON_BOW, "item_bow", "BOW", "bow", eq::type::WEAPON, eq::sub_type::BOW},
    {WEAPON_CANE, "item_cane", "CANE", "cane", eq::type::WEAPON, eq::sub_type::CANE},
    {SHIELD, "item_shield", "SHIELD", "shield", eq::type::SHIELD, eq::sub_type::NONE},
    {RING, "item_ring", "RING", "ring", eq::type::RING, eq::sub_type::NONE},
    {NECKLACE, "item_necklace", "NECKLACE", "necklace", eq::type::NECKLACE, eq::sub_type::NONE},
};

// Gives null for a value without a row, such as NONE, which the converters below turn into NONE.
const tab_row* row_of(int32_t in_tab) {
  for (const tab_row& row : TABS)
    if (row.tab == in_tab) return &row;
  return nullptr;
}

void play_click() { ns_sound::sound_helper::instance().play_effect_btn_click(); }

}  // namespace

int32_t convert_tab_type_to_equipment_type(int32_t in_tab) {
  const tab_row* row = row_of(in_tab);
  return static_cast<int32_t>(row ? row->kind : eq::type::NONE);
}

int32_t convert_tab_type_to_equipment_sub_type(int32_t in_tab) {
  const tab_row* row = row_of(in_tab);
  return static_cast<int32_t>(row ? row->sub_kind : eq::sub_type::NONE);
}

// Reverses the two converters above. The sub type counts only for weapons: a bow skips the sword
// row and gives WEAPON_BOW, while a ring gives RING whatever sub type is passed. A weapon whose
// sub type fits no row gives NONE.
type convert_equipment_type_to_tab_type(int32_t in_type, int32_t in_sub_type) {
  for (const tab_row& row : TABS) {
    if (static_cast<int32_t>(row.kind) != in_type) continue;
    if (row.kind != eq::type::WEAPON || static_cast<int32_t>(row.sub_kind) == in_sub_type) return row.tab;
  }
  return NONE;
}

// --- a tab's grid part -------------------------------------------------------------

void part_equipment::init() {
  // Both children are optional: without a list the list calls return false, and without a chooser
  // sort_type gives -1.
  if (engine::game_object* obj = owner()->find_child("list")) list_ = obj->get_component<list>();
  if (engine::game_object* obj = owner()->find_child("sort")) sort_list_ = obj->get_component<sort_abstract>();
  if (sort_list_) {
    sort_list_->event_refresh.subscribe(this, &part_equipment::onSortRefresh);
    sort_list_->set_current_sort_type(ns_sort::sort_enum::GRADE);
  }
}

// Reads scene, hero, type and sub type in the order refresh_current_part sends them, and stores
// them so that a later sort change can rebuild the same list. The selection is dropped at the end,
// so an item has to be selected after this call, not before.
bool part_equipment::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 4) return false;
  scene_index_ = int_at(in_obj_list, 0);
  hero_index_ = int_at(in_obj_list, 1);
  equipment_type_ = int_at(in_obj_list, 2);
  equipment_sub_type_ = int_at(in_obj_list, 3);
  const bool made = make_list(scene_index_, hero_index_, equipment_type_, equipment_sub_type_, sort_type());
  unselect_current_item();
  return made;
}

// Parts that are not on screen ignore the change. Nothing is lost, because refresh asks the
// chooser for its current sort type when the part is next shown.
void part_equipment::onSortRefresh(sort_abstract::sort_type in_sort_type) {
  if (!is_active_and_enabled()) return;
  make_list(scene_index_, hero_index_, equipment_type_, equipment_sub_type_, in_sort_type);
}

bool part_equipment::make_list(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_sub_type,
                               int32_t in_sort_type) {
  return list_ && list_->make_items(in_scene, in_hero, in_type, in_sub_type, in_sort_type);
}

int32_t part_equipment::sort_type() const { return sort_list_ ? sort_list_->current_sort_type() : -1; }

bool part_equipment::select_item(int32_t in_inventory_index) { return list_ && list_->select_item(in_inventory_index); }

bool part_equipment::unselect_current_item() { return list_ && list_->unselect_current_item(); }

// --- the inventory -----------------------------------------------------------------

void inventory::awake() {
  // Tabs and parts are registered before the events are connected and the first tab is chosen,
  // since both use part_base_. While scene_index_ is -1, the closing set_part only picks the sword
  // tab and fills nothing.
  part_base_ = std::make_unique<part_base<type>>();
  engine::game_object* tabs = owner()->find_child("tab");
  const lang_mgr& lang = lang_mgr::instance();
  for (const tab_row& row : TABS) {
    const type tab = row.tab;
    part_base_->add_tab(tab, tabs, row.object, [this, tab] { onClickTab(tab); }, lang.get_text(row.key));
    part_base_->add_part(tab, owner(), row.part);
  }
  auto bind = [this](const char* in_name, void (inventory::*in_method)()) {
    if (engine::game_object* obj = owner()->find_child(in_name))
      if (auto* btn = obj->get_component<engine::button>()) btn->add_on_click([this, in_method] { (this->*in_method)(); });
  };
  bind("btn_select_sell", &inventory::onSelectSellClick);
  bind("btn_select_disassemble", &inventory::onSelectDisassembleClick);
  add_event();
  set_part(WEAPON_SWORD);
}

bool inventory::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  auto& wear = ns_equipment_equip::equipment_equip_mgr::instance();
  listen(wear.event_inventory_refresh, this, &inventory::onRefresh);
  listen(wear.event_equip_item_refresh, this, &inventory::onItemRefresh);
  // This connection is kept in its own member, unlike the two made through listen, and dispose has
  // to release it.
  state_subscription_ = ns_tutorial::tutorial_mgr::instance().event_state_change.connect(
      [this](tutorial_enum::state::value in_state, const std::any& in_data) {
        onTutoStateChange(static_cast<int32_t>(in_state), in_data);
      });
  return true;
}

// The tutorial connection goes first, so no state change can reach the tabs while they are being
// taken down.
void inventory::dispose() {
  state_subscription_.reset();
  ComponentCustomCallback::dispose();
  if (part_base_) part_base_->dispose();
}

bool inventory::reset() { return set_part(WEAPON_SWORD); }

// Keeps the current tab, so changing the hero shows the same kind of equipment for the new one.
void inventory::onRefresh(int32_t in_scene, int32_t in_hero) {
  scene_index_ = in_scene;
  hero_index_ = in_hero;
  refresh_current_part();
}

// Brings up the tab that fits the changed slot, ignoring other scenes. If the index finds no item,
// as with -1 after unequipping, the sub type comes from the hero: emptying a bow hero's weapon
// slot still leads to the bow tab.
void inventory::onItemRefresh(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_inventory_index) {
  if (in_scene != scene_index_) return;
  int32_t sub_type = -1;
  if (auto info = ns_equipment::equipment_info_mgr_my::instance().get_info_using_inventory_index(in_inventory_index))
    sub_type = static_cast<int32_t>(info->sub_type());
  else
    sub_type = get_sub_type_using_hero(in_type, in_hero);
  const type tab = convert_equipment_type_to_tab_type(in_type, sub_type);
  if (tab == current_tab())
    refresh_current_part();
  else
    set_part(tab);
  // Must follow the rebuild above, because part_equipment::refresh ends by dropping the selection.
  select_item(in_inventory_index);
}

// The pointer form of any_cast gives null for empty or differently typed data instead of throwing.
// The tab is then NONE, for which awake registers no button.
void inventory::onTutoStateChange(int32_t in_state, const std::any& in_data) {
  if (in_state != tutorial_enum::state::FIND_EQUIPMENT_INVEN_TAB || !is_active_and_enabled()) return;
  const int32_t* tab = std::any_cast<int32_t>(&in_data);
  tuto_find_tab(static_cast<type>(tab ? *tab : NONE));
}

// A click on the ring tab also moves a running EQUIPMENT_FREE tutorial forward. Tab changes made
// by onItemRefresh call set_part directly, so they neither play the sound nor advance the
// tutorial.
void inventory::onClickTab(type in_tab) {
  if (in_tab == RING && is_active_and_enabled())
    ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tutorial_enum::EQUIPMENT_FREE});
  play_click();
  set_part(in_tab);
}

// The type is set first because refresh_current_part reads it back through current_tab. The tab
// changes even when the result is false for lack of a scene.
bool inventory::set_part(type in_tab) {
  if (!part_base_) return false;
  part_base_->set_type(in_tab, false);
  return refresh_current_part();
}

// A scene of -1 means no refresh event has come yet, so there is nothing to list. The order of the
// arguments is fixed by part_equipment::refresh; the bow tab sends scene, hero, WEAPON, BOW.
bool inventory::refresh_current_part() {
  if (!part_base_ || scene_index_ == -1) return false;
  const type tab = current_tab();
  return part_base_->refresh_current_part_using_params(scene_index_, hero_index_,
                                                       convert_tab_type_to_equipment_type(tab),
                                                       convert_tab_type_to_equipment_sub_type(tab));
}

part_equipment* inventory::current_part() const {
  return part_base_ ? dynamic_cast<part_equipment*>(part_base_->current_part()) : nullptr;
}

// Clears the old selection first, so an index that is not in the list leaves nothing selected.
// Only the result of the new selection is returned.
bool inventory::select_item(int32_t in_inventory_index) {
  part_equipment* part = current_part();
  if (!part) return false;
  part->unselect_current_item();
  return part->select_item(in_inventory_index);
}

// Only weapons are spread over several tabs, so other types return -1, which the tab conversion
// does not look at.
int32_t inventory::get_sub_type_using_hero(int32_t in_type, int32_t in_hero) {
  if (in_type != static_cast<int32_t>(eq::type::WEAPON)) return -1;
  return ns_equipment::equipment_mgr::instance().get_weapon_sub_type(in_hero);
}

// If the tab is missing the tutorial is ended, as it would otherwise wait for a button that is not
// there.
bool inventory::tuto_find_tab(type in_tab) {
  tab_abstract* tab = part_base_ ? part_base_->get_tab(in_tab) : nullptr;
  auto& tutorial = ns_tutorial::tutorial_mgr::instance();
  if (!tab) {
    tutorial.end(false);
    return false;
  }
  return tutorial.next_step_using_obj(tab, 0.0f);
}

void inventory::onSelectSellClick() {
  play_click();
  ns_equipment::equipment_mgr::instance().show_select_sell();
}

void inventory::onSelectDisassembleClick() {
  play_click();
  ns_equipment::equipment_mgr::instance().show_select_disassemble();
}

// Node names come from TABS and must stay in step with the lookups in awake. The inventory
// component is added last, when its tabs, parts and buttons exist.
void build_inventory(engine::game_object& io_obj) {
  engine::game_object* tabs = node(io_obj, "tab");
  for (const tab_row& row : TABS) {
    button_of(*tabs, row.object)->add_component<tab_abstract>();
    engine::game_object* part = node(io_obj, row.part, {600.0f, 400.0f});
    // The part stays inactive until its list, chooser and part_equipment are all in place, because
    // part_equipment::init looks the first two up.
    part->set_active(false);
    node(*part, "list", {600.0f, 360.0f})->add_component<list>()->templates = {std::string(list::ITEM_TEMPLATE)};
    engine::game_object* sort = node(*part, "sort");
    // If the linked builder does not supply a chooser, a sort_stand_in with a dropdown is added.
    // It gets the dropdown before init is called.
    if (!build_with(hero_screen_links::instance().build_sort_equipment, *sort)) {
      auto* chooser = sort->add_component<sort_stand_in>();
      chooser->set_dropdown(ns_ui::make_tappable_dropdown(*sort));
      chooser->init();
    }
    part->add_component<part_equipment>();
    part->set_active(true);
  }
  ns_popup::build_captioned_button(io_obj, "btn_select_sell", "SELECT_SELL");
  ns_popup::build_captioned_button(io_obj, "btn_select_disassemble", "SELECT_DISASSEMBLE");
  io_obj.add_component<inventory>();
}

}  // namespace ns_hero_ui::manage::equipment_ui::inventory
