#include "items/card_normal_data.h"

#include "abilities/ability_mgr.h"

namespace ns_card {

card_normal_data::card_normal_data(const card_normal_data& in_src) : index_(in_src.index_) {
  for (const ability_ptr& entry : in_src.ability_list_)
    if (entry) ability_list_.push_back(std::make_shared<ns_ability::ability_stat_minmax_default_data>(*entry));
}

bool card_normal_data::load(const json_normal_data* in_data) {
  if (!in_data) return false;
  index_ = in_data->i;
  ability_list_.clear();
  return true;
}

bool card_normal_data::ability_add(const ns_ability::ability_stat_minmax_default_data& in_entry) {
  if (ns_ability::ability_mgr::instance().check_exception(&in_entry, -1)) return false;
  ability_list_.push_back(std::make_shared<ns_ability::ability_stat_minmax_default_data>(in_entry));
  return true;
}

card_normal_data::ability_ptr card_normal_data::get_ability_using_index(int32_t in_list_index) const {
  if (in_list_index < 0 || in_list_index >= static_cast<int32_t>(ability_list_.size())) return nullptr;
  return ability_list_[static_cast<size_t>(in_list_index)];
}

}  // namespace ns_card
