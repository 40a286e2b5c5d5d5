#include "services/mission_daily_info_mgr.h"

#include "services/mission_counter.h"
#include "services/mission_daily_connect_mgr.h"
#include "services/mission_daily_mgr.h"
#include "services/mission_enum.h"
#include "services/mission_feedback.h"

namespace ns_mission::daily {
namespace {

mission_daily_mgr& facade() { return mission_daily_mgr::instance(); }

}  // namespace

mission_daily_info_mgr& mission_daily_info_mgr::instance() {
  static mission_daily_info_mgr mgr;
  return mgr;
}

int mission_daily_info_mgr::add_value(int32_t in_index, int32_t in_value) {
  if (in_value <= 0 || in_index == mission_daily_enum::NONE) return 0;
  const auto data = facade().get_data(in_index);
  if (!data) return 0;
  mission_daily_info_ptr info = items_.get_item(in_index);
  if (!info) {
    info = std::make_shared<mission_daily_info>();
    info->index_ = in_index;
    items_.add(in_index, info);
  }
  if (info->is_receive_reward_ || info->progress_value_ >= data->complete_value()) return 0;
  info->progress_value_ = saturated_add(info->progress_value_, in_value);
  mission_daily_connect_mgr::instance().mission_daily_update(in_index, in_value);
  check_complete(*info);
  facade().dispatch_refresh(in_index);
  return 1;
}

void mission_daily_info_mgr::check_complete(const mission_daily_info& in_info) const {
  const auto data = facade().get_data(in_info.index_);
  if (!data || in_info.progress_value_ <= 0 || in_info.progress_value_ < data->complete_value()) return;
  show_complete_notice(data->name(), "MISSION_DAILY");
  play_level_up();
}

bool mission_daily_info_mgr::is_take_enable(const mission_daily_info* in_info) const {
  if (!in_info || in_info->is_receive_reward_) return false;
  const auto data = facade().get_data(in_info->index_);
  return data && in_info->progress_value_ >= data->complete_value();
}

int mission_daily_info_mgr::take_reward(int32_t in_index) {
  const auto info = get_item(in_index);
  if (!info || !is_take_enable(info.get())) return 0;
  if (!mission_daily_connect_mgr::instance().mission_daily_take(in_index)) return 0;
  info->is_receive_reward_ = true;
  facade().dispatch_refresh(in_index);
  return 1;
}

mission_daily_info_ptr mission_daily_info_mgr::get_item(int32_t in_index) const {
  return in_index < 0 ? nullptr : items_.get_item(in_index);
}

int mission_daily_info_mgr::load_from_server(int32_t in_index, int32_t in_progress_value, bool in_is_complete) {
  if (in_index < 0 || items_.get_item(in_index)) return 0;
  items_.add(in_index, std::make_shared<mission_daily_info>(mission_daily_info{in_index, in_progress_value,
                                                                               in_is_complete}));
  return 1;
}

int32_t mission_daily_info_mgr::take_enable_count() const {
  int32_t count = 0;
  for (int32_t index : items_.index_list())
    if (is_take_enable(items_.get_item(index).get())) ++count;
  return count;
}

}  // namespace ns_mission::daily
