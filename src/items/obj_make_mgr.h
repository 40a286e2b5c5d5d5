#pragma once
// ns_obj_make::obj_make_mgr: the one entry point of object making. It reads
// recipes, raises the four object-making events, runs the countdown of the
// jobs' periods, decides whether a job may still be made and opens the
// object-making popups; util_take and util_str carry the take and the texts.
#include <cstdint>
#include <memory>
#include <string>

#include "frame/logic_enums.h"
#include "frame/multicast_event.h"
#include "items/obj_make_data.h"
#include "items/obj_make_util_str.h"
#include "items/obj_make_util_take.h"

namespace ns_reward {
class reward_data;
}

namespace ns_obj_make {

class obj_make_info;

class obj_make_mgr {
 public:
  static obj_make_mgr& instance();

  multicast_event<void(int32_t)> event_equip_click;       // inventory index
  multicast_event<void(int32_t)> event_refresh;           // recipe index, -1 for all
  multicast_event<void(int32_t)> event_reward_take_succ;  // recipe index
  multicast_event<void(int32_t)> event_cooltime_refresh;  // -1
  // 0 when nobody listens (or for an index the event does not take).
  int dispatch_equip_click(int32_t in_inventory_index);
  int dispatch_refresh(int32_t in_index) { return event_refresh.dispatch(in_index) ? 1 : 0; }
  int dispatch_reward_take_succ(int32_t in_index);
  int dispatch_cooltime_refresh(int32_t in_index) { return event_cooltime_refresh.dispatch(in_index) ? 1 : 0; }

  std::shared_ptr<obj_make_data> get_data(int32_t in_index) const;

  bool check_condition(const obj_make_condition_data* in_condition, const obj_make_info* in_job,
                       int32_t in_make_count, bool in_use_error_notice) const;
  int take(int32_t in_index, int32_t in_make_count) const;
  std::string str_condition(const obj_make_condition_data* in_condition, int32_t in_make_count) const;
  std::string str_progress(const obj_make_condition_data* in_condition, const obj_make_info* in_job,
                           int32_t in_make_count) const;

  // True (may not be made) without a job, or with its count or period
  // ended, each with its notice; the count is tested first.
  bool check_end(const obj_make_info* in_job) const;
  void show_error_count_end(const obj_make_info* in_job) const;
  void show_error_period_end(const obj_make_info* in_job) const;

  int show_manage(int32_t in_index) const;
  // The making screen for a held recipe, else the recipe overview.
  int show_overview(int32_t in_index) const;
  int show_result(const ns_reward::reward_data* in_reward) const;

  // Marks the job seen, tells the server and the screens. 0 when not new.
  int set_new_false(obj_make_info* io_job);

  // Runs the unscaled seconds timer for the shortest running period, or
  // stops it when no job runs. 1 when started.
  int check_start_timer();
  void stop_timer();

 private:
  obj_make_mgr();
  void onTimerUpdate(const logic::enums::obj_list& in_list);
  void onTimerComplete(const logic::enums::obj_list& in_list);

  std::unique_ptr<util_str> util_str_;
  std::unique_ptr<util_take> util_take_;
};

}  // namespace ns_obj_make
