#pragma once
// The ability table "data/ability". Rows are keyed by their position, and
// lookups by ability index read that key, so each record must sit at the
// position equal to its "i": one that does not is dropped (it would answer
// lookups with another ability's row), and of two records with one "i" the
// first stays.
#include <memory>
#include <string_view>

#include "abilities/ability_data.h"
#include "abilities/ability_json_data.h"
#include "frame/local_data_abstract.h"

namespace ns_ability {

class local_data : public local_json_data::local_data_abstract<ability_data, json_data> {
 public:
  static constexpr std::string_view TAG = "ability data";

  static local_data& instance();

  model_ptr make_data(const json_data* in_data) override;
  int load_complete() override;

 private:
  local_data() : local_data_abstract("ability data", "data/ability") {}
};

}  // namespace ns_ability
