/*
 * Turns a grade number into what the screens show for it. Picture, name and description come from
 * one constant table reached through row_of, which answers null for an unknown grade, while the
 * colour comes from a switch and the count from the separate stock.
 */
#include "items/equipment_ingredient_mgr.h"

#include <array>

#include "frame/atlas_mgr.h"
#include "frame/lang_mgr.h"
#include "goods/counted_stores.h"

namespace ns_equipment_ingredient {

namespace {

struct grade_row {
  const char* sprite;
  const char* name_key;
  const char* desc_key;
};

// The grade is the position in this table, so the rows must stay in enumeration order, D first. A
// row left out would be zero-filled, leaving null pointers.
constexpr std::array<grade_row, equipment_ingredient_enum::END> GRADES = {{
    {"ingredient-stone", "INGREDIENT_D", "INGREDIENT_D_DESC"},
    {"ingredient-tear", "INGREDIENT_C", "INGREDIENT_C_DESC"},
    {"ingredient-cube", "INGREDIENT_B", "INGREDIENT_B_DESC"},
    {"ingredient-red_stone", "INGREDIENT_A", "INGREDIENT_A_DESC"},
}};

const grade_row* row_of(int32_t in_grade) {
  // END is 4, so 3 (A) is the last grade accepted, and NONE (-1) is refused.
  if (in_grade < 0 || in_grade >= equipment_ingredient_enum::END) return nullptr;
  return &GRADES[static_cast<size_t>(in_grade)];
}

// A null key gives an empty string without asking the language manager.
std::string text_of(const char* in_key) { return in_key ? lang_mgr::instance().get_text(in_key) : std::string(); }

}  // namespace

equipment_ingredient_mgr& equipment_ingredient_mgr::instance() {
  static equipment_ingredient_mgr mgr;
  return mgr;
}

engine::sprite_ptr equipment_ingredient_mgr::get_pic(int32_t in_grade) {
  const grade_row* row = row_of(in_grade);
  return row ? ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::COMMON, row->sprite) : nullptr;
}

std::string equipment_ingredient_mgr::str_name(int32_t in_grade) {
  const grade_row* row = row_of(in_grade);
  return text_of(row ? row->name_key : nullptr);
}

std::string equipment_ingredient_mgr::str_desc(int32_t in_grade) {
  const grade_row* row = row_of(in_grade);
  return text_of(row ? row->desc_key : nullptr);
}

std::string_view equipment_ingredient_mgr::get_color(int32_t in_grade) {
  using e = equipment_ingredient_enum;
  switch (in_grade) {
    case e::C: return e::COLOR_TYPE_C;
    case e::B: return e::COLOR_TYPE_B;
    case e::A: return e::COLOR_TYPE_A;
    // D shares the default branch, so an unknown grade still gets a usable colour.
    default: return e::COLOR_TYPE_D;
  }
}

int64_t equipment_ingredient_mgr::get_count(int32_t in_grade) {
  return equipment_ingredient_info_mgr::instance().get_count(in_grade);
}

}  // namespace ns_equipment_ingredient
