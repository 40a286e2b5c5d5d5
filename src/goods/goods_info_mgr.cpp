/*
 * Connects the goods_info_mgr template to the timer, the goods requests and the save service, so
 * its header needs none of their includes.
 */
#include "goods/goods_info_mgr.h"

#include "frame/save_data_mgr.h"
#include "frame/timer.h"
#include "goods/goods_connect_mgr.h"

namespace ns_goods::goods_store_detail {

bool schedule_refresh(std::function<void(const obj_list&)> in_callback, std::any in_index) {
  ns_timer::timer* timer = ns_timer::timer::instance();
  if (!timer) return false;
  // The index travels as the list's first element, where index_of reads it back.
  auto list = std::make_shared<std::vector<std::any>>();
  list->push_back(std::move(in_index));
  return timer->start(ns_timer::timer_enum::ITEM_REFRESH, 1, std::move(in_callback), std::move(list), false) == 1;
}

// The request's result is dropped, so add_item returns true whether or not the report was queued.
void report_add(int32_t in_type, int32_t in_index, int64_t in_value, const std::string& in_reason) {
  goods_connect_mgr::instance().goods_add(in_type, in_index, in_value, in_reason);
}

void report_sub(int32_t in_type, int32_t in_index, int64_t in_value, const std::string& in_reason) {
  goods_connect_mgr::instance().goods_sub(in_type, in_index, in_value, in_reason);
}

void save(ns_save_data::save_data_enum::type in_type) { ns_save_data::save_data_mgr::instance().save(in_type); }

}  // namespace ns_goods::goods_store_detail
