#pragma once
// One entry of a team-wide buff part: a target description and the
// abilities stored for it, labelled "global_{side}".
#include <cstdint>
#include <memory>

#include "abilities/ability_container.h"
#include "combat/global_buff_target_data.h"

namespace ns_global_buff {

class global_buff_ability_data {
 public:
  explicit global_buff_ability_data(const global_buff_target_data& in_target);

  // Refreshes the ability in the container under the maker.
  bool add(int32_t in_buff_type, int32_t in_maker_team, int32_t in_maker_unit_id,
           const ns_ability::ability_stat_data& in_data);
  float get_ratio(int32_t in_ability_index) const { return data_.get_ratio(in_ability_index, false); }
  const ns_ability::ability_stat_data* get_ability_data(int32_t in_ability_index) const {
    return data_.get_ability_stat_data(in_ability_index);
  }
  bool is_same_target(const global_buff_target_data& in_target) const { return target_data_ == in_target; }
  void reset() { data_.reset(); }

  const global_buff_target_data& target_data() const { return target_data_; }
  ns_ability::ability_container& data() { return data_; }
  const ns_ability::ability_container& data() const { return data_; }

 private:
  global_buff_target_data target_data_;
  ns_ability::ability_container data_;
};

}  // namespace ns_global_buff
