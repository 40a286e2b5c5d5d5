#pragma once
// One row of the ability table: what kind of ability an index is.
#include <string>

#include "abilities/ability_enum.h"
#include "abilities/ability_json_data.h"

namespace ns_ability {

class ability_data {
 public:
  // Copies the record and fetches both texts; false for no record.
  bool load(const json_data* in_data);
  // Fetches both texts again from the current language.
  void reset_str();

  ability_enum::index index() const { return index_; }
  ability_enum::type type() const { return type_; }
  ability_enum::sub_type sub_type() const { return sub_type_; }
  ability_enum::effect_type effect_type() const { return effect_type_; }
  ability_enum::index base_index() const { return base_index_; }
  bool is_infinity() const { return is_infinity_; }
  const std::string& desc() const { return desc_; }
  const std::string& desc_brief() const { return desc_brief_; }
  // A team-wide buff: a row with a base, or one of the team-wide abilities without one.
  bool is_global_buff() const;

 private:
  ability_enum::index index_ = ability_enum::NONE;
  std::string desc_;
  std::string desc_brief_;
  std::string desc_lang_;
  std::string desc_brief_lang_;
  ability_enum::type type_ = ability_enum::type::NONE;
  ability_enum::sub_type sub_type_ = ability_enum::sub_type::NONE;
  ability_enum::effect_type effect_type_ = ability_enum::effect_type::NONE;
  ability_enum::index base_index_ = ability_enum::NONE;
  bool is_infinity_ = false;
};

}  // namespace ns_ability
