/*
 * Counts timers up by the elapsed time and raises their ticks and ends. update advances them in a
 * plain loop until one ticks or completes, then finish_pass does the rest, gathers the finished
 * ids and hands them to set_complete. Use counts are kept beside the timers and can be changed
 * without one, and is_exist answers from the counts alone. After dispose, adding and updating fail
 * until init is called.
 */
#include "units/cooltime.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ns_unit {

// Also revives a disposed list. Event handlers are left as they are.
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
      // The count can have been lowered to 0 while the timer ran on; the type is in use again, so
      // is_exist must say so.
      if (count == 0) count = 1;
      // The longer time wins: with 2 seconds left, a request for 3 restarts the timer, while one
      // for 1 leaves it and its info alone unless the reset is forced.
      if (in_is_reset_force || in_duration > running->remain_time()) {
        running->reset(in_duration, std::move(in_additional_info_list));
      }
      return running->id();
    }
  }
  // The permanent buffs' ids are never a timer's: ending such a timer would undo the permanent buff.
  while (id_ == ns_buff::buff_enum::ID_TYPE_INFINITY || id_ == ns_buff::buff_enum::ID_TYPE_INFINITY_REVISE) ++id_;
  items_.emplace_back(in_type, in_duration, in_is_buff_type, id_, in_use_dispatch_1sec_passed,
                      std::move(in_additional_info_list));
  ++use_counts_[static_cast<size_t>(in_type)];
  return id_++;
}

const cooltime_info* cooltime::get_item(cooltime_enum::type in_type) const {
  const auto it = std::find_if(items_.begin(), items_.end(), [in_type](const cooltime_info& i) { return i.type() == in_type; });
  return it == items_.end() ? nullptr : &*it;
}

cooltime_info* cooltime::get_item(cooltime_enum::type in_type) {
  // as_const selects the const overload, without which this would call itself. The cast is valid
  // because this list is not const.
  return const_cast<cooltime_info*>(std::as_const(*this).get_item(in_type));
}

const cooltime_info* cooltime::get_item_at(int32_t in_position) const {
  if (in_position < 0 || in_position >= count()) return nullptr;
  return &items_[static_cast<size_t>(in_position)];
}

cooltime_info* cooltime::find_id(int32_t in_id) {
  const auto it = std::find_if(items_.begin(), items_.end(), [in_id](const cooltime_info& i) { return i.id() == in_id; });
  return it == items_.end() ? nullptr : &*it;
}

// Compares addresses without reading through in_item, so null or another list's timer gives false.
bool cooltime::holds(const cooltime_info* in_item) const {
  return std::any_of(items_.begin(), items_.end(), [in_item](const cooltime_info& i) { return &i == in_item; });
}

bool cooltime::erase_id(int32_t in_id) {
  const auto it = std::find_if(items_.begin(), items_.end(), [in_id](const cooltime_info& i) { return i.id() == in_id; });
  if (it == items_.end()) return false;
  items_.erase(it);
  return true;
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
  // Going from 0.98 to 1.02 ticks. A long step from 0.9 to 3.1 also raises one tick, not three.
  if (std::floor(in_item.prev_time()) == std::floor(in_item.current_time())) return false;
  return event_cooltime_1sec_passed.dispatch(in_item.type(), in_item.remain_time(), in_item.id());
}

bool cooltime::update(float in_time_elapsed, bool in_is_only_buff_type) {
  if (is_disposed_ || items_.empty()) return false;
  // Fixed before any handler runs: timers added beyond this position wait for the next pass.
  const size_t visit_count = items_.size();
  // Nearly every pass only advances: no handler runs until a timer ticks or ends.
  for (size_t i = 0; i < visit_count; ++i) {
    cooltime_info& item = items_[i];
    if (in_is_only_buff_type && !item.is_buff_type()) continue;
    item.set_current_time(item.current_time() + in_time_elapsed);
    // A ticking timer ends this loop on every pass, as whether it crossed a second is decided only
    // in check_passed_1sec.
    if (item.use_dispatch_1sec_passed() || item.is_complete()) {
      finish_pass(i, visit_count, in_time_elapsed, in_is_only_buff_type);
      break;
    }
  }
  return true;
}

