#include "services/mission_info_mgr.h"

#include "services/mission_connect_mgr.h"
#include "services/mission_counter.h"
#include "services/mission_enum.h"
#include "services/mission_feedback.h"
#include "services/mission_mgr.h"

namespace ns_mission::mission {
namespace {

mission_mgr& facade() { return mission_mgr::instance(); }

}  // namespace

mission_info_mgr& mission_info_mgr::instance() {
  static mission_info_mgr mgr;
  return mgr;
}

int mission_info_mgr::set_value(int32_t in_index, int32_t in_value) {
  if (in_index == mission_enum::NONE || in_value <= 0) return 0;
  const auto data = facade().get_data(in_index);
  if (!data) return 0;
  switch (data->add_type()) {
    case mission_enum::ADD: return add_value(in_index, in_value);
    case mission_enum::SET: return set_value_internal(in_index, in_value);
    default: return 0;
  }
}

int mission_info_mgr::change(mission_info& io_info, int32_t in_progress, int32_t in_value, bool in_is_add) {
  const bool was_complete = is_complete(&io_info);
  io_info.progress_value_ = in_progress;
  mission_connect_mgr::instance().mission_update(io_info.index_, in_value, in_is_add);
  facade().dispatch_refresh(io_info.index_);
  if (!was_complete && is_complete(&io_info)) {
    if (in_is_add) play_level_up();
    show_complete_notice(&io_info);
  }
  return 1;
}

int mission_info_mgr::add_value(int32_t in_index, int32_t in_value) {
  if (in_value < 1 || in_index == mission_enum::NONE) return 0;
  const auto info = get_item(in_index, true);
  if (!info) return 0;
  return change(*info, saturated_add(info->progress_value_, in_value), in_value, true);
}

int mission_info_mgr::set_value_internal(int32_t in_index, int32_t in_value) {
  if (in_value < 1 || in_index == mission_enum::NONE) return 0;
  const auto info = get_item(in_index, true);
  if (!info || info->progress_value_ >= in_value) return 0;
  return change(*info, in_value, in_value, false);
}

bool mission_info_mgr::is_complete(const mission_info* in_info) const {
  if (!in_info) return false;
  const auto level = facade().get_level_data(in_info->index_, in_info->level_);
  return level && in_info->progress_value_ >= level->complete_value();
}

int mission_info_mgr::take_reward(int32_t in_index) {
  const auto info = get_item(in_index, false);
  if (!info || !is_complete(info.get())) return 0;
  if (!mission_connect_mgr::instance().mission_take(in_index)) return 0;
  ++info->level_;
  facade().dispatch_refresh(facade().get_level_data(in_index, info->level_) ? in_index : -1);
  return 1;
}

mission_info_ptr mission_info_mgr::get_item(int32_t in_index, bool in_is_add) {
  if (in_index < 0) return nullptr;
  if (auto info = items_.get_item(in_index)) return info;
  if (!in_is_add) return nullptr;
  auto info = std::make_shared<mission_info>();
  info->index_ = in_index;
  items_.add(in_index, info);
  return info;
}

int mission_info_mgr::load_from_server(int32_t in_index, int32_t in_level, int32_t in_progress_value) {
  if (in_index < 0 || items_.get_item(in_index)) return 0;
  items_.add(in_index, std::make_shared<mission_info>(mission_info{in_index, in_level, in_progress_value}));
  return 1;
}

int32_t mission_info_mgr::take_enable_count() const {
  int32_t count = 0;
  for (int32_t index : items_.index_list())
    if (is_complete(items_.get_item(index).get())) ++count;
  return count;
}

void mission_info_mgr::reset() { items_.reset(); }

bool mission_info_mgr::show_complete_notice(const mission_info* in_info) const {
  if (!in_info) return false;
  return ns_mission::show_complete_notice(facade().str_desc(in_info->index_, in_info->level_), "MISSION");
}

}  // namespace ns_mission::mission
