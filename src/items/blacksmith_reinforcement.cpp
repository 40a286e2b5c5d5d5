/*
 * Prices a reinforcement level, gives the odds of reaching it and carries out the attempt. Prices
 * and odds come from fixed rows per grade; the price grows by an equal step with each level. An
 * attempt goes through the price of the next level, the stock check, a local roll and the report,
 * and only then are the costs taken and the item changed. The same price calculation serves the
 * screens and the disassembly refund.
 */
#include "items/blacksmith_reinforcement.h"

#include <array>
#include <optional>

#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/user_info_mgr.h"
#include "items/blacksmith_costs.h"
#include "items/equipment_connect_mgr.h"
#include "items/equipment_enum.h"
#include "items/equipment_info_mgr.h"
#include "network/session.h"
#include "ui/notice_mgr.h"
#include "ui/pic_enums.h"

namespace ns_blacksmith {

namespace {

using r = ns_reward::reward_enum;
using grade = ns_equipment::equipment_enum::grade;

constexpr const char* REASON = "equipment_reinforcement";
// The ingredient reason as the server knows it.
constexpr const char* REASON_INGREDIENT = "equipment_reinforcememt";

// The base is the charge for level 1 and add is the increase for each further level. Gold of {500,
// 1000} means 500 at level 1 and 2500 at level 3.
struct amount {
  int64_t base = 0;
  int64_t add = 0;
};
// Per grade: gold, the four equipment ingredients D..A, the boss ingredient
// (a zero base: not needed).
struct price_row {
  amount gold;
  // The position is also the ingredient index that make_data writes into the price, so the order
  // D, C, B, A must not change.
  std::array<amount, 4> ingredients;
  amount boss;
};

// SET shares the row of grade A, and only that row asks for a boss ingredient. Any other grade has
// no price, which makes make_data return null and so blocks reinforcement.
std::optional<price_row> price_row_of(int32_t in_grade) {
  switch (in_grade) {
    case grade::D: return price_row{{500, 1000}, {{{1, 5}, {}, {}, {}}}, {}};
    case grade::C: return price_row{{1000, 5000}, {{{5, 10}, {1, 5}, {}, {}}}, {}};
    case grade::B: return price_row{{5000, 10000}, {{{10, 20}, {5, 10}, {1, 5}, {}}}, {}};
    case grade::A:
    case grade::SET: return price_row{{10000, 50000}, {{{20, 50}, {10, 20}, {5, 10}, {1, 5}}}, {1, 3}};
    default: return std::nullopt;
  }
}

// Odds settings of one grade, handed unchanged to reinforcement_prob. The starting level falls as
// the grade rises, from 7 for D to 3 for A and SET.
struct prob_row {
  int32_t start_lv;
  float dec;
  float add_when_fail;
};

std::optional<prob_row> prob_row_of(int32_t in_grade) {
  switch (in_grade) {
    case grade::D: return prob_row{7, 0.03f, 0.05f};
    case grade::C: return prob_row{6, 0.04f, 0.04f};
    case grade::B: return prob_row{4, 0.04f, 0.04f};
    case grade::A:
    case grade::SET: return prob_row{3, 0.05f, 0.03f};
    default: return std::nullopt;
  }
}

constexpr float PROB_MIN = 0.1f;

}  // namespace

// Levels below 2 cost the base. Grade B gold at level 4 is 5000 + 10000 * 3 = 35000. The product
// is computed in 64 bits because in_add is.
int64_t util_reinforcement::calc_value(int32_t in_lv, int64_t in_base, int64_t in_add) {
  return in_lv < 2 ? in_base : in_base + in_add * (in_lv - 1);
}

// Prices a single level, not the way up to it. Valid levels run from 1 to in_max_lv inclusive:
// with a maximum of 10, level 10 has a price and 11 gives null.
util_reinforcement::data_ptr util_reinforcement::make_data(int32_t in_grade, int32_t in_lv, int32_t in_max_lv,
                                                           bool in_is_hidden, int32_t in_boss_ingredient_index) const {
  const std::optional<price_row> row = price_row_of(in_grade);
  if (in_lv > in_max_lv || in_lv <= 0 || in_is_hidden || !row) return nullptr;
  auto data = std::make_shared<reinforcement_data>(reinforcement_enum::GOODS_TYPE,
                                                   calc_value(in_lv, row->gold.base, row->gold.add));
  for (int32_t i = 0; i < static_cast<int32_t>(row->ingredients.size()); ++i) {
    const amount& a = row->ingredients[static_cast<size_t>(i)];
    // A zero base marks an ingredient the grade does not use; without this test it would appear in
    // the price with an amount of zero.
    if (a.base > 0) data->add_need_item(r::EQUIPMENT_INGREDIENT, i, calc_value(in_lv, a.base, a.add));
  }
  // A negative boss index leaves out only the boss ingredient; the rest of the price stands. For
  // grade A at level 2 the amount is 1 + 3 = 4.
  if (row->boss.base > 0 && in_boss_ingredient_index >= 0)
    data->add_need_item(r::BOSS_INGREDIENT, in_boss_ingredient_index, calc_value(in_lv, row->boss.base, row->boss.add));
  return data;
}

// Sums one further level for each item. Two grade D items at levels 0 and 2 are priced for levels
// 1 and 3, so the gold is 500 + 2500 = 3000.
util_reinforcement::data_ptr util_reinforcement::make_data(const item_list* in_list) const {
  if (!in_list || in_list->empty()) return nullptr;
  auto sum = std::make_shared<reinforcement_data>(reinforcement_enum::GOODS_TYPE, 0);
  for (const auto& item : *in_list) {
    // Items that cannot go higher are passed over, not treated as an error, so a list of nothing
    // else gives a price of zero, not null.
    if (!item || item->is_hidden() || item->reinforcement_lv() >= item->max_reinforcement_lv()) continue;
    const data_ptr next = make_data(item->grade(), item->reinforcement_lv() + 1, item->max_reinforcement_lv(), false,
                                    item->boss_ingredient_index_for_reinforcement());
    if (!next) continue;
    sum->set_cost(sum->cost() + next->cost());
    add_ingredient(next.get(), sum.get());
  }
  return sum;
}

// Depends on the level and on the failures collected so far. Returns 0 for no item and -1 for a
// grade without odds; reinforcement refuses both because it requires a positive value.
float util_reinforcement::get_prob(const ns_equipment::equipment_info* in_item) const {
  if (!in_item) return 0.0f;
  const std::optional<prob_row> row = prob_row_of(in_item->grade());
  if (!row) return -1.0f;
  return reinforcement_prob(in_item->reinforcement_lv(), in_item->reinforcement_fail_count(), row->start_lv, row->dec,
                            row->add_when_fail, PROB_MIN);
}

reinforcement_enum::result util_reinforcement::is_enable_reinforcement(const ns_equipment::equipment_info* in_item,
                                                                       bool in_need_shortage_popup) const {
  if (!in_item) return reinforcement_enum::FAIL_UNKNOWN;
  // Tested ahead of the price, so a hidden item gets its own answer instead of the general
  // failure.
  if (in_item->is_hidden()) return reinforcement_enum::FAIL_HIDDEN;
  const data_ptr data = make_data(in_item->grade(), in_item->reinforcement_lv() + 1, in_item->max_reinforcement_lv(),
                                  false, in_item->boss_ingredient_index_for_reinforcement());
  return is_enable_reinforcement(in_item->reinforcement_lv(), in_item->max_reinforcement_lv(), data.get(),
                                 in_need_shortage_popup);
}

reinforcement_enum::result util_reinforcement::is_enable_reinforcement(int32_t in_lv, int32_t in_max_lv,
                                                                       const reinforcement_data* in_data,
                                                                       bool in_need_shortage_popup) const {
  if (!in_data) return reinforcement_enum::FAIL_UNKNOWN;
  if (in_lv >= in_max_lv) return reinforcement_enum::FAIL_MAX_LV;
  // Materials are checked before currency, so when both are short only the material shortage is
  // reported.
  if (!has_enough_ingredient(in_data, in_need_shortage_popup)) return reinforcement_enum::FAIL_INGREDIENT_SHORTAGE;
  if (!has_enough_goods(*in_data, in_need_shortage_popup)) return reinforcement_enum::FAIL_GOODS_SHORTAGE;
  return reinforcement_enum::OK;
}

bool util_reinforcement::has_enough_ingredient(const reinforcement_data* in_data, bool in_need_shortage_popup) const {
  return has_enough_items(in_data, in_need_shortage_popup);
}

bool util_reinforcement::sub_ingredient(const reinforcement_data* in_data) const {
  // A price without materials counts as a failure here, not as nothing to take.
  if (!in_data || in_data->need_items_list().empty()) return false;
  return sub_items(in_data, REASON_INGREDIENT, false);
}

// Adds the materials of the source to the target and leaves the source alone. The currency cost is
// not carried over; the list pricing adds that itself.
bool util_reinforcement::add_ingredient(const reinforcement_data* in_source, reinforcement_data* io_target) const {
  if (!in_source || !io_target) return false;
  for (const auto& item : in_source->need_items_list())
    if (item->is_valid()) io_target->add_need_item(item->type(), item->index(), item->value());
  return true;
}

// True only when the level went up. False covers two outcomes: a refused attempt, which takes
// nothing, and a failed roll, which has been paid for and has raised the failure count.
bool util_reinforcement::reinforcement(ns_equipment::equipment_info* in_item) const {
  if (!in_item || in_item->is_hidden() || in_item->reinforcement_lv() >= in_item->max_reinforcement_lv()) return false;
  const int32_t lv = in_item->reinforcement_lv();
  // Priced for the level being bought, one above the current one; the same price object is then
  // checked, reported and paid, so the three cannot differ.
  const data_ptr data = make_data(in_item->grade(), lv + 1, in_item->max_reinforcement_lv(), false,
                                  in_item->boss_ingredient_index_for_reinforcement());
  if (!data || is_enable_reinforcement(lv, in_item->max_reinforcement_lv(), data.get(), true) != reinforcement_enum::OK)
    return false;
  // Read before the item changes, since level and failure count both feed into it.
  const float prob = get_prob(in_item);
  if (prob <= 0.0f) return false;
  ns_network::session::instance().check_exception();
  // Rolled before the report because the report carries the outcome. If the report is refused, the
  // roll is dropped and the item keeps its level and failure count.
  const bool is_succ = util_mgr::instance().is_random_prob_ok(prob);
  // The attempt is paid and applied only once its report is queued; the
  // check above holds the gold and every material.
  if (!ns_equipment::equipment_connect_mgr::instance().reinforcement(in_item->inventory_index(), is_succ,
                                                                      data->goods_type(), data->cost(),
                                                                      data->need_items_list()))
    return false;
  ns_user::user_info_mgr& wallet = ns_user::user_info_mgr::instance();
  wallet.sub_goods(data->goods_type(), data->cost(), REASON, false, false, true);
  sub_ingredient(data.get());
  // Saved and announced after the deduction, so both the stored wallet and the listeners see the
  // reduced amount.
  wallet.save();
  wallet.dispatch_goods_refresh(data->goods_type());
  if (is_succ) {
    in_item->set_reinforcement_lv(lv + 1);
    // The collected failures belong to one level only; the next level starts again from zero.
    in_item->set_reinforcement_fail_count(0);
    return true;
  }
  // The raised count enters the next get_prob call for this item.
  in_item->set_reinforcement_fail_count(in_item->reinforcement_fail_count() + 1);
  ns_equipment::equipment_info_mgr_my& mine = ns_equipment::equipment_info_mgr_my::instance();
  // The store is saved only if the item belongs to it; an item from elsewhere just keeps its new
  // count in memory.
  if (mine.is_exist_equipment_using_info(in_item)) mine.save();
  return false;
}

bool util_reinforcement::show_succ_all_notice() const {
  return ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("REINFORCEMENT_SUCC2"));
}

}  // namespace ns_blacksmith
