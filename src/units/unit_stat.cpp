/*
 * Forwards stat operations by index to one item per stat, while the items write their current
 * values into a table held by the owning object, so plain reads need no item call. init builds the
 * items, set_using_base_stat and set_origin_value give them their origins, and buffs then come and
 * go on top. The items also share the owner's count of permanent buffs and its maker note through
 * pointers, so whatever moves or replaces items must point them at the right owner again. DPS and
 * the normal attack type have no item and are handled apart.
 */
#include "units/unit_stat.h"

#include <utility>

#include "units/stat_items.h"
#include "units/stat_mgr.h"
#include "units/stat_round.h"
#include "units/unit_base_stat.h"

namespace ns_unit {

namespace {

// Relies on the resistances lying side by side in the enum, from RESISTANCE_POISON to
// RESISTANCE_SLOW.
bool is_resistance_index(int32_t in_index) {
  return in_index >= stat_enum::RESISTANCE_POISON && in_index <= stat_enum::RESISTANCE_SLOW;
}

}  // namespace

unit_stat::unit_stat() { init(); }

// No init() here: the assignment takes over the other object's items, so fresh ones would be
// thrown away at once.
unit_stat::unit_stat(unit_stat&& io_other) noexcept { *this = std::move(io_other); }

unit_stat& unit_stat::operator=(unit_stat&& io_other) noexcept {
  if (this == &io_other) return *this;
  owned_ = std::move(io_other.owned_);
  items_ = std::move(io_other.items_);
  // The raw pointers stay good after the move, because moving a unique_ptr leaves the item itself
  // where it was.
  by_index_ = io_other.by_index_;
  normal_attack_type_ = io_other.normal_attack_type_;
  infinity_count_ = io_other.infinity_count_;
  values_ = io_other.values_;
  // The items still point into io_other's table and counter. Without this step a later buff would
  // write its result there, and reads from this object would go stale.
  for (const auto& item : owned_) {
    item->set_value_slot(&values_[static_cast<size_t>(item->stat_index())]);
    item->set_infinity_owner(&infinity_count_, &maker_note_);
    // The note belongs to this object and was not moved, so it has not yet heard of the makers
    // whose permanent buffs arrive with the items.
    item->note_infinity_makers();
  }
  // by_index_ was copied, so io_other would still reach items it no longer owns. Afterwards it
  // reads 0 for the item stats and can be filled again with init().
  io_other.dispose();
  return *this;
}

// The raw pointer is stored in both lookups before ownership moves into owned_, since in_item is
// null after that.
void unit_stat::add_item(std::unique_ptr<stat_item_abstract> in_item) {
  const stat_enum::index index = in_item->stat_index();
  by_index_[static_cast<size_t>(index)] = in_item.get();
  in_item->set_value_slot(&values_[static_cast<size_t>(index)]);
  in_item->set_infinity_owner(&infinity_count_, &maker_note_);
  infinity_count_ += in_item->infinity_count();
  items_.add(index, in_item.get());
  owned_.push_back(std::move(in_item));
}

// Disposing first keeps a second call from leaving two items for one stat. Origins and buffs are
// lost, but the normal attack type and the maker note stay. Eleven named items and nine
// resistances make up the twenty.
void unit_stat::init() {
  dispose();
  add_item(std::make_unique<stat_item_attack>());
  add_item(std::make_unique<stat_item_defense>());
  add_item(std::make_unique<stat_item_skill_attack>());
  add_item(std::make_unique<stat_item_skill_defense>());
  add_item(std::make_unique<stat_item_hp>());
  add_item(std::make_unique<stat_item_attack_speed>());
  add_item(std::make_unique<stat_item_move_speed>());
  add_item(std::make_unique<stat_item_dodge_prob>());
  add_item(std::make_unique<stat_item_critical_prob>());
  add_item(std::make_unique<stat_item_critical_ratio>());
  add_item(std::make_unique<stat_item_range>());
  for (int32_t i = stat_enum::RESISTANCE_POISON; i <= stat_enum::RESISTANCE_SLOW; ++i) {
    add_item(std::make_unique<stat_item_resistance>(static_cast<stat_enum::index>(i)));
  }
}

// Keeps the items and their wiring, unlike dispose, so origins can be set again straight away.
int unit_stat::reset() {
  for (const auto& item : owned_) item->reset();
  normal_attack_type_ = unit_enum::normal_attack_type::NONE;
  return 1;
}

// Drops the borrowed pointers before owned_ frees the items. Until the next init, lookups give
// null and the walks over the items refuse or do nothing.
void unit_stat::dispose() {
  items_.reset();
  by_index_.fill(nullptr);
  owned_.clear();
  values_.fill(0.0f);
  infinity_count_ = 0;
}

// Null also answers an index inside the range that has no item, such as MULTI. The operations by
// index rely on this to refuse it.
stat_item_abstract* unit_stat::get_stat(int32_t in_index) const {
  if (in_index < 0 || in_index >= stat_enum::END) return nullptr;
  return by_index_[static_cast<size_t>(in_index)];
}

// Leaves attack, defense, both skill stats and hp alone; their origins have to be given through
// set_origin_value.
int unit_stat::set_using_base_stat(const unit_base_stat* in_base_stat) {
  if (in_base_stat == nullptr) return 0;
  set_origin_value(stat_enum::ATTACK_SPEED, in_base_stat->attack_speed);
  set_origin_value(stat_enum::MOVE_SPEED, in_base_stat->move_speed);
  set_origin_value(stat_enum::CRITICAL_PROB, in_base_stat->critical_prob);
  set_origin_value(stat_enum::CRITICAL_RATIO, in_base_stat->critical_ratio);
  set_origin_value(stat_enum::DODGE_PROB, in_base_stat->dodge_prob);
  set_origin_value(stat_enum::RANGE, in_base_stat->range_offset);
  for (int32_t i = stat_enum::RESISTANCE_POISON; i <= stat_enum::RESISTANCE_SLOW; ++i) {
    set_origin_value(i, in_base_stat->get_resistance(static_cast<stat_enum::index>(i)));
  }
  normal_attack_type_ = in_base_stat->normal_attack_type;
  return 1;
}

int unit_stat::set_origin_value(int32_t in_index, float in_value) {
  stat_item_abstract* item = get_stat(in_index);
  if (item == nullptr) return 0;
  item->set_origin_value(in_value);
  return 1;
}

// The item may still refuse: a ratio of 0, a negative id or a timer id it already holds gives 0.
int unit_stat::buff_stat(int32_t in_index, float in_ratio, int32_t in_id, stat_enum::buff_type in_buff_type,
                         team_type in_maker_team, int32_t in_maker_unit_id) {
  stat_item_abstract* item = get_stat(in_index);
  return item ? item->buff(in_ratio, in_id, in_buff_type, in_maker_team, in_maker_unit_id) : 0;
}

int unit_stat::buff_stat_value(int32_t in_index, float in_value, int32_t in_id, stat_enum::buff_type in_buff_type,
                               team_type in_maker_team, int32_t in_maker_unit_id) {
  stat_item_abstract* item = get_stat(in_index);
  return item ? item->buff_value(in_value, in_id, in_buff_type, in_maker_team, in_maker_unit_id) : 0;
}

int unit_stat::restore_stat(int32_t in_index, int32_t in_id) {
  stat_item_abstract* item = get_stat(in_index);
  // An id of -1 marks an entry without an id, so negative ids are turned away before the search.
  if (item == nullptr || in_id < 0) return 0;
  return item->restore(in_id);
}

// Permanent buffs can share one id, so the ratio tells them apart. Pass the very float that was
// given to buff_stat; a recomputed one may differ in its last bit and match nothing.
int unit_stat::restore_stat_using_ratio(int32_t in_index, float in_ratio) {
  stat_item_abstract* item = get_stat(in_index);
  return item ? item->restore_using_ratio(in_ratio) : 0;
}

// Puts the same id on each resistance, which lets restore_resistance_all take them back together.
// The result is 1 once there are items, even if an item refuses the buff.
int unit_stat::buff_resistance_all(float in_ratio, int32_t in_id, stat_enum::buff_type in_buff_type,
                                   team_type in_maker_team, int32_t in_maker_unit_id) {
  if (items_.count() == 0) return 0;
  for (const stat_enum::index index : items_.index_list()) {
    if (is_resistance_index(index)) buff_stat(index, in_ratio, in_id, in_buff_type, in_maker_team, in_maker_unit_id);
  }
  return 1;
}

int unit_stat::restore_resistance_all(int32_t in_id) {
  if (items_.count() == 0) return 0;
  for (const stat_enum::index index : items_.index_list()) {
    if (is_resistance_index(index)) restore_stat(index, in_id);
  }
  return 1;
}

int unit_stat::buff_origin_value(int32_t in_index, float in_amount) {
  stat_item_abstract* item = get_stat(in_index);
  if (item == nullptr || in_amount == 0.0f) return 0;
  item->buff_origin_value(in_amount);
  return 1;
}

int unit_stat::reset_buff(bool in_is_except_global_buff, bool in_is_calc_value) {
  if (items_.count() == 0) return 0;
  for (const stat_enum::index index : items_.index_list()) {
    // No null check is needed, as items_ and by_index_ are filled and cleared together.
    get_stat(index)->reset_buff(in_is_except_global_buff, in_is_calc_value);
  }
  return 1;
}

// The items keep the counter up to date through their pointer to it, so a buff that leaves by
// another way must lower it too, or the quick exit stops working.
bool unit_stat::remove_buff_infinity(team_type in_maker_team, int32_t in_maker_unit_id) {
  if (infinity_count_ == 0) return false;
  bool removed = false;
  for (const stat_enum::index index : items_.index_list()) {
    stat_item_abstract* item = get_stat(index);
    if (item->remove_buff_infinity(in_maker_team, in_maker_unit_id)) {
      // Recomputes just the stats that lost a buff, so the value table matches the shortened list.
      item->refresh();
      removed = true;
    }
  }
  return removed;
}

// Copies into the items already here, so this object must have been through init. in_src has to be
// another object, because an item is reset before it copies.
int unit_stat::clone(const unit_stat* in_src) {
  if (in_src == nullptr || items_.count() == 0) return 0;
  normal_attack_type_ = in_src->normal_attack_type_;
  for (const stat_enum::index index : items_.index_list()) {
    stat_item_abstract* item = get_stat(index);
    item->reset();
    item->clone(in_src->get_stat(index));
  }
  return 1;
}

// The items hold a pointer to maker_note_, so replacing it in place reaches them without wiring
// them again.
void unit_stat::set_maker_note(ns_ability::maker_note in_note) {
  maker_note_ = std::move(in_note);
  for (const auto& item : owned_) item->note_infinity_makers();
}

void unit_stat::set_unit_name(const std::string& in_name) {
  for (const auto& item : owned_) item->set_unit_name(in_name);
}

float unit_stat::get_stat_value(int32_t in_index) const {
  if (in_index == stat_enum::NORMAL_ATTACK_TYPE) return static_cast<float>(normal_attack_type_);
  // Uses the rounded attack, so the result agrees with the attack on display: an attack of 142.5
  // counts as 142.
  if (in_index == stat_enum::DPS) return stat_mgr::calc_dps(static_cast<float>(attack()), attack_speed());
  const stat_item_abstract* item = get_stat(in_index);
  return item ? item->value() : 0.0f;
}

// Halves go to the even neighbour: 142.5 gives 142 and 143.5 gives 144.
int32_t unit_stat::display_int(stat_enum::index in_index) const { return round_half_even_int(item_value(in_index)); }

int32_t unit_stat::dps() const { return round_half_even_int(get_stat_value(stat_enum::DPS)); }

float unit_stat::get_stat_value_for_viewing(int32_t in_index) const {
  if (in_index == stat_enum::NORMAL_ATTACK_TYPE || in_index == stat_enum::DPS) return get_stat_value(in_index);
  // Tested before the range below, which would hand the speed back unscaled; 1.5 is shown as 150.
  if (in_index == stat_enum::MOVE_SPEED) return get_stat_value(in_index) * 100.0f;
  if (in_index >= stat_enum::ATTACK_SPEED && in_index < stat_enum::END) return get_stat_value(in_index);
  // Reached by indices below ATTACK_SPEED, such as ATTACK, which panels show as whole numbers.
  return round_half_even(get_stat_value(in_index));
}

float unit_stat::get_stat_origin_value_for_viewing(int32_t in_index) const {
  if (in_index == stat_enum::NORMAL_ATTACK_TYPE) return static_cast<float>(normal_attack_type_);
  if (in_index == stat_enum::DPS) {
    // Built from the origins, so ratio buffs on attack do not show here, while an amount added
    // through buff_origin_value does.
    return stat_mgr::calc_dps(static_cast<float>(get_stat_origin_value_int(stat_enum::ATTACK)),
                              get_stat_origin_value(stat_enum::ATTACK_SPEED));
  }
  if (in_index == stat_enum::MOVE_SPEED) return get_stat_origin_value(in_index) * 100.0f;
  if (in_index >= stat_enum::ATTACK_SPEED && in_index < stat_enum::END) return get_stat_origin_value(in_index);
  return round_half_even(get_stat_origin_value(in_index));
}

float unit_stat::get_stat_origin_value(int32_t in_index) const {
  const stat_item_abstract* item = get_stat(in_index);
  return item ? item->origin_value() : 0.0f;
}

int32_t unit_stat::get_stat_origin_value_int(int32_t in_index) const {
  return round_half_even_int(get_stat_origin_value(in_index));
}

// Leaves out ratios held under the revise id, although they do change the value;
// get_buff_ratio_revise reports those.
float unit_stat::get_buff_ratio_total(int32_t in_index) const {
  const stat_item_abstract* item = get_stat(in_index);
  return item ? item->total_buff_ratio() : 0.0f;
}

float unit_stat::get_buff_ratio(int32_t in_index, int32_t in_id) const {
  const stat_item_abstract* item = get_stat(in_index);
  return item ? item->get_buff_ratio(in_id) : 0.0f;
}

float unit_stat::get_buff_ratio_revise(int32_t in_index) const {
  const stat_item_abstract* item = get_stat(in_index);
  return item ? item->revise_buff_ratio() : 0.0f;
}

float unit_stat::get_buff_value(int32_t in_index) const {
  const stat_item_abstract* item = get_stat(in_index);
  return item ? item->total_buff_value() : 0.0f;
}

float unit_stat::get_buff_value(int32_t in_index, stat_enum::buff_type in_buff_type) const {
  const stat_item_abstract* item = get_stat(in_index);
  return item ? item->get_total_buff_using_value(in_buff_type) : 0.0f;
}

}  // namespace ns_unit
