/*
 * Sells a hero its missing experience for gold, first locally and then towards the server.
 * level_up_using_gold lets buy take the gold and raise the record at once, refreshes stats and
 * listeners, and passes the amounts to reserve. They wait there in one open batch until the timer
 * ends or another hero's purchase forces send_reserved. The reserved hero and both sums belong
 * together, and NONE means no batch is open.
 */
#include "heroes/hero_level_up.h"

#include "frame/timer.h"
#include "goods/user_info_mgr.h"
#include "heroes/hero_connect_mgr.h"
#include "heroes/hero_growth_popups.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "heroes/unit_level_mgr.h"
#include "heroes/unit_level_notice.h"
#include "ui/notice_mgr.h"

namespace ns_unit::hero {

bool util_level_up::level_up_using_gold(hero_enum::index in_index) {
  const auto info = hero_info_mgr_my::instance().get_item(in_index);
  if (info && info->is_lv_max()) {
    growth_popups::show_fail_notice("LEVEL_UP_MAX_HELP");
    return false;
  }
  int32_t exp = 0;
  int32_t cost = 0;
  if (!info || !buy(in_index, exp, cost)) {
    // A hero that is not held leaves cost at 0 and so gets this notice.
    if (cost >= 0) ns_notice::notice_mgr::instance().show_error_notice("");
    return false;
  }
  info->refresh_stat(true);
  hero_mgr::instance().dispatch_refresh(in_index);
  show_level_up_notice(info->lv());
  play_level_up_sound();
  reserve(in_index, exp, cost);
  return true;
}

// A refused payment leaves cost at -1: the wallet has shown its own popup.
bool util_level_up::buy(hero_enum::index in_index, int32_t& out_exp, int32_t& out_cost) {
  hero_info_mgr_my& store = hero_info_mgr_my::instance();
  const unit_level_mgr& levels = unit_level_mgr::instance();
  const auto data = levels.make_data(unit_enum::HERO, store.get_exp(in_index));
  // The upper bound keeps the cast below from losing bits.
  if (!data || data->remain_exp() < 1 || data->remain_exp() > INT32_MAX) return false;
  out_exp = static_cast<int32_t>(data->remain_exp());
  out_cost = levels.get_cost(unit_enum::HERO, out_exp);
  if (out_cost < 1) return false;
  if (!ns_user::user_info_mgr::instance().sub_goods(GOODS_INDEX, out_cost, "exp_buy", true, false, true)) {
    out_cost = -1;
    return false;
  }
  // The final false keeps add_exp from sending: the batch reports this purchase, and sending here
  // too would count it twice.
  return store.add_exp(in_index, out_exp, true, 0, 0, 0, false) > 0;
}

void util_level_up::reserve(hero_enum::index in_index, int32_t in_exp, int32_t in_cost) {
  // Must come before the hero is overwritten, or the old sums would go out under the new hero.
  if (hero_index_reserved_ != hero_enum::NONE && hero_index_reserved_ != in_index) send_reserved();
  hero_index_reserved_ = in_index;
  // Purchases of 100 exp for 50 gold and 120 for 60 add up to 220 and 110.
  exp_reserved_ += in_exp;
  cost_reserved_ += in_cost;
  if (ns_timer::timer* timers = ns_timer::timer::instance()) {
    auto complete = [this](const logic::enums::obj_list& in_list) { onSendServer(in_list); };
    timers->start_using_sec(ns_timer::timer_enum::EXP_BUY_HERO_DELAY, BATCH_SEC, true, complete, nullptr, true);
  }
}

void util_level_up::onSendServer(const logic::enums::obj_list&) { send_reserved(); }

void util_level_up::send_reserved() {
  if (hero_index_reserved_ != hero_enum::NONE)
    hero_connect_mgr::instance().exp_add(hero_index_reserved_, exp_reserved_, cost_reserved_, 0, 0);
  // Clearing the batch means a later timer end finds NONE and sends nothing.
  reset();
}

void util_level_up::reset() {
  hero_index_reserved_ = hero_enum::NONE;
  exp_reserved_ = 0;
  cost_reserved_ = 0;
}

}  // namespace ns_unit::hero
