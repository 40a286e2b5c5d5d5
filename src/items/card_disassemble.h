#pragma once
// Card disassembly: the expected yield of a card (60 % of what each of its
// levels cost, level by level; one random ingredient grade for a card below
// level 1) and taking unlocked cards apart, which removes them from every
// deck and from the card store, adds the yield and reports it.
#include <cstdint>
#include <memory>
#include <vector>

#include "items/blacksmith_data.h"
#include "items/card_info.h"

namespace ns_card_blacksmith {

class util_reinforcement;

class util_disassemble {
 public:
  using expect_ptr = std::shared_ptr<ns_blacksmith::disassemble_expect_data>;
  using result_ptr = std::shared_ptr<ns_blacksmith::disassemble_result_data>;
  using card_list = std::vector<std::shared_ptr<ns_card::card_info>>;

  static constexpr int64_t DEFAULT_MIN = 1;
  static constexpr int64_t DEFAULT_MAX = 3;

  explicit util_disassemble(const util_reinforcement& in_costs) : costs_(in_costs) {}

  expect_ptr make_expect_data(const ns_card::card_data* in_row, int32_t in_lv, int32_t in_max_lv) const;
  static expect_ptr make_expect_data_default();
  expect_ptr make_disassemble_expect_data(const ns_card::card_info* in_card) const;
  // The summed yields; null for no list or an empty one.
  expect_ptr make_disassemble_expect_data(const card_list* in_list) const;

  // Null for a negative index, a card the player does not hold or a locked card.
  result_ptr disassemble(int32_t in_inventory_index) const;
  // Null for no list, an empty list, or a list of which no card was taken apart.
  result_ptr disassemble_using_list(const card_list* in_list) const;

  bool disassemble_internal(const ns_card::card_info* in_card, ns_blacksmith::disassemble_result_data* io_result) const;
  static bool disassemble_default(const ns_blacksmith::disassemble_expect_data& in_expect,
                                  ns_blacksmith::disassemble_result_data& io_result);
  static bool add_ingredient(const ns_blacksmith::disassemble_result_data& in_result);

 private:
  // Takes one accepted card out of the decks and the store.
  static void remove_card(const ns_card::card_info& in_card);
  static void after_disassemble(const std::vector<int32_t>& in_indices, int32_t in_monster_count,
                                const ns_blacksmith::disassemble_result_data& in_result);

  const util_reinforcement& costs_;
};

}  // namespace ns_card_blacksmith
