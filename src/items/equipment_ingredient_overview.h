#pragma once
// The equipment ingredient overview (popup EQUIPMENT_INGREDIENT_OVERVIEW):
// picture, name and description in the grade's colour, and the held count.
#include <any>
#include <cstdint>
#include <string_view>

#include "items/material_overview.h"

namespace ns_equipment_ingredient {

class equipment_ingredient_overview final : public ns_items::material_overview {
 public:
  static constexpr std::string_view TAG = "ingredient.ingredient_overview";
  equipment_ingredient_overview() : material_overview(TAG) {}
  int32_t ingredient_type() const { return kind(); }

 protected:
  // Also takes the grade as its enumeration.
  int32_t kind_param(const std::any& in_param) const override;
  engine::sprite_ptr pic_of(int32_t in_kind) const override;
  int64_t count_of(int32_t in_kind) const override;
  void set_texts(int32_t in_kind) override;
};

void build_equipment_ingredient_overview(engine::game_object& in_root);

}  // namespace ns_equipment_ingredient
