#pragma once
// Equipment making from a recipe: the checks (making level, currency,
// ingredients), taking the costs, the item through the reward take, the
// making experience and the report.
#include <cstdint>
#include <vector>

#include "items/equipment_deck_data.h"

namespace ns_blacksmith {

class util_make {
 public:
  // One making; false (and every cost given back) when anything fails.
  bool make(int32_t in_make_index) const;

  bool is_enable_make(const ns_equipment::equipment_deck_data* in_recipe, bool in_need_show_popup) const;
  bool has_enough_make_lv(int32_t in_make_lv, bool in_need_show_popup) const;
  bool has_enough_cost(const ns_equipment::equipment_deck_data& in_recipe, bool in_need_show_popup) const;
  bool has_enough_equipment_ingredient(const ns_equipment::equipment_deck_data& in_recipe,
                                       bool in_need_show_popup) const;

  bool sub_cost(const ns_equipment::equipment_deck_data* in_recipe) const;
  bool sub_cost_equipment_ingredient(const std::vector<ns_equipment::type_count_data>* in_list) const;
  bool add_exp(int32_t in_exp) const;

  bool show_notice_level_up(int32_t in_prev_lv, int32_t in_current_lv) const;
  bool show_notice_level_shortage(int32_t in_current_lv, int32_t in_need_lv) const;
  bool show_notice_ingredient_shortage() const;

 private:
  // Gives back what `sub_cost` took (locally: it was never reported).
  static void give_back_cost(const ns_equipment::equipment_deck_data& in_recipe);
};

}  // namespace ns_blacksmith
