/*
 * Holds the rolled stats and abilities of one object and answers lookups on them by list position
 * or stat index. Reinforced values and the stat and ability checks are delegated to stat_obj_mgr.
 * The lists are held by pointer and created by init_list(). Lookups return pointers into them, so
 * these must not be kept across init_list() or a sort.
 */
#include "abilities/stat_obj_info.h"

#include <algorithm>

#include "abilities/ability_links.h"
#include "abilities/stat_obj_mgr.h"

namespace ns_stat_obj {

stat_obj_info::stat_obj_info(int in_inventory_index, int in_obj_index, int in_max_reinforcement_lv)
    : inventory_index_e_(in_inventory_index),
      obj_index_e_(in_obj_index),
      max_reinforcement_lv_e_(in_max_reinforcement_lv) {}

bool stat_obj_info::toggle_lock() {
  // Flipped before the notice, which therefore receives the new state.
  is_lock_ = !is_lock_;
  const ns_ability::ability_links& links = ns_ability::ability_links::instance();
  if (links.show_lock_notice) links.show_lock_notice(is_lock_);
  return true;
}

bool stat_obj_info::init_list() {
  // Both lists are replaced by empty ones, which discards earlier contents.
  stat_list_ = std::make_unique<stat_list>();
  ability_list_ = std::make_unique<ability_list>();
  return true;
}

bool stat_obj_info::sort_stat_list() {
  if (!stat_list_ || stat_list_->empty()) return false;
  // The sort is stable, so entries with equal indexes keep their order and get_stat_using_index(),
  // which takes the first match, finds the same one before and after.
  std::stable_sort(stat_list_->begin(), stat_list_->end(),
                   [](const ns_unit::stat_data& a, const ns_unit::stat_data& b) { return a.index_ < b.index_; });
  return true;
}

// Returns an independent copy; a null source becomes an empty list, so callers need no null test.
stat_obj_info::stat_list stat_obj_info::clone_stat_data(const stat_list* in_src) {
  return in_src ? *in_src : stat_list{};
}

stat_obj_info::ability_list stat_obj_info::clone_ability_data(const ability_list* in_src) {
  return in_src ? *in_src : ability_list{};
}

const ns_unit::stat_data* stat_obj_info::get_stat(int in_list_index) const {
  // The dereference below relies on stat_count() being 0 when no list exists.
  if (in_list_index < 0 || in_list_index >= stat_count()) return nullptr;
  return &(*stat_list_)[static_cast<size_t>(in_list_index)];
}

const ns_ability::ability_stat_data* stat_obj_info::get_ability(int in_list_index) const {
  if (in_list_index < 0 || in_list_index >= ability_count()) return nullptr;
  return &(*ability_list_)[static_cast<size_t>(in_list_index)];
}

const ns_unit::stat_data* stat_obj_info::get_stat_using_index(int in_stat_index) const {
  if (!stat_list_) return nullptr;
  for (const ns_unit::stat_data& stat : *stat_list_)
    if (stat.index_ == in_stat_index) return &stat;
  return nullptr;
}

float stat_obj_info::get_stat_value_include_reinforcement_using_index(int in_stat_index) const {
  if (in_stat_index == ns_unit::stat_enum::NONE) return 0.0f;
  const ns_unit::stat_data* stat = get_stat_using_index(in_stat_index);
  // An absent stat counts as 0 and never reaches the reinforcement calculation.
  if (stat == nullptr) return 0.0f;
  return stat_obj_mgr::instance().get_stat_value_include_reinforcement(in_stat_index, stat->value_,
                                                                       reinforcement_lv());
}

// The caller owns the new object. Null is returned only for NONE; a stat the object lacks still
// yields an object, with value 0.
std::unique_ptr<ns_unit::stat_data> stat_obj_info::get_stat_include_reinforcement_using_index(
    int in_stat_index) const {
  if (in_stat_index == ns_unit::stat_enum::NONE) return nullptr;
  return std::make_unique<ns_unit::stat_data>(static_cast<ns_unit::stat_enum::index>(in_stat_index),
                                              get_stat_value_include_reinforcement_using_index(in_stat_index));
}

// True means the list contradicts the row. A missing row or an empty list cannot be judged here
// and reports false.
bool stat_obj_info::check_exception_stat_count(const stat_obj_data* in_row) const {
  if (in_row == nullptr || stat_count() == 0) return false;
  // The base stat is the one beside the extra stats.
  if (stat_count() < in_row->add_stat_count_min() + 1 || stat_count() > in_row->add_stat_count_max() + 1) return true;
  // The count fits, but each stat must also be the row's base stat or one of its candidates.
  return std::any_of(stat_list_->begin(), stat_list_->end(),
                     [&](const ns_unit::stat_data& stat) { return in_row->get_stat_data(stat.index_) == nullptr; });
}

// Hands over the raw pointer, which is null before init_list() has run; ownership stays here.
bool stat_obj_info::check_exception_stat(const stat_obj_data* in_row) {
  return stat_obj_mgr::instance().check_exception_stat(stat_list_.get(), in_row);
}

bool stat_obj_info::check_exception_ability(const stat_obj_data* in_row) {
  return stat_obj_mgr::instance().check_exception_ability(ability_list_.get(), in_row);
}

}  // namespace ns_stat_obj
