/*
 * Runs the popup that fills, changes or empties one equipment slot of a recipe. set_info stores
 * recipe and slot, and part_base carries both to part_manage::refresh, which rebuilds the lists
 * and, on its first refresh, shows a default item in the detail view. A pick in a list arrives as
 * event_select and goes on as the equip-item refresh the detail view listens to. The deploy button
 * or a repeated tap on a row arrives in onEquipClick, which takes the item out, places it, or asks
 * for confirmation first. A successful change of the slot closes the popup.
 */
#include "parties/obj_make_equipment_select.h"

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "heroes/hero_mgr.h"
#include "items/equipment_enum.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_equip_mgr.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "items/obj_make_info_mgr.h"
#include "items/obj_make_mgr.h"
#include "parties/party_set_widgets.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_obj_make::equipment_select {

namespace {

namespace ps = map::stage_select::party_set;
using eq = ns_equipment::equipment_enum;
using info_ptr = std::shared_ptr<ns_equipment::equipment_info>;
constexpr int32_t REWARD_EQUIPMENT = ns_reward::reward_enum::EQUIPMENT;

const auto& wear() { return ns_equipment_equip::equipment_equip_info_mgr_my::instance(); }
const auto& owned() { return ns_equipment::equipment_info_mgr_my::instance(); }
std::string text_of(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

// Gives the inventory index of the equipment lying in the slot, or -1 when the recipe has no job
// entry, the slot is negative or empty, or its ingredient is of another reward kind. Other kinds
// must not pass, as the result is looked up among the equipment.
int32_t placed_in(int32_t in_recipe, int32_t in_slot) {
  const auto job = obj_make_info_mgr::instance().get_item(in_recipe);
  const auto ingredient = job && in_slot >= 0 ? job->get_ingredient_item(in_slot) : nullptr;
  return ingredient && ingredient->reward_type() == REWARD_EQUIPMENT ? ingredient->inventory_index() : -1;
}

// Search order for the default item, the same as the tab order of the inventory panel. NONE is
// compared exactly like the other sub types, so it is no wildcard for "any sub type".
constexpr std::pair<eq::type, eq::sub_type> DEFAULT_ORDER[] = {
    {eq::type::WEAPON, eq::sub_type::SWORD}, {eq::type::WEAPON, eq::sub_type::BOW},
    {eq::type::WEAPON, eq::sub_type::CANE},  {eq::type::SHIELD, eq::sub_type::NONE},
    {eq::type::RING, eq::sub_type::NONE},    {eq::type::NECKLACE, eq::sub_type::NONE},
};

}  // namespace

// --- the manage panel ------------------------------------------------------------

void part_manage::init() {
  detail_ = ps::find_ref<detail>(this, "detail");
  inventory_ = ps::find_ref<inventory>(this, "inventory");
}

// The listeners are added only when the base accepts the call, so a refused call adds none.
bool part_manage::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  ns_equipment::equipment_mgr& equipment = ns_equipment::equipment_mgr::instance();
  listen(equipment.event_select, this, &part_manage::onEquipmentSelect);
  listen(equipment.event_item_refresh, this, &part_manage::onEquipmentItemRefresh);
  listen(equipment.event_refresh, this, &part_manage::onRefresh);
  return true;
}

bool part_manage::remove_event() { return ComponentCustomCallback::remove_event(); }

bool part_manage::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& util = util_mgr::instance();
  obj_make_index_ = util.convert_to_type<int32_t>(in_obj_list, 0, -1);
  const int32_t slot = util.convert_to_type<int32_t>(in_obj_list, 1, -1);
  // The recipe index is stored before this point because both the lists and the default search
  // read it. Only the first refresh picks a default; later ones rebuild the lists and leave the
  // detail view as it stands.
  const bool is_first = begin_refresh() == refresh_kind::FIRST;
  refresh_inventory();
  if (is_first) select_default_item(slot);
  return true;
}

void part_manage::refresh_inventory() {
  if (inventory* lists = inventory_.get()) lists->refresh(obj_make_index_);
}

// Fills the detail view directly instead of going through event_select, so no list row is marked
// for the default item. An item taken from the slot is in the recipe and gives the button its
// take-out label; one found through DEFAULT_ORDER is not placed and gives the deploy label.
void part_manage::select_default_item(int32_t in_slot) {
  const info_ptr item = find_default_item(in_slot);
  detail* view = detail_.get();
  if (!item || !view) return;
  const int32_t index = item->inventory_index();
  view->refresh(-1, wear().get_hero_index(index), static_cast<int32_t>(item->type()), index,
                obj_make_info_mgr::instance().is_equipped(obj_make_index_, REWARD_EQUIPMENT, index));
}

