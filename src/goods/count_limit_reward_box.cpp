#include "goods/count_limit_reward_box.h"

#include <any>
#include <cstdint>
#include <string>

#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/goods_mgr.h"
#include "goods/reward_box_connect_mgr.h"
#include "goods/reward_box_info_mgr.h"
#include "goods/reward_box_mgr.h"
#include "goods/text_fill.h"
#include "goods/user_info_mgr.h"
#include "ui/count_limit.h"
#include "ui/popup_mgr.h"

namespace ns_reward_box {
namespace {

constexpr int COST_BASE = 100;
constexpr int COST_STEP = 200;

reward_box_info_mgr& store() { return reward_box_info_mgr::instance(); }
const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

}  // namespace

void count_limit_reward_box::awake() {
  util_mgr::instance().check_null(TAG, count_limit_.get(), "count_limit");
  add_event();
  refresh();
}

bool count_limit_reward_box::add_event() {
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
  if (cost <= 0) return false;
  const util_mgr& util = util_mgr::instance();
  std::string text = text_of("SLOT_ADD_CONFIRM");
  ns_goods::fill_text(text, "{0}", std::to_string(reward_box_enum::ADD_INVENTORY_COUNT));
  ns_goods::fill_text(text, "{1}", util.str_num(size));
  ns_goods::fill_text(text, "{2}", util.str_num(size + reward_box_enum::ADD_INVENTORY_COUNT));
  ns_goods::fill_text(text, "{3}", util.str_color(util.str_num(cost), ns_goods::goods_mgr::SHORTAGE_COLOR));
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &count_limit_reward_box::onInventoryAdd);
  auto params = std::make_shared<std::vector<std::any>>(std::vector<std::any>{cost});
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(text_of("INVENTORY"), text, ok, params, {},
                                                                   nullptr, text_of("CONFIRM"), true);
}

void count_limit_reward_box::onInventoryAdd(const logic::enums::obj_list& in_list) {
  if (!in_list || in_list->empty()) return;
  const int* cost = std::any_cast<int>(&in_list->front());
  if (!cost) return;
  if (ns_user::user_info_mgr::instance().has_goods(reward_box_enum::COST_TYPE_INVENTORY_ADD, *cost)) {
    reward_box_connect_mgr::instance().inventory_add();
    return;
  }
  ns_goods::goods_mgr::instance().show_shortage_popup(ns_reward::reward_enum::GOODS,
                                                      reward_box_enum::COST_TYPE_INVENTORY_ADD, *cost);
}

}  // namespace ns_reward_box
