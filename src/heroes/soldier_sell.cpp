/*
 * Prices owned soldiers and sells them out of the player's store. Selling a single soldier wraps
 * it in a list of one and goes through the list sale, so both follow the same refusals. The list
 * sale first prices every entry and queues the report, and only then empties slots, removes
 * soldiers, adds the gold, saves and refreshes the screens. That order must stay, since the later
 * steps are not undone.
 */
#include "heroes/soldier_sell.h"

#include <algorithm>
#include <cmath>

#include "frame/lang_mgr.h"
#include "frame/round_half_even.h"
#include "frame/util_mgr.h"
#include "goods/user_info_mgr.h"
#include "heroes/soldier_connect_mgr.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"
#include "units/util_str.h"
#include "heroes/soldier_local_data.h"

namespace ns_unit::soldier {
namespace {

// Single precision, nearest with halves to even.
int32_t share_of(double in_value) {
  // With the ratio of 0.6, a cost of 13 gives 7.8 and so 8.
  return number_round::round_half_even_int(static_cast<float>(in_value) * soldier_enum::SELL_RATIO);
}

}  // namespace

int32_t util_sell::get_sell_cost(const soldier_info* in_soldier, const soldier_data* in_row) {
  if (in_soldier == nullptr || in_row == nullptr || in_row->type() == soldier_enum::SPECIAL) return -1;
  const int32_t cost = share_of(static_cast<double>(in_soldier->use_cost()));
  // The fallback is the same share of the buy cost, not the full cost: use cost 0 and buy cost
  // 1000 sell for 600. The test is on the rounded share, so a use cost of 1 still counts (0.6
  // gives 1).
  return cost > 0 ? cost : share_of(in_row->buy_cost());
}

bool util_sell::is_sell_enable(const soldier_info* in_soldier) {
  if (in_soldier == nullptr || in_soldier->is_lock()) return false;
  const auto row = local_data::instance().get_data_using_index(in_soldier->soldier_index());
  // Stricter than get_sell_cost, which turns down only SPECIAL: a kind of some further type would
  // have a price but could not be sold.
  return row && row->type() == soldier_enum::NORMAL;
}

int32_t util_sell::sell_internal(const soldier_info* in_soldier) {
  if (!is_sell_enable(in_soldier)) return -1;
  const auto row = local_data::instance().get_data_using_index(in_soldier->soldier_index());
  return row ? get_sell_cost(in_soldier, row.get()) : -1;
}

int64_t util_sell::sell(const std::vector<std::shared_ptr<soldier_info>>* in_list, bool in_is_unequip) {
  if (!in_list || in_list->empty()) return -1;
  soldier_info_mgr_my& store = soldier_info_mgr_my::instance();
  std::vector<int32_t> sold;
  // Summed in 64 bits, as many 32-bit prices together may pass the 32-bit limit.
  int64_t total = 0;
  for (const std::shared_ptr<soldier_info>& soldier : *in_list) {
    if (!soldier) continue;
    const int32_t price = sell_internal(soldier.get());
    const int32_t inventory_index = soldier->inventory_index();
    // A soldier listed twice is paid once: index 4 given twice at 60 gold adds 60, not 120. The
    // line below also drops entries without a price and records whose index is no longer in the
    // store.
    const bool counted = std::find(sold.begin(), sold.end(), inventory_index) != sold.end();
    if (price <= 0 || counted || !store.get_item(inventory_index)) continue;
    sold.push_back(inventory_index);
    total += price;
  }
  // Nothing changes until the sale is queued: a refused send keeps the
  // soldiers and the gold as they were.
  if (total > 0 && !soldier_connect_mgr::instance().sell(sold, total)) return -1;
  // Walks the indices collected above, not the caller's list, so skipped entries keep their slots
  // and their place in the store.
  for (const int32_t inventory_index : sold) {
    // The sale answer refetches the slots, so the unequip reports nothing.
    if (in_is_unequip) ns_soldier_equip::soldier_equip_info_mgr_my::instance().unequip_all(inventory_index, false);
    store.remove_item(inventory_index, false);
  }
  // Also reached when nothing was sellable: the total is then 0, no report was sent, and the save,
  // refresh and hide below still run before 0 is returned.
  ns_user::user_info_mgr::instance().gold_add(total, "soldier sell", true, false);
  store.save();
  soldier_mgr::instance().dispatch_refresh();
  ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::SOLDIER_OVERVIEW_HAVE, true);
  return total;
}

std::unique_ptr<ns_blacksmith::sell_result_data> util_sell::sell(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return nullptr;
  const auto soldier = soldier_info_mgr_my::instance().get_item(in_inventory_index);
  // The soldier may be null here; is_sell_enable answers false for that, so no separate test is
  // needed.
  if (!is_sell_enable(soldier.get())) return nullptr;
  const std::vector<std::shared_ptr<soldier_info>> list{soldier};
  const int64_t total = sell(&list, true);
  // Covers both outcomes without a sale, -1 for a refused report and 0 for nothing sold, so the
  // notice appears only when gold was paid.
  if (total <= 0) return nullptr;
  const std::string text = ns_unit::util_str::replace(lang_mgr::instance().get_text("GOLD_TAKE_NOTICE"), "{0}",
                                                      util_mgr::instance().str_num(total));
  ns_notice::notice_mgr::instance().show_notice(text);
  auto result = std::make_unique<ns_blacksmith::sell_result_data>();
  result->gold = total;
  return result;
}

}  // namespace ns_unit::soldier
