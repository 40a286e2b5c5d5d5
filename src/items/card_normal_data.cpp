/*
 * Builds a normal card's ability list next to a second list of ready-made held abilities. load
 * sets the index and empties both lists, and ability_add then appends to both, so one list index
 * finds the same ability in each.
 */
#include "items/card_normal_data.h"

#include "abilities/ability_mgr.h"

namespace ns_card {

namespace {

// The rolled numbers start at the minimum of their ranges; the other arguments are fixed.
ns_ability::ability_stat_data prototype_of(const ns_ability::ability_stat_minmax_default_data& in_entry) {
  return ns_ability::ability_stat_data(in_entry.index(), in_entry.ratio_min(), in_entry.probability_min(),
                                       in_entry.cooltime_min(), in_entry.duration_min(), in_entry.range(),
                                       in_entry.range_circle(), in_entry.target_type(), in_entry.src_stat_index());
}

}  // namespace

card_normal_data::card_normal_data(const card_normal_data& in_src)
    : index_(in_src.index_), prototypes_(in_src.prototypes_) {
  // Copying the vector alone would share the entries, so each one gets a new object.
  for (const ability_ptr& entry : in_src.ability_list_)
    ability_list_.push_back(std::make_shared<ns_ability::ability_stat_minmax_default_data>(*entry));
}

bool card_normal_data::load(const json_normal_data* in_data) {
  if (!in_data) return false;
  index_ = in_data->i;
  ability_list_.clear();
  prototypes_.clear();
  return true;
}

// A rejected entry touches neither list, which keeps their positions in step.
bool card_normal_data::ability_add(const ns_ability::ability_stat_minmax_default_data& in_entry) {
  if (ns_ability::ability_mgr::instance().check_exception(&in_entry, -1)) return false;
  ability_list_.push_back(std::make_shared<ns_ability::ability_stat_minmax_default_data>(in_entry));
  prototypes_.push_back(prototype_of(in_entry));
  return true;
}

card_normal_data::ability_ptr card_normal_data::get_ability_using_index(int32_t in_list_index) const {
  if (in_list_index < 0 || in_list_index >= static_cast<int32_t>(ability_list_.size())) return nullptr;
  return ability_list_[static_cast<size_t>(in_list_index)];
}

}  // namespace ns_card

namespace ns_card {

// Points into the vector, so a later ability_add or load can leave it dangling; copy the value to
// keep it.
const ns_ability::ability_stat_data* card_normal_data::get_prototype(int32_t in_list_index) const {
  if (in_list_index < 0 || in_list_index >= static_cast<int32_t>(prototypes_.size())) return nullptr;
  return &prototypes_[static_cast<size_t>(in_list_index)];
}

}  // namespace ns_card
