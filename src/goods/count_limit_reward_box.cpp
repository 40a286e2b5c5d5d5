/*
 * Keeps a counter in step with the reward box store and offers more slots through a popup. Box and
 * inventory events lead to a refresh that reads both numbers anew from the store. A click leads to
 * a price, a confirm popup and then the purchase step. The size is not changed here, so the
 * counter shows a new one at the next refresh.
 */
#include "goods/count_limit_reward_box.h"

#include <any>
#include <cstdint>
#include <string>

#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/reward_box_connect_mgr.h"
#include "goods/reward_box_info_mgr.h"
#include "goods/reward_box_mgr.h"
#include "goods/slot_add_offer.h"
#include "ui/count_limit.h"
#include "ui/popup_mgr.h"

namespace ns_reward_box {
namespace {

constexpr int COST_BASE = 100;
constexpr int COST_STEP = 200;

reward_box_info_mgr& store() { return reward_box_info_mgr::instance(); }

}  // namespace

void count_limit_reward_box::awake() {
  util_mgr::instance().check_null(TAG, count_limit_.get(), "count_limit");
  add_event();
  refresh();
}

bool count_limit_reward_box::add_event() {
  // When the base returns false, no listener is added here.
  if (!ComponentCustomCallback::add_event()) return false;
  if (count_limit* counter = count_limit_.get()) listen(counter->event_click, this, &count_limit_reward_box::onClick);
  listen(reward_box_mgr::instance().event_refresh, this, &count_limit_reward_box::onRefresh);
  listen(reward_box_mgr::instance().event_inventory_refresh, this, &count_limit_reward_box::onRefresh);
  return true;
}

void count_limit_reward_box::onRefresh() { refresh(); }
void count_limit_reward_box::onClick() { show_add_confirm_popup(); }

bool count_limit_reward_box::refresh() {
  count_limit* counter = count_limit_.get();
  if (!counter) return false;
  return counter->set_info(store().count(), store().inventory_count(), reward_box_enum::MAX_INVENTORY_COUNT);
}

// The price rises by 200 for every 6 slots already added, in whole steps: size 12 gives 100, size
// 18 gives 300, and size 114 gives 17 x 200 + 100 = 3500.
int count_limit_reward_box::get_add_cost(int in_inventory_count) {
  if (in_inventory_count > reward_box_enum::MAX_INVENTORY_COUNT - 1) return -1;
  return (in_inventory_count - reward_box_enum::DEFAULT_INVENTORY_COUNT) / reward_box_enum::ADD_INVENTORY_COUNT *
             COST_STEP +
         COST_BASE;
}

bool count_limit_reward_box::show_add_confirm_popup() {
  count_limit* counter = count_limit_.get();
  if (!counter || counter->is_inventory_max()) return false;
  const int size = store().inventory_count();
  const int cost = get_add_cost(size);
  // Catches the -1 of a full inventory and also the negative price of a size well below the
  // default: size 6 gives -1 x 200 + 100 = -100.
  if (cost <= 0) return false;
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &count_limit_reward_box::onInventoryAdd);
  return ns_goods::show_slot_add_confirm(reward_box_enum::ADD_INVENTORY_COUNT, size, cost, ok);
}

// The request is handed over as a callback, so buy_slots decides whether it is sent.
void count_limit_reward_box::onInventoryAdd(const logic::enums::obj_list& in_list) {
  ns_goods::buy_slots(in_list, reward_box_enum::COST_TYPE_INVENTORY_ADD,
                      [] { reward_box_connect_mgr::instance().inventory_add(); });
}

}  // namespace ns_reward_box