void cooltime::finish_pass(size_t in_first, size_t in_visit_count, float in_time_elapsed, bool in_is_only_buff_type) {
  // Timer ids: a tick handler may add or remove timers, which moves the others.
  std::vector<int32_t> finished;
  // The size is read again each time because a tick handler may have shortened the list.
  for (size_t i = in_first; i < in_visit_count && i < items_.size(); ++i) {
    cooltime_info& item = items_[i];
    // update has already advanced the first one; doing it again would count the elapsed time
    // twice.
    if (i != in_first) {
      if (in_is_only_buff_type && !item.is_buff_type()) continue;
      item.set_current_time(item.current_time() + in_time_elapsed);
    }
    if (item.use_dispatch_1sec_passed()) {
      // Copied now, since the handler may move or remove the timer and leave the reference
      // dangling.
      const int32_t id = item.id();
      check_passed_1sec(item);
      // One the handler removed is not ended.
      const cooltime_info* after = find_id(id);
      if (after != nullptr && after->is_complete()) finished.push_back(id);
    } else if (item.is_complete()) {
      finished.push_back(item.id());
    }
  }
  if (!finished.empty()) set_complete(finished);
}

void cooltime::set_complete(const std::vector<int32_t>& in_finished) {
  for (const int32_t id : in_finished) {
    // An earlier end handler may have restarted or removed it.
    const cooltime_info* item = find_id(id);
    if (item == nullptr || !item->is_complete()) continue;
    const cooltime_enum::type type = item->type();
    // Type and info are copied because the erase below invalidates item. The timer leaves before
    // its event, so a handler that adds the same unique type starts a new timer instead of finding
    // the finished one.
    const logic::enums::obj_list info = item->additional_info_list();
    erase_id(id);
    lower_count(type);
    if (id >= 0 && type != cooltime_enum::NONE) event_cooltime_end.dispatch(type, id, info);
  }
}

std::vector<int32_t> cooltime::remove_item(cooltime_enum::type in_type) {
  std::vector<int32_t> ids;
  if (!is_known(in_type) || is_disposed_ || items_.empty()) return ids;
  std::erase_if(items_, [&](const cooltime_info& i) {
    if (i.type() != in_type) return false;
    ids.push_back(i.id());
    return true;
  });
  // Zeroes the whole count, including uses added without a timer. A list with no timers returned
  // earlier with its counts unchanged.
  use_counts_[static_cast<size_t>(in_type)] = 0;
  return ids;
}

// With two timers of a type running, removing one takes the count from 2 to 1. A pointer passed
// twice lowers it once, as the second erase finds nothing.
bool cooltime::remove_items(const std::vector<const cooltime_info*>& in_items) {
  if (in_items.empty()) return false;
  // The ids of those in this list, all read before the first removal moves
  // the others. One count per removed timer: zeroing the type would deny its
  // other running timers.
  std::vector<std::pair<int32_t, cooltime_enum::type>> removed;
  for (const cooltime_info* item : in_items)
    if (holds(item)) removed.emplace_back(item->id(), item->type());
  for (const auto& [id, type] : removed)
    if (erase_id(id)) lower_count(type);
  return true;
}

bool cooltime::remove_item(const cooltime_info* in_item) {
  if (in_item == nullptr) return false;
  if (holds(in_item)) erase_id(in_item->id());
  return true;
}

bool cooltime::reset() {
  if (is_disposed_) return false;
  items_.clear();
  use_counts_.fill(0);
  id_ = 0;
  return true;
}

// Drops the timers alone: the counts and the next id stay, unlike in reset.
bool cooltime::reset_items() {
  if (is_disposed_) return false;
  items_.clear();
  return true;
}

void cooltime::dispose() {
  id_ = 0;
  // Fresh events drop every handler, so owners must subscribe again after a later init.
  event_cooltime_end = end_event{};
  event_cooltime_1sec_passed = tick_event{};
  items_.clear();
  use_counts_.fill(0);
  is_disposed_ = true;
}

}  // namespace ns_unit
