#pragma once
// A loaded row of the stat-object ability table: its range record, or none
// when the row is not usable.
#include <cstdint>
#include <optional>
#include <string_view>

#include "abilities/ability_paired_data.h"
#include "abilities/stat_obj_json_data.h"

namespace ns_stat_obj {

class stat_obj_ability_data {
 public:
  static constexpr std::string_view TAG = "stat_obj.stat_obj_ability_data";

  // False for no record; else true, also when the row yields no range record.
  bool load(const json_ability_data* in_data);
  // Builds the range record; false (none kept) when the record is unusable.
  bool load_ability_data(const json_ability_data* in_data);

  int32_t index() const { return index_; }
  const ns_ability::ability_stat_minmax_default_data* data() const { return data_ ? &*data_ : nullptr; }

 private:
  int32_t index_ = -1;
  std::optional<ns_ability::ability_stat_minmax_default_data> data_;
};

}  // namespace ns_stat_obj
