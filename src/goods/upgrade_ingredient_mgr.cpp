/*
 * Supplies the upgrade materials' pictures and name keys to material_mgr_base and adds a name form
 * that carries the count.
 */
#include "goods/upgrade_ingredient_mgr.h"

#include "frame/sprite_name_common.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"

namespace ns_upgrade_ingredient {

upgrade_ingredient_mgr& upgrade_ingredient_mgr::instance() {
  static upgrade_ingredient_mgr mgr;
  return mgr;
}

// Both lists run C, B, A to match the enum values 0, 1, 2; reordering one alone would pair a
// picture with another material's name.
upgrade_ingredient_mgr::upgrade_ingredient_mgr()
    : material_mgr_base({ns_atlas::sprite_name_common::UPGRADE_INGREDINET_C,
                         ns_atlas::sprite_name_common::UPGRADE_INGREDINET_B,
                         ns_atlas::sprite_name_common::UPGRADE_INGREDINET_A},
                        {"UPGRADE_INGREDIENT_C", "UPGRADE_INGREDIENT_B", "UPGRADE_INGREDIENT_A"}) {}

std::string upgrade_ingredient_mgr::str_name(int32_t in_index, int32_t in_count) const {
  if (in_index == upgrade_ingredient_enum::NONE || in_count < 1) return {};
  std::string str = "{0} x{1}";
  ns_goods::fill_text(str, "{0}", str_name(in_index));
  ns_goods::fill_text(str, "{1}", util_mgr::instance().str_num(in_count));
  return str;
}

}  // namespace ns_upgrade_ingredient
