#pragma once
// Equipment analysis tickets: their keys and their manager (refresh event,
// pictures, names). The counted store is ns_equipment_analyze::equipment_analyze_info_mgr.
#include <cstdint>

#include "goods/material_mgr_base.h"

namespace ns_equipment_analyze {

class equipment_analyze_enum {
 public:
  enum type : int32_t { NONE = -1, D = 0, C = 1, END = 2 };
};

class equipment_analyze_mgr final : public ns_goods::material_mgr_base<equipment_analyze_enum::END> {
 public:
  static equipment_analyze_mgr& instance();

 private:
  equipment_analyze_mgr();
};

}  // namespace ns_equipment_analyze
