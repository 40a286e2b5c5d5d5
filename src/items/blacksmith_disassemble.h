#pragma once
// Equipment disassembly: the expected yield shown before the player confirms
// (a fixed refund of the reinforcement materials, or one random material for
// unreinforced and hidden items) and the disassembly itself, which rolls the
// yield, reports it and only then removes the items and credits the yield.
#include <cstdint>
#include <memory>
#include <vector>

#include "items/blacksmith_data.h"
#include "items/equipment_info.h"

namespace ns_blacksmith {

class util_reinforcement;

class util_disassemble {
 public:
  using expect_ptr = std::shared_ptr<disassemble_expect_data>;
  using result_ptr = std::shared_ptr<disassemble_result_data>;
  using item_list = std::vector<std::shared_ptr<ns_equipment::equipment_info>>;

  static constexpr int32_t MISSION_EQUIPMENT_DISASSMBLE = 9;
  static constexpr int32_t MISSION_EQUIPMENT_GRADE_A_DISASSEMBLE = 10;

  explicit util_disassemble(const util_reinforcement& in_prices) : prices_(in_prices) {}

  expect_ptr make_expect_data(const ns_equipment::equipment_info* in_item) const;
  // The merged yields; null for no list or an empty one.
  expect_ptr make_expect_data(const item_list* in_list) const;
  expect_ptr make_expect_data(int32_t in_grade, int32_t in_lv, int32_t in_max_lv, bool in_is_hidden,
                              int32_t in_boss_ingredient_index) const;
  static expect_ptr make_expect_data_default(int32_t in_grade);

  // Null for a negative index, an item the player does not hold, a locked or unique item.
  result_ptr disassemble(int32_t in_inventory_index) const;
  // Null for no list, an empty one, one of which nothing was destroyed, or a
  // disassembly whose report the transport refused (then nothing changes).
  result_ptr disassemble_using_list(const item_list* in_list) const;

  bool disassemble_internal(const ns_equipment::equipment_info* in_item, disassemble_result_data& io_result) const;
  static bool disassemble_default(const disassemble_expect_data& in_expect, disassemble_result_data& io_result);
  static bool add_ingredient(const disassemble_result_data& in_result);

 private:
  static void after_disassemble(const std::vector<int32_t>& in_indices, int32_t in_grade_a_count,
                                const disassemble_result_data& in_result);

  const util_reinforcement& prices_;
};

}  // namespace ns_blacksmith
