/*
 * Declares a process-wide object that owns both rule holders and is ready to use from the first
 * instance() call. Its calls are const because the changes land in cards, goods and requests, not
 * in the manager.
 */
#pragma once
// The card blacksmith's one entry point: reinforcement costs, checks, chance
// and attempts, and disassembly yields and runs, forwarded to their rule
// holders (each answers its default when its holder is absent).
#include <cstdint>
#include <memory>

#include "items/card_disassemble.h"
#include "items/card_reinforcement.h"

namespace ns_card_blacksmith {

class card_blacksmith_mgr {
 public:
  using data_ptr = util_reinforcement::data_ptr;
  using expect_ptr = util_disassemble::expect_ptr;
  using result_ptr = util_disassemble::result_ptr;
  using card_list = util_disassemble::card_list;

  static card_blacksmith_mgr& instance();
  // Runs from the constructor. Another call replaces both holders, so pointers taken earlier from
  // reinforcement_rules() or disassemble_rules() no longer point to live objects.
  void init();

  data_ptr make_reinforcement_data(const ns_card::card_info* in_card) const;
  data_ptr make_reinforcement_data(const ns_card::card_data* in_row, int32_t in_next_lv, int32_t in_max_lv) const;
  reinforcement_enum::result is_enable_reinforcement(const ns_card::card_info* in_card, bool in_need_shortage_popup) const;
  reinforcement_enum::result is_enable_reinforcement(int32_t in_lv, int32_t in_max_lv,
                                                     const ns_blacksmith::reinforcement_data* in_data,
                                                     bool in_need_shortage_popup) const;
  float get_reinforcement_prob(const ns_card::card_info* in_card) const;
  bool reinforcement(ns_card::card_info* in_card) const;

  // Only previews the yield; the card stays in the inventory, unlike with disassemble.
  expect_ptr make_disassemble_expect_data(const ns_card::card_info* in_card) const;
  expect_ptr make_disassemble_expect_data(const card_list* in_list) const;
  // Null when nothing was taken apart, as for a locked card, an empty slot or index -1.
  result_ptr disassemble(int32_t in_inventory_index) const;
  result_ptr disassemble_using_list(const card_list* in_list) const;

  const util_reinforcement* reinforcement_rules() const { return util_reinforcement_.get(); }
  const util_disassemble* disassemble_rules() const { return util_disassemble_.get(); }

 private:
  card_blacksmith_mgr() { init(); }

  // Declared before util_disassemble_, so it is destroyed after the object that was built from it.
  std::unique_ptr<util_reinforcement> util_reinforcement_;
  std::unique_ptr<util_disassemble> util_disassemble_;
};

}  // namespace ns_card_blacksmith
