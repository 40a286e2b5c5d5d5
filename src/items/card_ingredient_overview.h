#pragma once
// The card ingredient overview (popup CARD_INGREDIENT_OVERVIEW): picture,
// name in the grade's colour, an empty description and the held count.
#include <string_view>

#include "items/material_overview.h"

namespace ns_card_ingredient {

class card_ingredient_overview final : public ns_items::material_overview {
 public:
  static constexpr std::string_view TAG = "card_ingredient.card_ingredient_overview";
  card_ingredient_overview() : material_overview(TAG) {}
  int32_t ingredient_type() const { return kind(); }

 protected:
  engine::sprite_ptr pic_of(int32_t in_kind) const override;
  int64_t count_of(int32_t in_kind) const override;
  void set_texts(int32_t in_kind) override;
};

}  // namespace ns_card_ingredient
