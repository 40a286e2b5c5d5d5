#pragma once
// Star add: a hero at its level cap gains one star (1 to 5) for gold and
// upgrade material C, which lifts the cap by 10.
#include <cstdint>

#include "heroes/util_growth_step.h"

namespace ns_unit::hero {

class util_star_add final : public util_growth_step {
 public:
  static constexpr int32_t GOODS_TYPE = hero_enum::GOODS_TYPE_STAR_ADD;
  static constexpr int32_t ITEM_TYPE = hero_enum::UPGRADE_INGREDIENT_INDEX_STAR_ADD;

  // The step from that star; -1 outside 1..4.
  static int32_t get_cost(int32_t in_star);
  static int32_t get_need_item(int32_t in_star);

  bool star_add(hero_enum::index in_index) { return grow(in_index); }

 private:
  texts text() const override { return {"STAR_ADD", "STAR_ADD_MAX_HELP", "STAR_ADD_LV_FAIL2", "hero_star_add"}; }
  bool is_max(const hero_info& in_info) const override;
  int32_t need_lv(const hero_info& in_info) const override;
  growth_cost cost_of(const hero_info& in_info) const override;
  void raise(hero_info& io_info) const override;
  bool send(hero_enum::index in_index, const growth_cost& in_cost) const override;
};

}  // namespace ns_unit::hero
