/*
 * Applies a gold level-up locally at once and reports it to the server later in batches.
 * level_up_using_gold pays and adds experience through buy, refreshes stats and the display, then
 * hands the amounts to reserve, which opens or extends the batch that send_reserved sends and
 * clears.
 */
#include "heroes/soldier_level_up.h"

#include "frame/timer.h"
#include "goods/user_info_mgr.h"
#include "heroes/soldier_connect_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr.h"
#include "heroes/unit_level_mgr.h"
#include "heroes/unit_level_notice.h"
#include "ui/notice_mgr.h"

namespace ns_unit::soldier {

namespace {

// Returns false so that a caller can show the notice and fail in one statement.
bool refuse(const char* in_key) {
  ns_notice::notice_mgr::instance().show_error_notice(in_key);
  return false;
}

}  // namespace

bool util_level_up::level_up_using_gold(int32_t in_inventory_index) {
  const auto soldier = soldier_info_mgr_my::instance().get_item(in_inventory_index);
  if (!soldier) return refuse("");
  if (soldier->is_lv_max()) return refuse("STAR_ADD_MAX_HELP");
  int32_t exp = 0;
  int32_t cost = 0;
  // A cost of 0 or more means buy failed for a reason not yet shown to the player, so a notice is
  // due here.
  if (!buy(in_inventory_index, exp, cost)) return cost >= 0 ? refuse("") : false;
  soldier->refresh_stat(true);
  soldier_mgr::instance().dispatch_refresh_item(in_inventory_index);
  show_level_up_notice(soldier->lv());
  play_level_up_sound();
  reserve(in_inventory_index, exp, cost);
  return true;
}

// A refused payment leaves cost at -1: the wallet has shown its own popup.
bool util_level_up::buy(int32_t in_inventory_index, int32_t& out_exp, int32_t& out_cost) {
  soldier_info_mgr_my& store = soldier_info_mgr_my::instance();
  const unit_level_mgr& levels = unit_level_mgr::instance();
  const auto data = levels.make_data(unit_enum::SOLDIER, store.get_item(in_inventory_index)->exp());
  // The range test must come before the cast below, which narrows the missing experience to 32
  // bits.
  if (!data || data->remain_exp() < 1 || data->remain_exp() > INT32_MAX) return false;
  out_exp = static_cast<int32_t>(data->remain_exp());
  out_cost = levels.get_cost(unit_enum::SOLDIER, out_exp);
  if (out_cost < 1) return false;
  if (!ns_user::user_info_mgr::instance().sub_goods(GOODS_INDEX, out_cost, "exp_buy", true, false, true)) {
    out_cost = -1;
    return false;
  }
  return store.add_exp(in_inventory_index, out_exp, out_cost, true, 0, 0, false) > 0;
}

// One batch holds one soldier. Purchases of 100 and 150 experience for soldier 7 add up to 250; a
// purchase for soldier 9 then sends that batch, which zeroes the sums, before its own amounts are
// added.
void util_level_up::reserve(int32_t in_inventory_index, int32_t in_exp, int32_t in_cost) {
  if (inventory_index_reserved_ != -1 && inventory_index_reserved_ != in_inventory_index) send_reserved();
  inventory_index_reserved_ = in_inventory_index;
  exp_reserved_ += in_exp;
  cost_reserved_ += in_cost;
  if (ns_timer::timer* timers = ns_timer::timer::instance()) {
    // The callback holds a plain this, so the object must outlive the timer.
    auto complete = [this](const logic::enums::obj_list& in_list) { onSendServer(in_list); };
    timers->start_using_sec(ns_timer::timer_enum::EXP_BUY_SOLDIER_DELAY, BATCH_SEC, true, complete, nullptr, true);
  }
}

void util_level_up::onSendServer(const logic::enums::obj_list&) { send_reserved(); }

void util_level_up::send_reserved() {
  // -1 marks that no batch is open, so a late timer call sends nothing.
  if (inventory_index_reserved_ != -1)
    soldier_connect_mgr::instance().exp_add(inventory_index_reserved_, exp_reserved_, cost_reserved_, 0, 0);
  reset();
}

void util_level_up::reset() {
  inventory_index_reserved_ = -1;
  exp_reserved_ = 0;
  cost_reserved_ = 0;
}

}  // namespace ns_unit::soldier
