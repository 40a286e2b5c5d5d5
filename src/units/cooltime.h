#pragma once
// A list of typed count-up timers that its owner (a unit, a battle side, a
// battle card) advances once a frame. Ends are raised after all advances of
// a pass, in the order the timers were added; handlers may add and remove
// timers of the same list meanwhile.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "frame/battle_enums.h"
#include "frame/disposable_interface.h"
#include "frame/logic_enums.h"
#include "frame/multicast_event.h"
#include "units/cooltime_info.h"

namespace ns_unit {

class cooltime : public disposable_interface {
 public:
  using end_event = multicast_event<void(cooltime_enum::type, int32_t, const logic::enums::obj_list&)>;
  using tick_event = multicast_event<void(cooltime_enum::type, float, int32_t)>;

  cooltime() = default;
  ~cooltime() override = default;

  // Raised for each timer that reached its duration, after it left the list.
  end_event event_cooltime_end;
  // Raised when a ticking timer crosses a whole second: type, remaining seconds, id.
  tick_event event_cooltime_1sec_passed;

  bool init();
  // The timer id, or -1 for a duration that is not a positive finite
  // number, type NONE (or any value outside the enumeration) or a disposed list.
  int32_t add_item(cooltime_enum::type in_type, float in_duration, bool in_is_buff_type, bool in_is_unique,
                   bool in_use_dispatch_1sec_passed, bool in_is_reset_force,
                   logic::enums::obj_list in_additional_info_list = nullptr);
  // The first running timer of the type; null when none. Valid until the
  // next timer is added or removed.
  cooltime_info* get_item(cooltime_enum::type in_type);
  const cooltime_info* get_item(cooltime_enum::type in_type) const;
  // The timer at that list position; null outside the list.
  const cooltime_info* get_item_at(int32_t in_position) const;
  bool is_exist(cooltime_enum::type in_type) const { return get_use_count(in_type) > 0; }
  // Remaining seconds of the first timer of the type; 0 when none runs.
  float remain_time(cooltime_enum::type in_type) const;
  // 0 for a type outside the enumeration.
  int32_t get_use_count(cooltime_enum::type in_type) const {
    return is_known(in_type) ? use_counts_[static_cast<size_t>(in_type)] : 0;
  }
  // False for a disposed list or a type outside the enumeration.
  bool add_use_count(cooltime_enum::type in_type);
  bool sub_use_count(cooltime_enum::type in_type);
  bool reset_use_count(cooltime_enum::type in_type);

  // Advances every timer (buff timers only when asked), raises ticks, then ends.
  bool update(float in_time_elapsed, bool in_is_only_buff_type);

  // Removes every timer of the type without end events; their ids.
  std::vector<int32_t> remove_item(cooltime_enum::type in_type);
  // Removes these timers without end events; each lowers its type's count by one.
  bool remove_items(const std::vector<const cooltime_info*>& in_items);
  bool remove_item(const cooltime_info* in_item);

  bool reset();
  bool reset_items();
  void dispose() override;

  int32_t count() const { return static_cast<int32_t>(items_.size()); }

 private:
  static bool is_known(cooltime_enum::type in_type) { return in_type >= 0 && in_type < cooltime_enum::END; }
  // Raises the tick when the timer crossed a whole second this pass.
  bool check_passed_1sec(const cooltime_info& in_item);
  // The rest of a pass from the timer at `in_first`, advanced already, which
  // ticks or ends: handlers run, ends after every advance.
  void finish_pass(size_t in_first, size_t in_visit_count, float in_time_elapsed, bool in_is_only_buff_type);
  void set_complete(const std::vector<int32_t>& in_finished);
  cooltime_info* find_id(int32_t in_id);
  // Whether the pointer is to a timer of this list.
  bool holds(const cooltime_info* in_item) const;
  bool erase_id(int32_t in_id);
  void lower_count(cooltime_enum::type in_type);

  // Every unit's frame reads these two first: kept on one cache line. The
  // timers are held by value, in the order they were added, so a frame reads
  // one array rather than an allocation per timer; handlers that add or
  // remove timers meanwhile are followed by id.
  bool is_disposed_ = false;
  std::vector<cooltime_info> items_;
  // Running timers per type, read on every state check of a unit.
  std::array<int32_t, cooltime_enum::END> use_counts_{};
  int32_t id_ = 0;
};

}  // namespace ns_unit
