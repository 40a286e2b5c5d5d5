#pragma once
// Orders item lists for the equipment screens: by grade, by level, or by one
// of five stats, each followed by the other keys, then unworn before worn,
// then the lower equipment index. Stable: items equal in every key keep the
// list's order.
#include <cstdint>
#include <memory>
#include <vector>

#include "items/equipment_utils.h"

namespace ns_equipment {

class equipment_sort_rules final : public util_sort {
 public:
  using info_ptr = std::shared_ptr<equipment_info>;

  // Another sort kind gives the list as it is; an empty list stays empty.
  std::vector<info_ptr> make_list_using_info(const std::vector<info_ptr>& in_list, int32_t in_scene_index,
                                             int32_t in_sort_type, int32_t in_team) const override;
};

}  // namespace ns_equipment
