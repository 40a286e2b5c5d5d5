/*
 * Fills rows of goods slots, copied from templates, with ingredient counts or with the needs of a
 * reinforcement. The strip makes its slots once in awake and then listens to the ingredient
 * manager, whose refresh event rewrites counts in place. The needs list instead destroys and
 * remakes its objects for each item it is given. The panel hands one item to its text, its needs
 * list and its cost button, and keeps just the inventory index for the later click. List and
 * button both ask next_level_data, so they describe the same level.
 */
#include "item_screens/equipment/ingredient_widgets.h"

#include <string>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "items/blacksmith_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_ingredient_mgr.h"
#include "items/equipment_mgr.h"
#include "ui/pic_enums.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_equipment::manage::manage::detail::ingredient {

namespace {
constexpr int32_t INGREDIENT = ns_reward::reward_enum::EQUIPMENT_INGREDIENT;
// Height kept free at the slot's bottom for the amount; the name gets what remains, so the two
// texts do not overlap.
constexpr float VALUE_HEIGHT = 18.0f;
// The smallest font a person reads at the reference screen.
constexpr int NAME_FONT = 11;
}  // namespace

void build_slot_parts(engine::game_object& io_slot, engine::vec2 in_size) {
  io_slot.get_or_add_component<engine::rect_transform>()->set_size_delta(in_size);
  // The picture takes the tap for the slot's button, which opens the reward's overview.
  engine::game_object* pic = ns_ui::add_part(io_slot, "img_pic");
  ns_ui::stretch_over_parent(*pic);
  pic->add_component<engine::image>();
  // Over the picture, the reward's name on up to two lines, so each slot says what it holds.
  engine::game_object* name = ns_popup::build_text(io_slot, "txt_name");
  // A 70 by 70 slot gives the name 70 by 52 at the top and the value 70 by 18 at the bottom. The
  // slot must be higher than VALUE_HEIGHT, or the name's height is zero or negative.
  ns_ui::pin_in_parent(*name, ns_ui::at::TOP, {0.0f, 0.0f}, {in_size.x, in_size.y - VALUE_HEIGHT});
  auto* label = name->get_component<engine::text>();
  label->set_font_size(NAME_FONT);
  label->set_best_fit(true);
  // Best fit may change the font size to suit the box; this floor keeps a long name from shrinking
  // below NAME_FONT.
  label->set_best_fit_min_size(NAME_FONT);
  ns_ui::make_decoration(*name);
  engine::game_object* value = ns_popup::build_text(io_slot, "txt_value");
  ns_ui::pin_in_parent(*value, ns_ui::at::BOTTOM, {0.0f, 0.0f}, {in_size.x, VALUE_HEIGHT});
  ns_ui::make_decoration(*value);
  io_slot.add_component<engine::button>();
}

void ingredient::awake() {
  // The template is a string, so a set one is reported by passing this as a pointer that is not
  // null. The slots are made before the subscription, so a refresh event finds them in place.
  util_mgr::instance().check_null(TAG, slot_template.empty() ? nullptr : this, "slot_template");
  set_info();
  add_event();
}

bool ingredient::add_event() {
  // When the base refuses, the manager's event is not subscribed to either.
  if (!ComponentCustomCallback::add_event()) return false;
  listen(ns_equipment_ingredient::equipment_ingredient_mgr::instance().event_refresh, this, &ingredient::onRefresh);
  return true;
}

bool ingredient::remove_event() { return ComponentCustomCallback::remove_event(); }

// Destroys the slots' whole objects, not just their components. The refs are tested because a slot
// may already have been destroyed elsewhere.
void ingredient::destroy_items() {
  for (const engine::ref<ns_goods::slot>& s : items_)
    if (s) engine::destroy(s->owner());
  items_.clear();
}

// The old slots go first, so a missing template leaves the strip empty. A copy that fails is
// skipped and the result is still true.
bool ingredient::set_info() {
  destroy_items();
  if (slot_template.empty()) return false;
  for (int32_t i = 0; i < SLOT_COUNT; ++i) {
    engine::game_object* obj = engine::instantiate(slot_template, owner());
    auto* s = obj ? obj->get_component<ns_goods::slot>() : nullptr;
    if (!s) {
      // A copy without a slot component would otherwise stay under the owner with nothing in
      // items_ to remove it later.
      if (obj) engine::destroy(obj);
      continue;
    }
    s->set_info(INGREDIENT, i, ns_equipment_ingredient::equipment_ingredient_mgr::get_count(i), true);
    items_.emplace_back(s);
  }
  return true;
}

void ingredient::refresh_item(ns_goods::slot& io_slot) const {
  io_slot.set_info(INGREDIENT, io_slot.index(), ns_equipment_ingredient::equipment_ingredient_mgr::get_count(io_slot.index()),
                   true);
}

// Searches by the slot's own index, not its position: if the copy for ingredient 1 failed, items_
// holds 0, 2 and 3, and position 1 is ingredient 2.
ns_goods::slot* ingredient::get_item(int32_t in_index) const {
  for (const engine::ref<ns_goods::slot>& s : items_)
    if (s && s->index() == in_index) return s.get();
  return nullptr;
}

