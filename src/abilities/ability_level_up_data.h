#pragma once
// A rule that raises an ability's numbers with its owner's level.
#include "abilities/ability_enum.h"
#include "frame/encrypt_obj.h"

namespace ns_ability {

class ability_level_up_data {
 public:
  ability_level_up_data(ability_enum::levelup_type in_type, float in_value)
      : level_up_type_e_(static_cast<int32_t>(in_type)), level_up_value_e_(in_value) {}

  ability_enum::levelup_type level_up_type() const {
    return static_cast<ability_enum::levelup_type>(level_up_type_e_.get_value());
  }
  float level_up_value() const { return level_up_value_e_.get_value(); }

 private:
  encrypt_obj_int level_up_type_e_;
  encrypt_obj_num level_up_value_e_;
};

}  // namespace ns_ability
