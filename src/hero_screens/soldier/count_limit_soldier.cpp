/*
 * Keeps the soldier place counter current and offers more places. Waking checks the counter,
 * subscribes to its click and to the soldier manager's events, and draws once; later events redraw
 * from the same store. A click goes through the price check to a confirmation, whose answer
 * reaches onInventoryAdd, and that passes the purchase on.
 */
#include "hero_screens/soldier/count_limit_soldier.h"

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "frame/util_mgr.h"
#include "goods/goods_mgr.h"
#include "goods/slot_add_offer.h"
#include "hero_screens/screen_nodes.h"
#include "heroes/soldier_connect_mgr.h"
#include "heroes/soldier_enum.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr.h"
#include "ui/ui_place.h"

namespace ns_soldier_ui {

namespace {

constexpr int COST_STEP = 200;
using E = ns_unit::soldier::soldier_enum;

}  // namespace

void count_limit_soldier::awake() {
  util_mgr::instance().check_null(TAG, count_limit_.get(), "count_limit");
  add_event();
  refresh();
}

bool count_limit_soldier::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  if (count_limit* c = count_limit_.get()) listen(c->event_click, this, &count_limit_soldier::onClick);
  auto& soldiers = ns_unit::soldier::soldier_mgr::instance();
  listen(soldiers.event_inventory_refresh, this, &count_limit_soldier::onRefresh);
  listen(soldiers.event_refresh, this, &count_limit_soldier::onRefresh);
  listen(soldiers.event_buy_complete, this, &count_limit_soldier::onBuyComplete);
  return true;
}

bool count_limit_soldier::refresh() {
  const auto& store = ns_unit::soldier::soldier_info_mgr_my::instance();
  return set_info(store.count(), store.inventory_count(), E::MAX_INVENTORY_COUNT);
}

bool count_limit_soldier::set_info(int in_count, int in_inventory_count, int in_max_count) {
  count_limit* c = count_limit_.get();
  return c && c->set_info(in_count, in_inventory_count, in_max_count);
}

// Integer division counts the extensions beyond the default size, and the added 1 prices the next
// one: 100 places cost 200, 140 give 40 / 20 + 1 = 3 and so 600, 280 give 2000. At the maximum, -1
// means there is nothing to sell.
int count_limit_soldier::get_add_cost(int in_inventory_count) {
  if (in_inventory_count >= E::MAX_INVENTORY_COUNT) return -1;
  return COST_STEP * ((in_inventory_count - E::DEFAULT_INVENTORY_COUNT) / E::ADD_INVENTORY_COUNT + 1);
}

bool count_limit_soldier::show_add_confirm_popup() {
  count_limit* c = count_limit_.get();
  if (!c || c->is_inventory_max()) return false;
  const int size = ns_unit::soldier::soldier_info_mgr_my::instance().inventory_count();
  const int cost = get_add_cost(size);
  // Covers the -1 and also sizes far enough below the default, where the formula falls to zero or
  // less: 80 places give 200 * (-1 + 1) = 0.
  if (cost <= 0) return false;
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &count_limit_soldier::onInventoryAdd);
  return ns_goods::show_slot_add_confirm(E::ADD_INVENTORY_COUNT, size, cost, ok);
}

void count_limit_soldier::onInventoryAdd(const logic::enums::obj_list& in_list) {
  // The shown size is not changed here; the counter redraws through the events bound in add_event.
  ns_goods::buy_slots(in_list, E::COST_TYPE_INVENTORY_ADD,
                      [] { ns_unit::soldier::soldier_connect_mgr::instance().inventory_add(); });
}

void build_count_limit_soldier(engine::game_object& io_obj) {
  io_obj.set_active(false);  // the counter is handed over before it wakes
  auto* counter = io_obj.add_component<count_limit>();
  counter->set_txt(ns_hero_ui::text_of(io_obj, "txt_count"));
  engine::game_object* plus = ns_hero_ui::button_of(io_obj, "btn_plus");
  ns_ui::pin_in_parent(*plus, engine::vec2{1.0f, 0.5f}, {0.0f, 0.0f}, {30.0f, 30.0f});
  if (engine::game_object* label = plus->find_child("txt")) label->get_component<engine::text>()->set_text("+");
  counter->set_btn_plus(plus->get_component<engine::button>());
  io_obj.add_component<count_limit_soldier>()->set_count_limit(counter);
  // Waking subscribes to the counter's click, so without the handover above the plus button would
  // open nothing.
  io_obj.set_active(true);
}

}  // namespace ns_soldier_ui
