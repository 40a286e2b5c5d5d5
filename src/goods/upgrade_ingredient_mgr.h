#pragma once
// The one way into the upgrade materials C, B and A: their names, pictures
// and the refresh event screens listen to. The counts live in
// upgrade_ingredient_info_mgr (counted_stores.h), whose announcement the
// application joins to dispatch_refresh.
#include <cstdint>
#include <string>

#include "goods/material_mgr_base.h"

namespace ns_upgrade_ingredient {

class upgrade_ingredient_enum {
 public:
  enum index : int32_t { NONE = -1, C = 0, B = 1, A = 2, END = 3 };
};

// Pictures and names exist only for C..A.
class upgrade_ingredient_mgr final
    : public ns_goods::material_mgr_base<upgrade_ingredient_enum::END, upgrade_ingredient_enum::index> {
 public:
  using delegate_refresh = void(upgrade_ingredient_enum::index);

  static upgrade_ingredient_mgr& instance();
  upgrade_ingredient_mgr(const upgrade_ingredient_mgr&) = delete;
  upgrade_ingredient_mgr& operator=(const upgrade_ingredient_mgr&) = delete;

  using material_mgr_base::str_name;
  // "{0} x{1}"; empty for NONE or a count below 1.
  std::string str_name(int32_t in_index, int32_t in_count) const;

 private:
  upgrade_ingredient_mgr();
};

}  // namespace ns_upgrade_ingredient
