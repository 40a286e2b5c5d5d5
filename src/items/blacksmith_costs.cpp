/*
 * Checks and takes the price of a blacksmith step, rolls and credits disassembly yields, and
 * computes refunds and success chances. The functions keep no state of their own: balances live in
 * the goods and user managers, and a yield passes from `roll_default_yield` to `credit_yield` in a
 * result record.
 */
#include "items/blacksmith_costs.h"

#include <algorithm>
#include <cmath>

#include "frame/round_half_even.h"
#include "goods/goods_mgr.h"
#include "frame/util_mgr.h"
#include "goods/user_info_mgr.h"
#include "items/equipment_info_mgr.h"

namespace ns_blacksmith {

bool has_enough_items(const reinforcement_data* in_data, bool in_need_shortage_popup) {
  if (!in_data || in_data->need_items_list().empty()) return false;
  const ns_goods::goods_mgr& goods = ns_goods::goods_mgr::instance();
  for (const auto& item : in_data->need_items_list()) {
    // An invalid entry is skipped and never blocks the step.
    if (!item->is_valid() || goods.get_value(item->type(), item->index()) >= item->value()) continue;
    if (in_need_shortage_popup) goods.show_shortage_popup(item->type(), item->index(), item->value());
    return false;
  }
  return true;
}

bool has_enough_goods(const reinforcement_data& in_data, bool in_need_shortage_popup) {
  if (ns_user::user_info_mgr::instance().has_goods(in_data.goods_type(), in_data.cost())) return true;
  if (in_need_shortage_popup)
    ns_goods::goods_mgr::instance().show_shortage_popup(ns_reward::reward_enum::GOODS, in_data.goods_type(),
                                                        in_data.cost());
  return false;
}

bool sub_items(const reinforcement_data* in_data, const std::string& in_reason, bool in_need_save) {
  if (!in_data) return false;
  ns_goods::goods_mgr& goods = ns_goods::goods_mgr::instance();
  for (const auto& item : in_data->need_items_list()) {
    if (item->is_valid() && !goods.sub_goods(item->type(), item->index(), item->value(), in_reason, in_need_save,
                                             false, true))
      return false;
  }
  return true;
}

bool roll_default_yield(const disassemble_expect_data& in_expect, disassemble_result_data& io_result) {
  if (in_expect.items().empty()) return false;
  const util_mgr& util = util_mgr::instance();
  // The upper bound is exclusive here, so three entries give rows 0 to 2; the count below includes
  // its maximum.
  const int32_t row = util.random_value(0, static_cast<int32_t>(in_expect.items().size()), false);
  const auto& item = in_expect.items()[static_cast<size_t>(row)];
  const auto count =
      util.random_value(static_cast<int32_t>(item->value_min()), static_cast<int32_t>(item->value_max()), true);
  return io_result.add_count(item->type(), item->index(), count);
}

bool credit_yield(const disassemble_result_data& in_result, const std::string& in_reason) {
  ns_goods::goods_mgr& goods = ns_goods::goods_mgr::instance();
  for (const auto& item : in_result.items())
    if (item->is_valid()) goods.add_goods(item->type(), item->index(), item->value(), in_reason, false, false);
  return true;
}

int64_t refund_of(int64_t in_amount) {
  // 5 gives 3 and 4 gives 2 (from 2.4). The lower bound lifts 0 to 1 as well.
  return std::max<int64_t>(1, number_round::round_half_even_int64(static_cast<double>(in_amount) * 0.6));
}

std::vector<std::shared_ptr<ns_equipment::equipment_info>> held_items(
    const std::vector<std::shared_ptr<ns_equipment::equipment_info>>& in_list,
    const std::function<bool(const ns_equipment::equipment_info&)>& in_take) {
  const ns_equipment::equipment_info_mgr_my& mine = ns_equipment::equipment_info_mgr_my::instance();
  std::vector<std::shared_ptr<ns_equipment::equipment_info>> out;
  for (const auto& item : in_list) {
    if (!item || !mine.is_exist_equipment_using_info(item.get())) continue;
    // `in_take` is asked last, so a callback that rolls a yield does not run for a repeat or an
    // item no longer held.
    if (std::find(out.begin(), out.end(), item) != out.end() || !in_take(*item)) continue;
    out.push_back(item);
  }
  return out;
}

float reinforcement_prob(int32_t in_lv, int32_t in_fail_count, int32_t in_prob_start_lv, float in_prob_dec,
                         float in_prob_add_when_fail, float in_prob_min) {
  const int32_t steps = in_lv - in_prob_start_lv;
  // At or below the start level success is certain, whatever the minimum or the fail count.
  if (steps < 1) return 1.0f;
  // Three steps at 0.1 with two failures at 0.05 give 1 - 0.3 + 0.1 = 0.8.
  const float prob = 1.0f - static_cast<float>(steps) * in_prob_dec +
                     static_cast<float>(std::max(in_fail_count, 0)) * in_prob_add_when_fail;
  // The minimum must not exceed 1, or std::clamp has no defined result.
  return std::clamp(prob, in_prob_min, 1.0f);
}

}  // namespace ns_blacksmith
