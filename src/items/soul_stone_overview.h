#pragma once
// The soul stone overview (popup SOUL_STONE_OVERVIEW): picture, name and held
// count of one colour; it has no description.
#include <string_view>

#include "items/material_overview.h"

namespace ns_soul_stone {

class soul_stone_overview final : public ns_items::material_overview {
 public:
  static constexpr std::string_view TAG = "ns_soul_stone.soul_stone_overview";
  soul_stone_overview() : material_overview(TAG) {}
  int32_t soul_stone_type() const { return kind(); }

 protected:
  void init() override;
  engine::sprite_ptr pic_of(int32_t in_kind) const override;
  int64_t count_of(int32_t in_kind) const override;
  void set_texts(int32_t in_kind) override;
};

}  // namespace ns_soul_stone
