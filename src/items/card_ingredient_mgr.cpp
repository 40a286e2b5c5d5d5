/*
 * Supplies the shared ingredient manager with its five grades' resource keys and maps a grade to
 * its text colour.
 */
#include "items/card_ingredient_mgr.h"

namespace ns_card_ingredient {

card_ingredient_mgr& card_ingredient_mgr::instance() {
  static card_ingredient_mgr mgr;
  return mgr;
}

// Both lists run in enum order, E (0) to A (4), with one entry for each grade below END (5).
card_ingredient_mgr::card_ingredient_mgr()
    : material_mgr_base({"card_ingredient-1", "card_ingredient-2", "card_ingredient-3", "card_ingredient-4",
                         "card_ingredient-5"},
                        {"CARD_INGREDIENT_E", "CARD_INGREDIENT_D", "CARD_INGREDIENT_C", "CARD_INGREDIENT_B",
                         "CARD_INGREDIENT_A"}) {}

const char* card_ingredient_mgr::get_color(int32_t in_index) {
  using e = card_ingredient_enum;
  switch (in_index) {
    case e::D: return e::COLOR_TYPE_D;
    case e::C: return e::COLOR_TYPE_C;
    case e::B: return e::COLOR_TYPE_B;
    case e::A: return e::COLOR_TYPE_A;
    default: return e::COLOR_TYPE_E;
  }
}

}  // namespace ns_card_ingredient
