#pragma once
// One skill: its texts and, once attached, its own copy of the active or the
// passive row (the staging tables are released after start-up). Without a
// row the use type stays NONE and every row question answers its default.
#include <cstdint>
#include <optional>
#include <string>

#include "combat/skill_active_data.h"
#include "combat/skill_json_data.h"
#include "combat/skill_passive_data.h"
#include "frame/battle_enums.h"

namespace ns_skill {

class skill_data {
 public:
  static constexpr const char* TAG = "ns_skill.skill_data";

  skill_data() = default;

  // Index and text keys, the texts, then the row of the use type.
  void load(const json_data& in_data);
  // The texts again from their keys (after a language change).
  void reset_str();
  // PASSIVE attaches the passive row, ACTIVE the active row, anything else nothing (false).
  bool load_use_type(int32_t in_use_type, int32_t in_row);
  // False for a row below 0 or one the table lacks.
  bool load_active_data(int32_t in_row);
  bool load_passive_data(int32_t in_row);

  int32_t index() const { return index_; }
  const std::string& name() const { return name_; }
  int32_t name_sub_type() const { return name_sub_type_; }
  const std::string& desc() const { return desc_; }
  const std::string& desc_brief() const { return desc_brief_; }
  skill_enum::use_type use_type() const { return use_type_; }

  const std::string& filename() const;
  int32_t action_type() const { return active_data_ ? active_data_->action_type() : -1; }
  int32_t object_type() const { return active_data_ ? active_data_->object_type() : -1; }
  int32_t show_type() const { return active_data_ ? active_data_->show_type() : -1; }
  int32_t target_team() const { return active_data_ ? active_data_->target_team() : -1; }
  int32_t trigger_type() const { return active_data_ ? active_data_->trigger_type() : -1; }
  int32_t buff_index() const { return active_data_ ? active_data_->buff_index() : -1; }
  float knock_back_distance() const { return active_data_ ? active_data_->knock_back_distance() : 0.0f; }
  bool is_prob_independent() const;
  int32_t ability_index() const { return passive_data_ ? passive_data_->ability_index() : -1; }

 private:
  int32_t index_ = -1;
  std::string name_;
  std::string name_lang_;
  int32_t name_sub_type_ = -1;
  std::string desc_;
  std::string desc_lang_;
  std::string desc_brief_;
  std::string desc_brief_lang_;
  std::optional<skill_active_data> active_data_;
  std::optional<skill_passive_data> passive_data_;
  skill_enum::use_type use_type_ = skill_enum::use_type::NONE;
};

}  // namespace ns_skill