void ingredient::onRefresh(int32_t in_index) {
  if (in_index == -1) {
    for (const engine::ref<ns_goods::slot>& s : items_)
      if (s) refresh_item(*s);
    return;
  }
  if (ns_goods::slot* s = get_item(in_index)) refresh_item(*s);
}

}  // namespace ns_equipment::manage::manage::detail::ingredient

namespace ns_equipment::manage::manage::detail::reinforcement {

// Asks for the level after the current one: an item at level 4 gets the needs of level 5. The
// result may be null, so callers test it before use.
ns_blacksmith::util_reinforcement::data_ptr next_level_data(const equipment_info& in_item) {
  return ns_blacksmith::blacksmith_mgr::instance().make_reinforcement_data(
      static_cast<int32_t>(in_item.grade()), in_item.reinforcement_lv() + 1, in_item.max_reinforcement_lv(),
      in_item.is_hidden(), in_item.boss_ingredient_index_for_reinforcement());
}

void ingredient_list::awake() {
  const util_mgr& util = util_mgr::instance();
  util.check_null(TAG, slot_template.empty() ? nullptr : this, "slot_template");
  util.check_null(TAG, plus_template.empty() ? nullptr : this, "plus_template");
}

void ingredient_list::destroy_items() {
  for (const engine::ref<engine::game_object>& obj : items_)
    if (obj) engine::destroy(obj.get());
  items_.clear();
}

// A null item returns before the row is touched, so the old needs stay; an item without a next
// level empties the row.
bool ingredient_list::set_info(const equipment_info* in_item) {
  if (!in_item) return false;
  destroy_items();
  const auto data = next_level_data(*in_item);
  if (!data) return false;
  return add_ingredient_items(*data);
}

// Appends to what the row already holds, so both set_info and set_info_using_data clear it first.
// Needs with values 3, 0 and 2 give slot, plus, slot: the zero is skipped along with its sign.
bool ingredient_list::add_ingredient_items(const ns_blacksmith::reinforcement_data& in_data) {
  if (slot_template.empty() || plus_template.empty()) return false;
  bool first = true;
  for (const ns_reward::reward_data_ptr& need : in_data.need_items_list()) {
    if (!need || need->value() < 1) continue;
    engine::game_object* plus = first ? nullptr : engine::instantiate(plus_template, owner());
    engine::game_object* obj = engine::instantiate(slot_template, owner());
    auto* s = obj ? obj->get_component<ns_goods::slot>() : nullptr;
    // A slot that refuses its data is not kept, nor the sign before it.
    if (!s || !s->set_info(need->type(), need->index(), need->value(), false)) {
      if (obj) engine::destroy(obj);
      if (plus) engine::destroy(plus);
      continue;
    }
    if (plus) items_.emplace_back(plus);
    items_.emplace_back(obj);
    // Cleared only once a slot is kept, so when the first need is refused the row still does not
    // begin with a plus sign.
    first = false;
  }
  return !items_.empty();
}

void reinforcement::awake() {
  const util_mgr& util = util_mgr::instance();
  engine::game_object* desc = owner()->find_child("txt_desc");
  engine::game_object* list = owner()->find_child("ingredient_list");
  engine::game_object* btn = owner()->find_child("btn");
  // A missing child is reported below and leaves a null ref, which the later methods test, so the
  // rest of the panel still works.
  txt_desc_ = desc ? desc->get_component<engine::text>() : nullptr;
  ingredient_list_ = list ? list->get_component<ingredient_list>() : nullptr;
  btn_ = btn ? btn->get_component<::btn_type1>() : nullptr;
  util.check_null(TAG, txt_desc_.get(), "txt_desc");
  util.check_null(TAG, ingredient_list_.get(), "ingredient_list");
  util.check_null(TAG, btn_.get(), "btn");
}

bool reinforcement::set_info(const equipment_info* in_item) {
  if (!in_item) return false;
  inventory_index_ = in_item->inventory_index();
  if (txt_desc_) {
    std::string desc = lang_mgr::instance().get_text("REINFORCEMENT_DESC");
    const std::string name =
        equipment_mgr::instance().str_name_with_reinforcement_lv(in_item->name(), in_item->reinforcement_lv(), true);
    // Replaces the three characters of the first placeholder; a text without one is shown
    // unchanged.
    if (const size_t at = desc.find("{0}"); at != std::string::npos) desc.replace(at, 3, name);
    txt_desc_->set_text(desc);
  }
  if (ingredient_list_) ingredient_list_->set_info(in_item);
  if (btn_)
    if (const auto data = next_level_data(*in_item))
      btn_->set_info(static_cast<::btn_type1::goods_type>(data->goods_type()), static_cast<int32_t>(data->cost()));
  return true;
}

void reinforcement::onReinforcementClick() {
  // The index is -1 until set_info has been given an item, so an earlier click does nothing.
  if (inventory_index_ >= 0) equipment_mgr::instance().show_reinforcement(inventory_index_);
}

}  // namespace ns_equipment::manage::manage::detail::reinforcement
