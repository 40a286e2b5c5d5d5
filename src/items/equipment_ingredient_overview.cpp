/*
 * Supplies the grade-specific parts of the shared material popup: reading the parameter, the
 * picture, the count and the coloured texts.
 */
#include "items/equipment_ingredient_overview.h"

#include "frame/util_mgr.h"
#include "items/equipment_ingredient_mgr.h"

namespace ns_equipment_ingredient {

int32_t equipment_ingredient_overview::kind_param(const std::any& in_param) const {
  // any_cast matches the exact stored type, so a grade passed as its enumeration needs its own
  // test. The pointer form yields null on a mismatch instead of throwing, and the base class then
  // tries its own types.
  if (const auto* v = std::any_cast<equipment_ingredient_enum::index>(&in_param)) return *v;
  return material_overview::kind_param(in_param);
}

engine::sprite_ptr equipment_ingredient_overview::pic_of(int32_t in_kind) const {
  return equipment_ingredient_mgr::get_pic(in_kind);
}

int64_t equipment_ingredient_overview::count_of(int32_t in_kind) const {
  return equipment_ingredient_mgr::get_count(in_kind);
}

void equipment_ingredient_overview::set_texts(int32_t in_kind) {
  // An unknown grade leaves the labels as they were.
  if (in_kind < equipment_ingredient_enum::D || in_kind >= equipment_ingredient_enum::END) return;
  const std::string_view color = equipment_ingredient_mgr::get_color(in_kind);
  set_coloured(txt_name_.get(), util_mgr::instance().str_bracket_hard(equipment_ingredient_mgr::str_name(in_kind)),
               color);
  set_coloured(txt_desc_.get(), equipment_ingredient_mgr::str_desc(in_kind), color);
}

void build_equipment_ingredient_overview(engine::game_object& in_root) {
  ns_items::build_material_overview<equipment_ingredient_overview>(in_root);
}

}  // namespace ns_equipment_ingredient
