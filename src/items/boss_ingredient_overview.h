#pragma once
// The overview popup of one boss ingredient kind: picture, name and count;
// boss ingredients have no description.
#include <string_view>

#include "items/material_overview.h"

namespace ns_boss_ingredient {

class boss_ingredient_overview final : public ns_items::material_overview {
 public:
  static constexpr std::string_view TAG = "ns_boss_ingredient.boss_ingredient_overview";
  boss_ingredient_overview() : material_overview(TAG) {}
  int32_t ingredient_type() const { return kind(); }

 protected:
  void init() override;
  engine::sprite_ptr pic_of(int32_t in_kind) const override;
  int64_t count_of(int32_t in_kind) const override;
  void set_texts(int32_t in_kind) override;
};

void build_boss_ingredient_overview(engine::game_object& in_root);

}  // namespace ns_boss_ingredient
