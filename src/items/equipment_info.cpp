/*
 * Keeps one item's links to its catalogue and base rows and the stats and ability rolled for it.
 * Nearly everything depends on whether the item is hidden: a hidden one has a base row but no
 * catalogue row, so rolling, loading an ability and grade have nothing to work from. set_data
 * refreshes both links and must run after a change to the equipment index or the hidden base
 * index. Server loading fills lists that already exist, while the make and reset methods build new
 * ones.
 */
#include "items/equipment_info.h"

#include "abilities/ability_mgr.h"
#include "frame/server_range.h"

#include "items/equipment_base_data.h"
#include "items/equipment_connect_mgr.h"
#include "items/equipment_data.h"
#include "items/equipment_enum.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "items/equipment_tables.h"
#include "items/equipment_util_make_random_info.h"

namespace ns_equipment {
namespace {

const util_make_random_info& maker() { return util_make_random_info::instance(); }

}  // namespace

equipment_info::equipment_info(int32_t in_inventory_index, int32_t in_equipment_index)
    : stat_obj_info(in_inventory_index, in_equipment_index, equipment_enum::MAX_REINFORCEMENT_LV) {
  set_data();
}

// An item that is not hidden leaves here without any rows. Until set_data is called its name is
// empty, its type and grade are NONE, and rolling returns 0.
equipment_info::equipment_info(int32_t in_inventory_index, int32_t in_equipment_index,
                               int32_t in_hidden_base_index)
    : stat_obj_info(in_inventory_index, in_equipment_index, equipment_enum::MAX_REINFORCEMENT_LV),
      base_index_for_hidden_(in_hidden_base_index) {
  if (is_hidden()) set_equipment_base_data();
}

std::string equipment_info::name() const { return base_data_ ? base_data_->name() : std::string(); }

int equipment_info::name_sub_type() const { return base_data_ ? base_data_->name_sub_type() : -1; }

// The order matters: a normal item finds its base row through the catalogue row set just before.
// The answer is 1 even when a lookup fails, so check data() or base_data() instead.
int equipment_info::set_data() {
  set_equipment_data();
  set_equipment_base_data();
  return 1;
}

int equipment_info::set_equipment_data() {
  if (is_hidden()) {
    data_.reset();
    return 1;
  }
  // A negative index leaves the old row in place, while an unknown one clears it.
  if (equipment_index() < 0) return 0;
  data_ = local_data::instance().get_data_using_index(equipment_index());
  return data_ ? 1 : 0;
}

int equipment_info::set_equipment_base_data() {
  int32_t base_index = base_index_for_hidden_;
  if (!is_hidden()) {
    if (!data_) return 0;
    base_index = data_->base_index();
  }
  auto base = local_base_data::instance().get_data_using_index(base_index);
  if (!base) return 0;
  // Replaced only once the new row is found, so a failed lookup keeps the earlier base row.
  base_data_ = std::move(base);
  return 1;
}

// The inventory index, fail count and the lock and new flags are not copied and stay this item's
// own.
int equipment_info::clone(const equipment_info* in_src) {
  if (in_src == nullptr) return 0;
  set_reinforcement_lv(in_src->reinforcement_lv());
  obj_index_e_.set_value(in_src->equipment_index(), true);
  // Has to be set before set_data, which uses it to choose between the hidden and the normal
  // lookup.
  base_index_for_hidden_ = in_src->base_index_for_hidden_;
  // A source without a list leaves this item without one; otherwise the copy is separate, so a
  // later reroll of one item does not change the other.
  replace_stats(in_src->stat_list_ ? std::make_unique<stat_list>(*in_src->stat_list_) : nullptr);
  replace_abilities(in_src->ability_list_ ? std::make_unique<ability_list>(*in_src->ability_list_) : nullptr);
  set_data();
  return 1;
}

int equipment_info::load_from_server(int32_t in_lv, int32_t in_fail_count, bool in_is_lock, bool in_is_new) {
  // The level drives the sale and refund walks level by level: held to its range.
  in_lv = server_range::held(TAG, "reinforcement level", in_lv, 0, equipment_enum::MAX_REINFORCEMENT_LV);
  in_fail_count = server_range::held(TAG, "reinforcement fail count", in_fail_count, 0, INT32_MAX);
  // A protected set encodes; a read is a compare, so equal values are left alone.
  if (reinforcement_lv() != in_lv) set_reinforcement_lv(in_lv);
  if (reinforcement_fail_count() != in_fail_count) set_reinforcement_fail_count(in_fail_count);
  // Written directly because toggle_lock would save and send the lock back to the server.
  is_lock_ = in_is_lock;
  set_is_new(in_is_new);
  return 1;
}

// Appends to an existing list and creates none, so a stat that arrives before the list exists is
// refused with 0.
int equipment_info::load_stat_from_server(const ns_unit::stat_data* in_stat) {
  if (get_stat_list() == nullptr || in_stat == nullptr || in_stat->index_ == ns_unit::stat_enum::NONE) return 0;
  get_stat_list()->push_back(*in_stat);
  return 1;
}

// Needs the catalogue row, so an item built with the three-argument constructor must have run
// set_data first.
int equipment_info::load_ability_from_server(int32_t in_ability_index, float in_ratio, float in_probability,
                                             float in_duration, float in_cooltime) {
  if (get_ability_list() == nullptr || !data_ || data_->get_ability_data() == nullptr || in_ability_index == -1)
    return 0;
  const auto& fixed = *data_->get_ability_data();
  // The rolled numbers come from the server, but range, target and source stat come from the row.
  // Cooltime is passed before duration here, the reverse of this method's own parameters.
  get_ability_list()->emplace_back(static_cast<ns_ability::ability_enum::index>(in_ability_index), in_ratio,
                                   in_probability, in_cooltime, in_duration, fixed.range(), fixed.range_circle(),
                                   fixed.target_type(), fixed.src_stat_index());
  return 1;
}

std::optional<ns_ability::ability_stat_data> equipment_info::get_ability_using_level(int in_list_index) const {
  const ns_ability::ability_stat_data* rolled = get_ability(in_list_index);
  const auto* fixed = data_ ? data_->get_ability_data() : nullptr;
  if (rolled == nullptr || fixed == nullptr) return std::nullopt;
  // Works on a copy, so the stored roll stays at its base value and the level is applied afresh on
  // each call.
  const auto raised = ns_ability::ability_mgr::instance().calc_ability_stat(
      std::make_shared<const ns_ability::ability_stat_data>(*rolled), reinforcement_lv(), fixed->level_up_type(),
      fixed->level_up_value());
  if (raised == nullptr) return std::nullopt;
  return *raised;
}

void equipment_info::replace_stats(std::unique_ptr<stat_list> in_list) { stat_list_ = std::move(in_list); }

void equipment_info::replace_abilities(std::unique_ptr<ability_list> in_list) { ability_list_ = std::move(in_list); }

// Without a catalogue row it returns 0 before touching the lists, so a hidden item keeps what it
// has.
int equipment_info::make_all_stat() {
  if (!data_) return 0;
  replace_stats(maker().make_stat(data_.get()));
  replace_abilities(maker().make_ability(data_.get()));
  sort_stat_list();
  return 1;
}

// Rerolls the stats and leaves the ability alone; ability_reset does the opposite and so needs no
// sort.
int equipment_info::stat_reset_all() {
  if (!data_) return 0;
  replace_stats(maker().make_stat(data_.get()));
  sort_stat_list();
  return 1;
}

int equipment_info::ability_reset() {
  if (!data_) return 0;
  replace_abilities(maker().make_ability(data_.get()));
  return 1;
}

// Hands the current list to the maker instead of building a new one, unlike stat_reset_all.
int equipment_info::stat_reset_value() { return maker().reset_stat(data_.get(), get_stat_list()) ? 1 : 0; }

int equipment_info::set_analyze(int32_t in_equipment_index) {
  if (in_equipment_index < 0 || !is_hidden()) return 0;
  const auto row = local_data::instance().get_data_using_index(in_equipment_index);
  // The chosen row must belong to the base the hidden item showed. With the test catalogue, a
  // hidden item of base 2 can become row 2, 4 or 10, but row 1 of base 1 is refused.
  if (!row || row->base_index() != base_index_for_hidden_) return 0;
  obj_index_e_.set_value(in_equipment_index, true);
  // Must come before set_data: while the item still counts as hidden, the catalogue row would be
  // dropped and make_all_stat would roll nothing.
  base_index_for_hidden_ = -1;
  set_data();
  make_all_stat();
  return 1;
}

// The flag changes first, so the save and the request below both carry the new state.
bool equipment_info::toggle_lock() {
  stat_obj_info::toggle_lock();
  equipment_info_mgr_my::instance().save();
  // An item with no place in the inventory has nothing the server could lock or a screen could
  // redraw.
  if (inventory_index() < 0) return true;
  equipment_connect_mgr::instance().lock_set(inventory_index(), is_lock());
  equipment_mgr::instance().dispatch_item_refresh(inventory_index());
  return true;
}

// True as soon as one of the three checks is true. An item without a catalogue row answers false,
// since there is nothing to compare its rolls with.
bool equipment_info::check_exception() {
  if (!data_) return false;
  return check_exception_stat_count(data_.get()) || check_exception_stat(data_.get()) ||
         check_exception_ability(data_.get());
}

// Base index, type and sub type come from the base row, so a hidden item can answer them too.
int32_t equipment_info::base_index() const { return base_data_ ? base_data_->index() : -1; }
equipment_enum::type equipment_info::type() const {
  return base_data_ ? base_data_->type() : equipment_enum::type::NONE;
}
equipment_enum::sub_type equipment_info::sub_type() const {
  return base_data_ ? base_data_->sub_type() : equipment_enum::sub_type::NONE;
}
// Grade and the getters below need the catalogue row and fall back to NONE, 0, false or -1 for a
// hidden item.
equipment_enum::grade equipment_info::grade() const { return data_ ? data_->grade() : equipment_enum::NONE; }
// Gives 0 without a catalogue row even if the lists hold entries.
int equipment_info::total_stat_size() const { return data_ ? stat_count() + ability_count() : 0; }
bool equipment_info::is_unique() const { return data_ && data_->is_unique(); }
int32_t equipment_info::boss_ingredient_index_for_reinforcement() const {
  return data_ ? data_->boss_ingredient_index_for_reinforcement() : -1;
}

}  // namespace ns_equipment
