#pragma once
// ns_reward_box::reward_box_mgr: the reward box facade. It gives box rows,
// names and pictures, raises the box events, keeps the countdown of the
// waiting boxes running and decides whether a box can be opened; its
// util_open carries out an opening.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/sprite.h"
#include "frame/logic_enums.h"
#include "frame/multicast_event.h"
#include "goods/reward_box_data.h"
#include "goods/reward_box_util_open.h"

namespace ns_reward_box {

class reward_box_info;

class reward_box_mgr {
 public:
  static constexpr const char* TAG = "reward_box.reward_box_mgr";

  static reward_box_mgr& instance();

  // The held boxes changed.
  multicast_event<void()> event_refresh;
  // A countdown step (slot, -1 for every box).
  multicast_event<void(int32_t)> event_cooltime_refresh;
  // The inventory size was set.
  multicast_event<void()> event_inventory_refresh;
  // 0 when nobody listens.
  int dispatch_refresh() { return event_refresh.dispatch() ? 1 : 0; }
  int dispatch_cooltime_refresh(int32_t in_slot) { return event_cooltime_refresh.dispatch(in_slot) ? 1 : 0; }
  int dispatch_inventory_refresh() { return event_inventory_refresh.dispatch() ? 1 : 0; }

  std::shared_ptr<reward_box_data> get_data(int32_t in_grade) const;
  std::string str_name(int32_t in_grade) const;
  // "reward_box-0".."-5" of the common atlas; null for other grades.
  engine::sprite_ptr get_pic(int32_t in_grade) const;

  // The grade's overview popup with [grade]; 0 for grade -1.
  int show_overview(int32_t in_grade) const;
  // The held-box popup with [held box]; 0 for a negative or empty slot, or no box.
  int show_overview_have(int32_t in_slot) const;
  int show_overview_have(const std::shared_ptr<reward_box_info>& in_box) const;

  // n boxes would not fit (n = 0: the inventory is full); false for n < 0.
  // When full and asked, shows the inventory-full confirm as well.
  bool check_inventory_max(int32_t in_count, bool in_show_popup);
  bool show_inventory_max_popup();

  // The slot holds a box that may be opened now: its wait is over, or the
  // keys of its grade's price are held.
  bool is_open_enable(int32_t in_slot) const;
  // Boxes whose wait is over; -1 when nothing is held.
  int32_t receive_enable_reward_count() const;

  int open_using_key(const reward_box_info* in_box) { return util_open_->open_using_key(in_box); }
  int open_after_packet_receive(const reward_box_info* in_box, bool in_is_force) {
    return util_open_->open_after_packet_receive(in_box, in_is_force);
  }
  util_open& get_util_open() { return *util_open_; }

  // Runs the unscaled seconds timer for the smallest wait, or stops it when
  // no box counts down. 1 when started.
  int check_start_timer();
  void stop_timer();

 private:
  reward_box_mgr();
  void onGoInventory(const logic::enums::obj_list& in_list);
  void onTimerUpdate(const logic::enums::obj_list& in_list);
  void onTimerComplete(const logic::enums::obj_list& in_list);

  std::unique_ptr<util_open> util_open_;
};

}  // namespace ns_reward_box