// The slot's own item wins over the search order. Null means the player has nothing to offer, and
// select_default_item then leaves the detail view untouched.
info_ptr part_manage::find_default_item(int32_t in_slot) const {
  if (info_ptr placed = find_default_item_in_obj_make(obj_make_index_, in_slot)) return placed;
  for (const auto& [type, sub_type] : DEFAULT_ORDER)
    if (info_ptr item = find_default_item_internal(static_cast<int32_t>(type), static_cast<int32_t>(sub_type)))
      return item;
  return nullptr;
}

info_ptr part_manage::find_default_item_in_obj_make(int32_t in_recipe, int32_t in_slot) const {
  const int32_t index = placed_in(in_recipe, in_slot);
  return index >= 0 ? owned().get_info_using_inventory_index(index) : nullptr;
}

// Returns the first match in the group's index order. Swords, bows and canes share the WEAPON
// group, so the sub type check is what keeps a bow from being returned for a sword.
info_ptr part_manage::find_default_item_internal(int32_t in_type, int32_t in_sub_type) const {
  const auto* group = owned().get_item(static_cast<eq::type>(in_type));
  if (!group) return nullptr;
  for (int32_t index : group->index_list()) {
    info_ptr item = group->get_info_using_inventory_index(index);
    if (!item || static_cast<int32_t>(item->type()) != in_type || static_cast<int32_t>(item->sub_type()) != in_sub_type ||
        item->is_hidden())
      continue;
    // The question names no slot, so an item placed in another slot of this recipe is passed over
    // too.
    if (!obj_make_info_mgr::instance().is_equipped(obj_make_index_, REWARD_EQUIPMENT, index)) return item;
  }
  return nullptr;
}

// Turns a pick into the event the detail view draws from. The pick brings only type and index, so
// the wearing hero is looked up here, and the scene goes out as -1.
void part_manage::onEquipmentSelect(int32_t in_type, int32_t in_inventory_index) {
  if (in_type < 0 || in_inventory_index < 0) return;
  ns_equipment_equip::equipment_equip_mgr::instance().dispatch_equip_item_refresh(
      -1, wear().get_hero_index(in_inventory_index), in_type, in_inventory_index);
}

// The event carries just the inventory index, so the type is read from the item; a negative index
// or one without an item does nothing.
void part_manage::onEquipmentItemRefresh(int32_t in_inventory_index) {
  const info_ptr item = in_inventory_index >= 0 ? owned().get_info_using_inventory_index(in_inventory_index) : nullptr;
  if (item) onEquipmentSelect(static_cast<int32_t>(item->type()), in_inventory_index);
}

void part_manage::onRefresh() { refresh_inventory(); }

// --- the popup -------------------------------------------------------------------

void obj_make_equipment_select::init() {
  part_base_ = std::make_unique<part_base<type>>();
  engine::game_object* contents = owner()->find_child("contents");
  // The tab callback holds a ref instead of the bare pointer, so a tap that comes after the popup
  // is gone finds null and does nothing.
  engine::ref<obj_make_equipment_select> self(this);
  part_base_->add_tab(
      MANAGE, contents ? contents->find_child("tab") : nullptr, "item_manage",
      [self] {
        if (auto* popup = self.get()) popup->set_part(MANAGE);
      },
      text_of("EQUIPMENT_MANAGE"));
  part_base_->add_part(MANAGE, contents, "manage");
  ps::bind_click<obj_make_equipment_select>(this, "btn_close", &obj_make_equipment_select::onCloseClick);
}

bool obj_make_equipment_select::add_event() {
  if (!popup::add_event()) return false;
  listen(obj_make_mgr::instance().event_equip_click, this, &obj_make_equipment_select::onEquipClick);
  return true;
}

bool obj_make_equipment_select::remove_event() { return popup::remove_event(); }

void obj_make_equipment_select::dispose() {
  popup::dispose();
  // part_base_ is made in init, so a popup disposed before that has none.
  if (part_base_) part_base_->dispose();
}

