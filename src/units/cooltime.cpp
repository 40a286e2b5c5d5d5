#include "units/cooltime.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ns_unit {

bool cooltime::init() {
  items_.clear();
  use_counts_.fill(0);
  id_ = 0;
  is_disposed_ = false;
  return true;
}

int32_t cooltime::add_item(cooltime_enum::type in_type, float in_duration, bool in_is_buff_type, bool in_is_unique,
                           bool in_use_dispatch_1sec_passed, bool in_is_reset_force,
                           logic::enums::obj_list in_additional_info_list) {
  // A non-finite duration would make a timer that never ends.
  if (!std::isfinite(in_duration) || in_duration <= 0.0f || is_disposed_ || !is_known(in_type)) return -1;
  if (in_is_unique) {
    if (cooltime_info* running = get_item(in_type)) {
      int32_t& count = use_counts_[static_cast<size_t>(in_type)];
      if (count == 0) count = 1;
      if (in_is_reset_force || in_duration > running->remain_time()) {
        running->reset(in_duration, std::move(in_additional_info_list));
      }
      return running->id();
    }
  }
  // The permanent buffs' ids are never a timer's: ending such a timer would undo the permanent buff.
  while (id_ == ns_buff::buff_enum::ID_TYPE_INFINITY || id_ == ns_buff::buff_enum::ID_TYPE_INFINITY_REVISE) ++id_;
  items_.push_back(std::make_shared<cooltime_info>(in_type, in_duration, in_is_buff_type, id_,
                                                   in_use_dispatch_1sec_passed, std::move(in_additional_info_list)));
  ++use_counts_[static_cast<size_t>(in_type)];
  return id_++;
}

cooltime_info* cooltime::get_item(cooltime_enum::type in_type) const {
  const auto it = std::find_if(items_.begin(), items_.end(), [in_type](const item_ptr& i) { return i->type() == in_type; });
  return it == items_.end() ? nullptr : it->get();
}

cooltime_info* cooltime::get_item_at(int32_t in_position) const {
  if (in_position < 0 || in_position >= count()) return nullptr;
  return items_[static_cast<size_t>(in_position)].get();
}

float cooltime::remain_time(cooltime_enum::type in_type) const {
  const cooltime_info* item = get_item(in_type);
  return item ? item->remain_time() : 0.0f;
}

bool cooltime::add_use_count(cooltime_enum::type in_type) {
  if (is_disposed_ || !is_known(in_type)) return false;
  ++use_counts_[static_cast<size_t>(in_type)];
  return true;
}

bool cooltime::sub_use_count(cooltime_enum::type in_type) {
  if (is_disposed_ || get_use_count(in_type) == 0) return false;
  lower_count(in_type);
  return true;
}

bool cooltime::reset_use_count(cooltime_enum::type in_type) {
  if (is_disposed_ || get_use_count(in_type) < 1) return false;
  use_counts_[static_cast<size_t>(in_type)] = 0;
  return true;
}

void cooltime::lower_count(cooltime_enum::type in_type) {
  if (!is_known(in_type)) return;
  int32_t& count = use_counts_[static_cast<size_t>(in_type)];
  if (count > 0) --count;
}

bool cooltime::check_passed_1sec(const cooltime_info& in_item) {
  if (event_cooltime_1sec_passed.empty()) return false;
  if (std::floor(in_item.prev_time()) == std::floor(in_item.current_time())) return false;
  return event_cooltime_1sec_passed.dispatch(in_item.type(), in_item.remain_time(), in_item.id());
}

bool cooltime::update(float in_time_elapsed, bool in_is_only_buff_type) {
  if (is_disposed_ || items_.empty()) return false;
  const size_t visit_count = items_.size();
  // Each timer lives in an allocation of its own, rarely still in cache
  // from the last frame: ask for them all before the first is read.
  for (const item_ptr& each : items_) __builtin_prefetch(each.get());
  std::vector<item_ptr> finished;
  for (size_t i = 0; i < visit_count && i < items_.size(); ++i) {
    cooltime_info& item = *items_[i];
    if (in_is_only_buff_type && !item.is_buff_type()) continue;
    item.set_current_time(item.current_time() + in_time_elapsed);
    if (item.use_dispatch_1sec_passed()) {
      // Held only where a tick handler runs: one that removes the timer leaves it readable here.
      const item_ptr held = items_[i];
      check_passed_1sec(item);
      if (item.is_complete()) finished.push_back(held);
    } else if (item.is_complete()) {
      finished.push_back(items_[i]);
    }
  }
  if (!finished.empty()) set_complete(finished);
  return true;
}

void cooltime::set_complete(const std::vector<item_ptr>& in_finished) {
  for (const item_ptr& item : in_finished) {
    // An earlier end handler may have restarted or removed it.
    if (!item->is_complete() || !erase(item.get())) continue;
    lower_count(item->type());
    if (item->id() >= 0 && item->type() != cooltime_enum::NONE) {
      event_cooltime_end.dispatch(item->type(), item->id(), item->additional_info_list());
    }
  }
}

bool cooltime::erase(const cooltime_info* in_item) {
  const auto it = std::find_if(items_.begin(), items_.end(), [in_item](const item_ptr& i) { return i.get() == in_item; });
  if (it == items_.end()) return false;
  items_.erase(it);
  return true;
}

std::vector<int32_t> cooltime::remove_item(cooltime_enum::type in_type) {
  std::vector<int32_t> ids;
  if (!is_known(in_type) || is_disposed_ || items_.empty()) return ids;
  std::erase_if(items_, [&](const item_ptr& i) {
    if (i->type() != in_type) return false;
    ids.push_back(i->id());
    return true;
  });
  use_counts_[static_cast<size_t>(in_type)] = 0;
  return ids;
}

bool cooltime::remove_items(const std::vector<cooltime_info*>& in_items) {
  if (in_items.empty()) return false;
  // One count per removed timer: zeroing the type would deny its other running timers.
  for (const cooltime_info* item : in_items) {
    if (item == nullptr) continue;
    const cooltime_enum::type type = item->type();
    if (erase(item)) lower_count(type);
  }
  return true;
}

bool cooltime::remove_item(const cooltime_info* in_item) {
  if (in_item == nullptr) return false;
  erase(in_item);
  return true;
}

bool cooltime::reset() {
  if (is_disposed_) return false;
  items_.clear();
  use_counts_.fill(0);
  id_ = 0;
  return true;
}

bool cooltime::reset_items() {
  if (is_disposed_) return false;
  items_.clear();
  return true;
}

void cooltime::dispose() {
  id_ = 0;
  event_cooltime_end = end_event{};
  event_cooltime_1sec_passed = tick_event{};
  items_.clear();
  use_counts_.fill(0);
  is_disposed_ = true;
}

}  // namespace ns_unit
