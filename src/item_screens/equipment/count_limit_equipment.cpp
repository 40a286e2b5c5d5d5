/*
 * Shows how full the equipment inventory is and offers more slots for star stones. Waking
 * subscribes and draws the first count, and two equipment_mgr events redraw it. A purchase runs
 * from the confirm popup through onInventoryAdd to buy_slots, which is handed the request that
 * adds the slots.
 */
#include "item_screens/equipment/count_limit_equipment.h"

#include "frame/util_mgr.h"
#include "goods/slot_add_offer.h"
#include "items/equipment_connect_mgr.h"
#include "items/equipment_enum.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "ui/pic_enums.h"

namespace ns_equipment {
namespace {

constexpr int COST_BASE = 200;
constexpr int COST_STEP = 200;
constexpr int32_t COST_TYPE = ns_goods::goods_enum::STAR_STONE;

}  // namespace

void count_limit_equipment::awake() {
  util_mgr::instance().check_null(TAG, count_limit_.get(), "count_limit");
  add_event();
  refresh();
}

bool count_limit_equipment::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  // Without a counter only the click is left out; the manager events are still followed.
  if (count_limit* counter = count_limit_.get()) listen(counter->event_click, this, &count_limit_equipment::onClick);
  listen(equipment_mgr::instance().event_refresh, this, &count_limit_equipment::onRefresh);
  listen(equipment_mgr::instance().event_inventory_refresh, this, &count_limit_equipment::onRefresh);
  return true;
}

bool count_limit_equipment::refresh() {
  count_limit* counter = count_limit_.get();
  if (!counter) return false;
  const equipment_info_mgr_my& store = equipment_info_mgr_my::instance();
  return counter->set_info(store.total_size(), store.inventory_count(), equipment_enum::MAX_INVENTORY_COUNT);
}

int count_limit_equipment::get_add_cost(int in_inventory_count) {
  // -1 means that nothing more can be bought; show_add_confirm_popup opens no popup for it.
  if (in_inventory_count > equipment_enum::MAX_INVENTORY_COUNT - 1) return -1;
  // The whole-number division comes before the multiplication, so only full packs raise the price.
  // At the default size a pack costs 200, after one added pack 400, after two 600.
  return (in_inventory_count - equipment_enum::DEFAULT_INVENTORY_COUNT) / equipment_enum::ADD_INVENTORY_COUNT * COST_STEP +
         COST_BASE;
}

bool count_limit_equipment::show_add_confirm_popup() {
  count_limit* counter = count_limit_.get();
  if (!counter || counter->is_inventory_max()) return false;
  const int size = equipment_info_mgr_my::instance().inventory_count();
  const int cost = get_add_cost(size);
  if (cost <= 0) return false;
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &count_limit_equipment::onInventoryAdd);
  return ns_goods::show_slot_add_confirm(equipment_enum::ADD_INVENTORY_COUNT, size, cost, ok);
}

void count_limit_equipment::onInventoryAdd(const logic::enums::obj_list& in_list) {
  // The request captures nothing, so it doesn't depend on this component still being there.
  ns_goods::buy_slots(in_list, COST_TYPE, [] { equipment_connect_mgr::instance().inventory_add(); });
}

}  // namespace ns_equipment
