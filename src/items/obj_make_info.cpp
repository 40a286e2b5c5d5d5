/*
 * Keeps one job's progress and ingredient slots and counts the placed equipment for the condition
 * rules. A slot stores a reward type and an inventory index, not the item itself, so the counting
 * methods look the items up anew through slotted_items on each call. An item that has left the
 * inventory therefore drops out of the counts while its slot remains. In the type, sub type and
 * grade filters -1 means no restriction.
 */
#include "items/obj_make_info.h"

#include "items/equipment_info_mgr.h"
#include "items/obj_make_tables.h"
#include "ui/pic_enums.h"

namespace ns_obj_make {

namespace {
constexpr int32_t EQUIPMENT = ns_reward::reward_enum::EQUIPMENT;
}  // namespace

obj_make_info::obj_make_info(int32_t in_index)
    : index_e_(in_index), obj_make_data_(local_data::instance().get_data_using_index(in_index)) {
  // Without a recipe the maximum stays -1, which reads as no maximum, but the job still counts as
  // ended because its remaining seconds are -1.
  if (!obj_make_data_) return;
  count_ = 0;
  count_max_ = obj_make_data_->count_max();
}

// The seconds are stored as given: PERIOD_INFINITY must arrive unchanged, since another value
// below 1 reads as an ended period.
void obj_make_info::load_from_server(int32_t in_count, int32_t in_count_max, int32_t in_remain_sec, bool in_is_new) {
  count_ = in_count;
  count_max_ = in_count_max;
  remain_sec_ = in_remain_sec;
  is_new_ = in_is_new;
}

obj_make_info::ingredient_ptr obj_make_info::get_ingredient_item(int32_t in_slot) const {
  if (in_slot < 0 || ingredient_items_.count() == 0) return nullptr;
  return ingredient_items_.get_item(in_slot);
}

int obj_make_info::add_ingredient_item(int32_t in_slot, int32_t in_reward_type, int32_t in_inventory_index) {
  if (in_slot < 0 || in_inventory_index < 0 || in_reward_type == -1) return 0;
  // A filled or emptied slot is changed in place, so holders of its pointer see the new item.
  if (const ingredient_ptr slot = ingredient_items_.get_item(in_slot)) {
    slot->set_reward_type(in_reward_type);
    slot->set_inventory_index(in_inventory_index);
    return 1;
  }
  return ingredient_items_.add(in_slot, std::make_shared<obj_make_ingredient_info>(in_reward_type, in_inventory_index));
}

// Unequipping keeps the slot with the inventory index -1, so its key stays in
// ingredient_index_list. A slot that did not exist is created in that emptied state; one holding
// another reward type is refused.
int obj_make_info::unequip_ingredient_item(int32_t in_slot, int32_t in_reward_type) {
  if (in_slot < 0 || in_reward_type != EQUIPMENT) return 0;
  const ingredient_ptr slot = ingredient_items_.get_item(in_slot);
  if (!slot) return ingredient_items_.add(in_slot, std::make_shared<obj_make_ingredient_info>(EQUIPMENT, -1));
  if (slot->reward_type() != EQUIPMENT) return 0;
  slot->set_inventory_index(-1);
  return 1;
}

bool obj_make_info::is_equipped_ingredient(int32_t in_reward_type, int32_t in_inventory_index) const {
  // A negative index must be refused, or it would match the emptied slots.
  if (in_reward_type == -1 || in_inventory_index < 0) return false;
  for (int32_t key : ingredient_items_.index_list()) {
    const ingredient_ptr slot = ingredient_items_.get_item(key);
    if (slot && slot->reward_type() == in_reward_type && slot->inventory_index() == in_inventory_index) return true;
  }
  return false;
}

std::vector<std::shared_ptr<ns_equipment::equipment_info>> obj_make_info::slotted_items() const {
  std::vector<std::shared_ptr<ns_equipment::equipment_info>> out;
  const auto& store = ns_equipment::equipment_info_mgr_my::instance();
  for (int32_t key : ingredient_items_.index_list()) {
    const ingredient_ptr slot = ingredient_items_.get_item(key);
    if (!slot || slot->reward_type() != EQUIPMENT) continue;
    // A lookup that finds nothing adds nothing, so callers need no null check.
    if (auto item = store.get_info_using_inventory_index(slot->inventory_index())) out.push_back(std::move(item));
  }
  return out;
}

// Hidden items count here, unlike in the overload with three filters.
int32_t obj_make_info::get_ingredient_count_equipment(int32_t in_equipment_index) const {
  if (in_equipment_index < 0) return 0;
  int32_t count = 0;
  for (const auto& item : slotted_items())
    if (item->equipment_index() == in_equipment_index) ++count;
  return count;
}

int32_t obj_make_info::get_ingredient_count_equipment(int32_t in_type, int32_t in_sub_type, int32_t in_grade) const {
  int32_t count = 0;
  for (const auto& item : slotted_items())
    if (!item->is_hidden() && is_proper_type_equipment(item.get(), in_type, in_sub_type) &&
        is_proper_grade_equipment(item.get(), in_grade))
      ++count;
  return count;
}

// Items without the stat are left out of both the sum and the divisor: values of 10, 0 and 20
// average 15, not 10. If no item has it, the result is 0 and nothing is divided.
float obj_make_info::get_ingredient_stat_average_equipment(int32_t in_type, int32_t in_sub_type,
                                                           int32_t in_stat_type) const {
  if (in_stat_type == -1) return 0.0f;
  float sum = 0.0f;
  int32_t taken = 0;
  for (const auto& item : slotted_items()) {
    if (!is_proper_type_equipment(item.get(), in_type, in_sub_type)) continue;
    const float value = item->get_stat_value_include_reinforcement_using_index(in_stat_type);
    if (value == 0.0f) continue;
    sum += value;
    ++taken;
  }
  return taken == 0 ? 0.0f : sum / static_cast<float>(taken);
}

bool obj_make_info::is_proper_type_equipment(const ns_equipment::equipment_info* in_item, int32_t in_type,
                                             int32_t in_sub_type) {
  if (!in_item) return false;
  // With type -1 the sub type is not looked at.
  if (in_type == -1) return true;
  if (static_cast<int32_t>(in_item->type()) != in_type) return false;
  return in_sub_type == -1 || static_cast<int32_t>(in_item->sub_type()) == in_sub_type;
}

bool obj_make_info::is_proper_grade_equipment(const ns_equipment::equipment_info* in_item, int32_t in_grade) {
  return in_item && (in_grade == -1 || in_item->grade() == in_grade);
}

}  // namespace ns_obj_make
