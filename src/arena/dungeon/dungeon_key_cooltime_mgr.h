#pragma once
// The countdown to the reset of the dungeons' free keys. Each tick is
// raised; at zero the free keys and counters are asked again.
#include <cstdint>
#include <memory>

#include "frame/cooltime_item.h"
#include "frame/disposable_interface.h"
#include "frame/multicast_event.h"

namespace ns_dungeon {

class dungeon_key_cooltime_mgr : public disposable_interface {
 public:
  static dungeon_key_cooltime_mgr& instance();
  dungeon_key_cooltime_mgr(const dungeon_key_cooltime_mgr&) = delete;
  dungeon_key_cooltime_mgr& operator=(const dungeon_key_cooltime_mgr&) = delete;

  multicast_event<void(int32_t)> event_refresh_reset;

  // The item's remaining seconds; -1 without item.
  int32_t get_remain_sec_reset() const { return item_reset_ ? item_reset_->cooltime_remain_sec() : -1; }
  int32_t remain_sec_reset() const { return get_remain_sec_reset(); }
  // Sets the seconds, which raises the update.
  void set_remain_sec_reset(int32_t in_sec);
  ns_cooltime::cooltime_item* item_reset() const { return item_reset_.get(); }

  // Runs the countdown while seconds remain, else stops it. True.
  bool check_start_timer() { return check_start_timer(item_reset_.get()) || true; }
  static bool check_start_timer(ns_cooltime::cooltime_item* in_item);
  // Stops the countdown (remaining -1). True.
  bool stop_timer() { return stop_timer(item_reset_.get()) || true; }
  static bool stop_timer(ns_cooltime::cooltime_item* in_item);

  void onUpdateReset();
  void onCompleteReset();

  void dispose() override;

 private:
  dungeon_key_cooltime_mgr();

  std::unique_ptr<ns_cooltime::cooltime_item> item_reset_;
  subscription update_sub_;
  subscription complete_sub_;
};

}  // namespace ns_dungeon
