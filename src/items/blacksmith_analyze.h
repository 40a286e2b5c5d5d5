#pragma once
// Analysis of hidden equipment: one D ticket per item turns a hidden item
// into one record of its base (the only one, or the first of a rolled grade,
// else of the nearest lower and then higher grade), then the analysed items
// are reported. Also every stat an item of a hidden base may carry.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "abilities/unit_stat_data.h"
#include "frame/logic_enums.h"
#include "items/equipment_data.h"
#include "items/equipment_info.h"

namespace ns_blacksmith {

class util_analyze {
 public:
  using result = logic::enums::result;
  using item_list = std::vector<std::shared_ptr<ns_equipment::equipment_info>>;
  using row_list = std::vector<std::shared_ptr<ns_equipment::equipment_data>>;
  using stat_list = std::vector<ns_unit::stat_data>;

  util_analyze();

  // Asks first (not during the hidden-equipment tutorial); false for an item
  // the player does not hold or that is not hidden.
  bool analyze_confirm(int32_t in_inventory_index);
  void onAnalyze(const logic::enums::obj_list& in_list);
  bool analyze(const item_list* in_list) const;

  result analyze_internal(ns_equipment::equipment_info* in_item) const;
  static int32_t random_grade_normal();

  result set_equipment(int32_t in_analyze_type, ns_equipment::equipment_info* in_item,
                       const ns_equipment::equipment_data* in_row) const;
  result set_equipment(int32_t in_analyze_type, ns_equipment::equipment_info* in_item, const row_list& in_candidates,
                       int32_t in_grade) const;
  result set_equipment_lower_grade(int32_t in_analyze_type, ns_equipment::equipment_info* in_item,
                                   const row_list& in_candidates, int32_t in_grade) const;
  result set_equipment_higher_grade(int32_t in_analyze_type, ns_equipment::equipment_info* in_item,
                                    const row_list& in_candidates, int32_t in_grade) const;
  static std::shared_ptr<ns_equipment::equipment_data> get_equipment_data(const row_list& in_candidates,
                                                                          int32_t in_grade);

  std::optional<stat_list> make_hidden_stat_list(int32_t in_base_index) const;
  static void add_hidden_stat_list(stat_list& io_list, int32_t in_stat_index);
  static bool has_stat(const stat_list& in_list, int32_t in_stat_index);

  bool show_fail_notice(result in_result) const;

 private:
  logic::enums::callback_with_obj on_analyze_;
};

}  // namespace ns_blacksmith
