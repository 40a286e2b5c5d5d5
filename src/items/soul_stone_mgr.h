#pragma once
// Soul stones: their colours and their manager (refresh event, pictures,
// names, the name with a count). The counted store is ns_soul_stone::soul_stone_info_mgr.
#include <cstdint>
#include <string>

#include "goods/material_mgr_base.h"

namespace ns_soul_stone {

class soul_stone_enum {
 public:
  enum index : int32_t { NONE = -1, BLUE = 0, MINT = 1, ORANGE = 2, PURPLE = 3, END = 4 };
};

class soul_stone_mgr final : public ns_goods::material_mgr_base<soul_stone_enum::END> {
 public:
  static soul_stone_mgr& instance();

  using material_mgr_base::str_name;
  // "{name} x{count}" with thousands separators; empty for index -1 or a negative count.
  std::string str_name(int32_t in_index, int64_t in_count) const;

 private:
  soul_stone_mgr();
};

}  // namespace ns_soul_stone
