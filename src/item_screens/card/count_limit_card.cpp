/*
 * Keeps the card inventory counter current and turns a tap on it into an offer of more slots.
 * Waking checks the counter reference, subscribes to the tap and to two card events, then draws
 * once; later events just redraw from the card store. A tap prices the next step from the present
 * slot count and hands the confirmation a callback, which is where the purchase begins.
 */
#include "item_screens/card/count_limit_card.h"

#include "frame/util_mgr.h"
#include "goods/goods_mgr.h"
#include "goods/slot_add_offer.h"
#include "ui/pic_enums.h"
#include "items/card_connect_mgr.h"
#include "items/card_enum.h"
#include "items/card_info_mgr.h"
#include "items/card_mgr.h"

namespace ns_card_ui {
namespace {

constexpr int COST_STEP = 200;
using E = ns_card::card_enum;

}  // namespace

void count_limit_card::awake() {
  util_mgr::instance().check_null(TAG, count_limit_.get(), "count_limit");
  add_event();
  refresh();
}

bool count_limit_card::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  if (count_limit* c = count_limit_.get()) listen(c->event_click, this, &count_limit_card::onClick);
  listen(ns_card::card_mgr::instance().event_refresh, this, &count_limit_card::onRefresh);
  listen(ns_card::card_mgr::instance().event_inventory_refresh, this, &count_limit_card::onRefresh);
  return true;
}

bool count_limit_card::refresh() {
  const ns_card::card_info_mgr& store = ns_card::card_info_mgr_my::instance();
  return set_info(store.count(), store.inventory_count(), E::MAX_INVENTORY_COUNT);
}

bool count_limit_card::set_info(int in_count, int in_inventory_count, int in_max_count) {
  count_limit* c = count_limit_.get();
  return c && c->set_info(in_count, in_inventory_count, in_max_count);
}

int count_limit_card::get_add_cost(int in_inventory_count) {
  if (in_inventory_count > E::MAX_INVENTORY_COUNT - 1) return -1;
  // The price climbs by one step for each block already added. With 140 slots, (140 - 100) / 20 +
  // 1 = 3, so 600; the division truncates, so 150 slots cost the same.
  return COST_STEP * ((in_inventory_count - E::DEFAULT_INVENTORY_COUNT) / E::ADD_INVENTORY_COUNT + 1);
}

bool count_limit_card::show_add_confirm_popup() {
  count_limit* c = count_limit_.get();
  if (!c || c->is_inventory_max()) return false;
  const int size = ns_card::card_info_mgr_my::instance().inventory_count();
  const int cost = get_add_cost(size);
  // The -1 of a full inventory ends here, before a confirmation is shown.
  if (cost <= 0) return false;
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &count_limit_card::onInventoryAdd);
  return ns_goods::show_slot_add_confirm(E::ADD_INVENTORY_COUNT, size, cost, ok);
}

void count_limit_card::onInventoryAdd(const logic::enums::obj_list& in_list) {
  ns_goods::buy_slots(in_list, E::COST_TYPE_INVENTORY_ADD, [] { ns_card::card_connect_mgr::instance().inventory_add(); });
}

}  // namespace ns_card_ui
