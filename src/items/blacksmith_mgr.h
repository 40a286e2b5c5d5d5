/*
 * Declares the single object through which the blacksmith rules are reached. It owns one rules
 * object per task and exposes their result types directly, so including this header brings in all
 * the rules headers.
 */
#pragma once
// The blacksmith's one entry point for the equipment and hero screens and
// the equipment requests: reinforcement, sale, disassembly, making and
// analysis, each forwarded to its rules object.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "items/blacksmith_analyze.h"
#include "items/blacksmith_disassemble.h"
#include "items/blacksmith_make.h"
#include "items/blacksmith_reinforcement.h"
#include "items/blacksmith_sell.h"

namespace ns_blacksmith {

// Apart from the rules objects it holds no state of its own. Construction is private, so
// instance() is the only way to reach one.
class blacksmith_mgr {
 public:
  using item_list = std::vector<std::shared_ptr<ns_equipment::equipment_info>>;

  static blacksmith_mgr& instance();
  // Copying is ruled out because the rules objects are uniquely owned and some refer to each
  // other.
  blacksmith_mgr(const blacksmith_mgr&) = delete;
  blacksmith_mgr& operator=(const blacksmith_mgr&) = delete;

  bool reinforcement(ns_equipment::equipment_info* in_item) const;
  // Takes the level to be reached; null when that level is below 1 or above the maximum, for a
  // hidden item and for a grade without prices.
  util_reinforcement::data_ptr make_reinforcement_data(int32_t in_grade, int32_t in_lv, int32_t in_max_lv,
                                                       bool in_is_hidden, int32_t in_boss_ingredient_index) const;
  util_reinforcement::data_ptr make_reinforcement_data(const item_list* in_list) const;
  float get_reinforcement_prob(const ns_equipment::equipment_info* in_item) const;

  util_sell::result_ptr sell(int32_t in_inventory_index) const;
  util_sell::result_ptr sell_using_list(const item_list* in_list) const;
  int64_t get_sell_cost(const item_list* in_list) const;
  int64_t get_sell_cost(const ns_equipment::equipment_info* in_item) const;

  util_disassemble::expect_ptr make_disassemble_expect_data(const item_list* in_list) const;
  util_disassemble::expect_ptr make_disassemble_expect_data(const ns_equipment::equipment_info* in_item) const;
  // Null also covers a report that was refused, in which case the item is still there.
  util_disassemble::result_ptr disassemble(int32_t in_inventory_index) const;
  util_disassemble::result_ptr disassemble_using_list(const item_list* in_list) const;

  bool make(int32_t in_make_index) const;

  bool analyze_confirm(int32_t in_inventory_index);
  bool analyze(const item_list* in_list) const;
  std::optional<util_analyze::stat_list> make_hidden_stat_list(int32_t in_equipment_base_index) const;

  // Hides, each with its closing animation, the pick result and the four
  // owned-item overviews; true.
  static bool hide_popup_after_sell();

 private:
  blacksmith_mgr();
  // Run by the constructor, before any caller can hold the object.
  void init();

  // Declared ahead of the sale and disassembly rules on purpose: members are destroyed in reverse
  // order, so the object the disassembly rules refer to outlives them.
  std::unique_ptr<util_reinforcement> util_reinforcement_;
  std::unique_ptr<util_sell> util_sell_;
  std::unique_ptr<util_disassemble> util_disassemble_;
  std::unique_ptr<util_make> util_make_;
  std::unique_ptr<util_analyze> util_analyze_;
};

}  // namespace ns_blacksmith
