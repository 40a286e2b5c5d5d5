#pragma once
// What the card and equipment blacksmiths share about a price: whether the
// player holds its materials and currency, taking the materials, and the
// success chance of a reinforcement step; and the items an equipment sale or
// disassembly takes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "items/blacksmith_data.h"
#include "items/equipment_info.h"

namespace ns_blacksmith {

// False for no price or no materials; at the first short material, its
// shortage popup when asked.
bool has_enough_items(const reinforcement_data* in_data, bool in_need_shortage_popup);
// Whether the wallet holds the price's currency amount; its shortage popup when asked.
bool has_enough_goods(const reinforcement_data& in_data, bool in_need_shortage_popup);
// Takes every valid material (not reported, with the shortage popup); false
// at the first refusal.
bool sub_items(const reinforcement_data* in_data, const std::string& in_reason, bool in_need_save);
// 1 up to the start level; then 1 - steps x dec + failures x add, clamped to
// [min, 1], in single precision (a negative fail count counts as 0).
// A disassembly's yield when the item is unreinforced or hidden: one entry of
// the expected list drawn uniformly, its count drawn from min..max (logic
// source); false for an empty list.
bool roll_default_yield(const disassemble_expect_data& in_expect, disassemble_result_data& io_result);
// Credits every valid entry of a yield (not saved, not reported).
bool credit_yield(const disassemble_result_data& in_result, const std::string& in_reason);
// round(0.6 x amount), at least 1: what a disassembly refunds of a material.
int64_t refund_of(int64_t in_amount);
// The entries of a list that the player's equipment store still holds as
// that very object, each once, and that `in_take` accepts (a sale prices
// them, a disassembly rolls their yield). A repeat, a copy or another
// player's item is left out. Nothing is removed: a sale or disassembly
// changes the store only once its report is queued.
std::vector<std::shared_ptr<ns_equipment::equipment_info>> held_items(
    const std::vector<std::shared_ptr<ns_equipment::equipment_info>>& in_list,
    const std::function<bool(const ns_equipment::equipment_info&)>& in_take);
float reinforcement_prob(int32_t in_lv, int32_t in_fail_count, int32_t in_prob_start_lv, float in_prob_dec,
                         float in_prob_add_when_fail, float in_prob_min);

}  // namespace ns_blacksmith
