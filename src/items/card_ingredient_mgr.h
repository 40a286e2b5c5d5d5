#pragma once
// Card ingredients: their grades with the grade colours, and their manager
// (refresh event, pictures, names, colours). The counted store is
// ns_card_ingredient::card_ingredient_info_mgr.
#include <cstdint>

#include "goods/material_mgr_base.h"

namespace ns_card_ingredient {

class card_ingredient_enum {
 public:
  enum index : int32_t { NONE = -1, E = 0, D = 1, C = 2, B = 3, A = 4, END = 5 };
  static constexpr const char* COLOR_TYPE_E = "#FFFF00";
  static constexpr const char* COLOR_TYPE_D = "#FFFFFF";
  static constexpr const char* COLOR_TYPE_C = "#11D9D9";
  static constexpr const char* COLOR_TYPE_B = "#FF9900";
  static constexpr const char* COLOR_TYPE_A = "#DE0067";
};

class card_ingredient_mgr final : public ns_goods::material_mgr_base<card_ingredient_enum::END> {
 public:
  static card_ingredient_mgr& instance();

  // The grade colour of D, C, B and A; E's colour for E and every other value.
  static const char* get_color(int32_t in_index);

 private:
  card_ingredient_mgr();
};

}  // namespace ns_card_ingredient
