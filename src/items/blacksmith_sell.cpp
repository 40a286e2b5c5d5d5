/*
 * Prices equipment for sale and carries a sale through. A reinforced item is worth a share of the
 * gold its levels cost, so the reinforcement prices are walked again through prices_. Both public
 * sell calls narrow their input and meet in sell_items, where sell_internal accepts or refuses the
 * held items while the gold adds up in one shared result. Items go and gold comes in only after
 * the transport has taken the report, so a refusal leaves the player's state as it was.
 */
#include "items/blacksmith_sell.h"

#include <algorithm>
#include <cmath>

#include "frame/lang_mgr.h"
#include "frame/round_half_even.h"
#include "frame/sound_mgr.h"
#include "goods/user_info_mgr.h"
#include "items/blacksmith_costs.h"
#include "items/blacksmith_mgr.h"
#include "items/blacksmith_reinforcement.h"
#include "items/equipment_base_data.h"
#include "items/equipment_connect_mgr.h"
#include "items/equipment_data.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "ui/notice_mgr.h"

namespace ns_blacksmith {

namespace {
constexpr double SELL_RATIO = 0.6;
constexpr int32_t DEFAULT_PRICE_MAX_LV = 10;

int64_t share_of(double in_gold) { return number_round::round_half_even_int64(in_gold * SELL_RATIO); }
}  // namespace

int64_t util_sell::get_sell_cost_default(int32_t in_grade, bool in_is_hidden) const {
  if (in_is_hidden) return HIDDEN_SELL_COST;
  const auto first = prices_.make_data(in_grade, 1, DEFAULT_PRICE_MAX_LV, false, -1);
  if (!first) return 0;
  const double half_cost = static_cast<double>(first->cost()) * 0.5;
  // A first-level cost of 1 halves to 0.5, which rounds half to even to 0; the floor of 1 then
  // still gives a price of 1. A cost of 500 gives 250 and a price of 150.
  const int64_t half = std::max<int64_t>(number_round::round_half_even_int64(half_cost), 1);
  return share_of(static_cast<double>(half));
}

int64_t util_sell::get_sell_cost(int32_t in_grade, int32_t in_lv, int32_t in_max_lv, bool in_is_hidden) const {
  if (in_lv < 1) return get_sell_cost_default(in_grade, in_is_hidden);
  int64_t spent = 0;
  // Levels without a price add nothing. Grade D up to level 3 sums 500 + 1500 + 2500 = 4500 gold,
  // of which the share is 2700.
  for (int32_t lv = 1; lv <= in_lv; ++lv)
    if (const auto price = prices_.make_data(in_grade, lv, in_max_lv, in_is_hidden, -1); price && price->cost() > 0)
      spent += price->cost();
  return share_of(static_cast<double>(spent));
}

int64_t util_sell::get_sell_cost(const ns_equipment::equipment_info* in_item) const {
  if (!in_item) return 0;
  return get_sell_cost(in_item->grade(), in_item->reinforcement_lv(), in_item->max_reinforcement_lv(),
                       in_item->is_hidden());
}

int64_t util_sell::get_sell_cost(const item_list* in_list) const {
  int64_t sum = 0;
  if (in_list)
    for (const auto& item : *in_list) sum += get_sell_cost(item.get());
  return sum;
}

util_sell::result_ptr util_sell::sell(int32_t in_inventory_index) const {
  if (in_inventory_index < 0) return nullptr;
  const auto item = ns_equipment::equipment_info_mgr_my::instance().get_info_using_inventory_index(in_inventory_index);
  if (!item || item->is_lock() || item->is_unique() || !item->base_data()) return nullptr;
  const item_list one{item};
  return sell_items(one, true);
}

bool util_sell::sell_internal(const ns_equipment::equipment_info* in_item, sell_result_data& io_result) const {
  if (!in_item || in_item->is_lock() || in_item->is_unique()) return false;
  // Hidden items are settled before data() is looked at: they bring the fixed price whatever their
  // grade or level.
  if (in_item->is_hidden()) {
    io_result.gold += HIDDEN_SELL_COST;
    return true;
  }
  if (!in_item->data() || in_item->data()->is_unique()) return false;
  io_result.gold += get_sell_cost(in_item);
  return true;
}

util_sell::result_ptr util_sell::sell(const item_list* in_list) const {
  if (!in_list || in_list->empty()) return nullptr;
  return sell_items(*in_list, false);
}

util_sell::result_ptr util_sell::sell_items(const item_list& in_list, bool in_is_unequip) const {
  auto result = std::make_shared<sell_result_data>();
  // The filter has a side effect: an item accepted by sell_internal adds its price to result, so
  // it must run once per item sold.
  const item_list sold =
      held_items(in_list, [&](const ns_equipment::equipment_info& in_item) { return sell_internal(&in_item, *result); });
  // Nothing sold: nothing to credit, save, report or announce.
  if (sold.empty()) return nullptr;
  std::vector<int32_t> indices;
  for (const auto& item : sold) indices.push_back(item->inventory_index());
  // A sale the transport refuses changes nothing here.
  if (!ns_equipment::equipment_connect_mgr::instance().sell(&indices, result->gold)) return nullptr;
  ns_equipment::equipment_info_mgr_my& mine = ns_equipment::equipment_info_mgr_my::instance();
  // sold shares ownership of the items, so their index and type stay readable while the store
  // drops them.
  for (const auto& item : sold) {
    if (in_is_unequip)
      ns_equipment::equipment_mgr::instance().unequip_all(static_cast<int32_t>(item->type()), item->inventory_index(),
                                                          true);
    mine.remove_item(item->inventory_index(), false);
  }
  ns_user::user_info_mgr::instance().gold_add(result->gold, "equipment sell", true, false);
  // One save after the loop covers all the removals.
  mine.save();
  ns_equipment::equipment_mgr::instance().dispatch_refresh();
  blacksmith_mgr::hide_popup_after_sell();
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("WORK_COMPLETE"));
  if (ns_sound::sound_mgr* sounds = ns_sound::sound_mgr::instance())
    sounds->play_effect(ns_sound::sound_enum::effect_type::DISASSEMBLE, 1.0f, false);
  return result;
}

}  // namespace ns_blacksmith
