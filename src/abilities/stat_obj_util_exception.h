#pragma once
// The range checks of stat objects: stored values outside their row's ranges
// are pulled back in place; true when something changed.
#include <string_view>
#include <vector>

#include "abilities/ability_stat_data.h"
#include "abilities/stat_obj_data.h"
#include "abilities/unit_stat_data.h"

namespace ns_stat_obj {

class util_exception {
 public:
  static constexpr std::string_view TAG = "stat_obj.util_exception";

  bool check_exception_stat(std::vector<ns_unit::stat_data>* io_stat_list, const stat_obj_data* in_row) const;
  // Also true, changing nothing, when the row has no ability range while abilities are held.
  bool check_exception_ability(std::vector<ns_ability::ability_stat_data>* io_ability_list,
                               const stat_obj_data* in_row) const;
};

}  // namespace ns_stat_obj
