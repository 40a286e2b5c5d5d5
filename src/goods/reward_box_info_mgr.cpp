/*
 * Keeps the held boxes by slot together with the inventory size, and answers how much room and how
 * much waiting time is left. Boxes taken in play get the lowest free slot and are reported through
 * the connect manager, while server rows keep the slot they come with and are not reported.
 * Refresh events go out through reward_box_mgr, whose timer in turn drives the countdown here.
 */
#include "goods/reward_box_info_mgr.h"

#include <algorithm>
#include <string>

#include "engine/diagnostics.h"
#include "goods/reward_box_connect_mgr.h"
#include "goods/reward_box_mgr.h"

namespace ns_reward_box {

reward_box_info_mgr& reward_box_info_mgr::instance() {
  static reward_box_info_mgr mgr;
  return mgr;
}

int32_t reward_box_info_mgr::empty_slot() const {
  // The store lists slots in insertion order, so a copy is sorted first. With 0, 1 and 3 held, the
  // candidate climbs to 2, the 3 lies beyond it, and 2 is returned; without a gap the result is
  // one past the highest slot.
  std::vector<int32_t> held = items_.index_list();
  std::sort(held.begin(), held.end());
  int32_t slot = 0;
  for (int32_t used : held) {
    if (used > slot) break;
    if (used == slot) ++slot;
  }
  return slot;
}

int reward_box_info_mgr::add_item(int32_t in_grade, int32_t in_count, bool in_need_save, bool in_need_refresh,
                                  bool in_is_force) {
  if (in_count < 1 || in_grade == reward_box_enum::NONE) return 0;
  if (in_count > reward_box_enum::MAX_INVENTORY_COUNT) {
    engine::report(TAG, "a take of " + std::to_string(in_count) + " boxes refused: above the inventory maximum");
    return 0;
  }
  // All or nothing: if one box of the batch does not fit, none is added. With the force flag the
  // store may outgrow its size: 11 held of 12 plus 2 gives 13, and remain_count() becomes -1.
  if (!in_is_force && is_inventory_max(in_count)) return 0;
  for (int32_t i = 0; i < in_count; ++i) {
    // Looked up anew for each box, because the box just added has taken the previous gap.
    const int32_t slot = empty_slot();
    auto box = std::make_shared<reward_box_info>(slot, in_grade);
    items_.add(slot, box);
    last_add_inventory_index_ = slot;
    reward_box_connect_mgr::instance().reward_box_add(box.get(), in_is_force);
  }
  if (in_need_save) save();
  if (in_need_refresh) reward_box_mgr::instance().dispatch_refresh();
  return 1;
}

int reward_box_info_mgr::load_from_server(int32_t in_slot, int32_t in_grade, int32_t in_remain_sec,
                                          bool in_is_received) {
  if (in_slot < 0 || in_grade == reward_box_enum::NONE || in_is_received) return 0;
  auto box = std::make_shared<reward_box_info>(in_slot, in_grade);
  box->set_cooltime(in_remain_sec);
  return items_.add(in_slot, std::move(box));
}

int reward_box_info_mgr::remove_item(int32_t in_slot, bool in_need_save, bool in_need_refresh) {
  if (in_slot < 0 || !items_.has_item(in_slot)) return 0;
  items_.remove(in_slot);
  if (in_need_save) save();
  if (in_need_refresh) reward_box_mgr::instance().dispatch_refresh();
  return 1;
}

int reward_box_info_mgr::remove_item(const std::vector<int32_t>* in_slots, bool in_need_refresh) {
  if (!in_slots || in_slots->empty()) return 0;
  // Slots that hold nothing are skipped. Saving and refreshing wait until the whole list is done,
  // so listeners hear of one change, and the result is 1 even if no slot matched.
  for (int32_t slot : *in_slots) remove_item(slot, false, false);
  save();
  if (in_need_refresh) reward_box_mgr::instance().dispatch_refresh();
  return 1;
}

int reward_box_info_mgr::reduce_cooltime(int32_t in_sec) {
  if (in_sec <= 0 || count() == 0) return 0;
  for (int32_t slot : items_.index_list()) items_.get_item(slot)->reduce_cooltime(in_sec);
  return 1;
}

int reward_box_info_mgr::inventory_count_set(int32_t in_count, bool in_need_save) {
  inventory_count_ =
      std::clamp(in_count, reward_box_enum::DEFAULT_INVENTORY_COUNT, reward_box_enum::MAX_INVENTORY_COUNT);
  if (in_need_save) save();
  reward_box_mgr::instance().dispatch_inventory_refresh();
  return 1;
}

bool reward_box_info_mgr::is_inventory_max(int32_t in_count) const {
  if (in_count < 0) return false;
  if (in_count == 0) return count() >= inventory_count_;
  // With size 12 and 10 held, 2 more fit (12 < 12 is false) but 3 do not (12 < 13).
  return inventory_count_ < count() + in_count;
}

reward_box_info_mgr::info_ptr reward_box_info_mgr::get_item(int32_t in_slot) const {
  return in_slot < 0 ? nullptr : items_.get_item(in_slot);
}

void reward_box_info_mgr::init() {
  inventory_count_ = reward_box_enum::DEFAULT_INVENTORY_COUNT;
  // No event is raised, so screens showing boxes are not told that the store is now empty.
  items_.reset();
}

void reward_box_info_mgr::reset() {
  init();
  save();
}

int32_t reward_box_info_mgr::remain_sec_min() const {
  if (count() == 0) return -1;
  // 0 doubles as "none found yet", which works because waits of 0 or less are passed over. Waits
  // of 0, 40 and 15 give 15.
  int32_t least = 0;
  for (int32_t slot : items_.index_list()) {
    const info_ptr& box = items_.get_item(slot);
    const int32_t sec = box->remain_cooltime_sec();
    if (box->use_cooltime() && sec > 0 && (least == 0 || sec < least)) least = sec;
  }
  return least;
}

}  // namespace ns_reward_box
