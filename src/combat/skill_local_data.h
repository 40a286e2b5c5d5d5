#pragma once
// The three skill tables. Start-up loads the active and the passive tables
// (steps 3 and 4) before the skill table (step 5), whose rows copy the row
// they point at; the two staging tables are released after the last step.
#include "combat/skill_active_data.h"
#include "combat/skill_data.h"
#include "combat/skill_json_data.h"
#include "combat/skill_passive_data.h"
#include "frame/local_data_abstract.h"

namespace ns_skill {

class local_data final : public local_json_data::local_data_abstract<skill_data, json_data> {
 public:
  static constexpr const char* TAG = "skill data";
  static constexpr const char* PATH = "data/skill";

  static local_data& instance();
  model_ptr make_data(const json_data* in_data) override;

 private:
  local_data() : local_data_abstract(TAG, PATH) {}
};

class local_active_data final : public local_json_data::local_data_abstract<skill_active_data, json_active_data> {
 public:
  static constexpr const char* TAG = "skill active data";
  static constexpr const char* PATH = "data/skill_active";

  static local_active_data& instance();
  model_ptr make_data(const json_active_data* in_data) override;

 private:
  local_active_data() : local_data_abstract(TAG, PATH) {}
};

class local_passive_data final : public local_json_data::local_data_abstract<skill_passive_data, json_passive_data> {
 public:
  static constexpr const char* TAG = "skill passive data";
  static constexpr const char* PATH = "data/skill_passive";

  static local_passive_data& instance();
  model_ptr make_data(const json_passive_data* in_data) override;

 private:
  local_passive_data() : local_data_abstract(TAG, PATH) {}
};

}  // namespace ns_skill