bool obj_make_equipment_select::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& util = util_mgr::instance();
  const int32_t recipe = util.convert_to_type<int32_t>(in_obj_list, 0, 0);
  const int32_t slot = util.convert_to_type<int32_t>(in_obj_list, 1, -1);
  if (recipe == -1 || slot < 0) return false;
  // Both fields must be set before set_part, which refreshes the part with them at once. A
  // rejected list returns earlier and keeps the former recipe and slot.
  obj_make_index_ = recipe;
  slot_index_ = slot;
  set_part(MANAGE);
  return true;
}

void obj_make_equipment_select::set_part(type in_type) {
  if (!part_base_) return;
  part_base_->set_type(in_type, false);
  refresh_current_part();
}

void obj_make_equipment_select::refresh_current_part() {
  // part_manage::refresh reads the recipe at position 0 and the slot at 1, so the order of these
  // arguments must stay.
  if (part_base_) part_base_->refresh_current_part_using_params(obj_make_index_, slot_index_);
}

part_manage* obj_make_equipment_select::manage() const { return ps::find_ref<part_manage>(this, "contents/manage"); }

int32_t obj_make_equipment_select::batched_inventory_index() const { return placed_in(obj_make_index_, slot_index_); }

// The click means "place" or "take out" depending on what the slot holds now. With item 12 in the
// slot, a click for 15 goes through the checks and is placed, while a click for 12 takes it out.
void obj_make_equipment_select::onEquipClick(int32_t in_inventory_index) {
  if (did_click()) return;
  if (in_inventory_index != batched_inventory_index()) {
    // A true from either check means the placing now waits for onEquip. Being worn is asked about
    // first, and the || stops there, so one click puts up at most one question.
    if (check_equipped(in_inventory_index) || check_lock(in_inventory_index)) return;
    equip_internal(in_inventory_index);
    return;
  }
  if (obj_make_info_mgr::instance().unequip_ingredient_item(obj_make_index_, slot_index_, REWARD_EQUIPMENT, true, true))
    hide(true);
  else
    ns_notice::notice_mgr::instance().show_error_notice("");
}

// The index travels as the popup's parameter and comes back to onEquip as entry 0, so the answer
// acts on the item that was asked about, whatever is selected by then.
bool obj_make_equipment_select::ask(const std::string& in_text, int32_t in_inventory_index) {
  logic::enums::callback_with_obj on_ok;
  on_ok.subscribe(this, &obj_make_equipment_select::onEquip);
  auto params = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_inventory_index});
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(text_of("OBJ_MAKE"), in_text, on_ok, params, {},
                                                                   nullptr, text_of("DEPLOY2"), true);
}

// Finds the scene first and then the hero within it. A -1 at either step, or a hero without data,
// leaves nobody to name, so no question is put.
bool obj_make_equipment_select::check_equipped(int32_t in_inventory_index) {
  const int32_t scene = wear().get_equipped_scene_index(in_inventory_index);
  const int32_t hero = scene == -1 ? -1 : wear().get_hero_index(scene, in_inventory_index);
  if (hero == -1 || !ns_unit::hero::hero_mgr::instance().get_data(hero)) return false;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  std::string text = text_of("OBJ_MAKE_CONFIRM_EQUIPPED");
  ns_goods::fill_text(text, "{0}",
                      util_mgr::instance().str_color(ns_unit::hero::hero_mgr::instance().str_name(hero), "#FF0000"));
  ns_goods::fill_text(text, "{1}", scenes ? scenes->str_name(scene) : std::string());
  return ask(text, in_inventory_index);
}

bool obj_make_equipment_select::check_lock(int32_t in_inventory_index) {
  const info_ptr item = owned().get_info_using_inventory_index(in_inventory_index);
  if (!item || !item->is_lock()) return false;
  return ask(text_of("OBJ_MAKE_CONFIRM_LOCK"), in_inventory_index);
}

void obj_make_equipment_select::onEquip(const obj_list& in_obj_list) {
  const int32_t index = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, -1);
  if (index >= 0) equip_internal(index);
}

// The popup closes only once the ingredient was accepted; a refusal leaves it open. A filled slot
// is not emptied here first, so replacing rests on add_ingredient_item.
bool obj_make_equipment_select::equip_internal(int32_t in_inventory_index) {
  if (did_click()) return false;
  if (!obj_make_info_mgr::instance().add_ingredient_item(obj_make_index_, slot_index_, REWARD_EQUIPMENT,
                                                         in_inventory_index, true, true))
    return false;
  hide(true);
  return true;
}

}  // namespace ns_obj_make::equipment_select
