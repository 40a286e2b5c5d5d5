#pragma once
// The bullet manager: starts the frame timer of each hit record, resolves
// hits through the hit path, raises the make and reset events the bullet
// list listens to, and looks up the two bullet tables.
#include <cstdint>
#include <memory>

#include "combat/bullet_data.h"
#include "combat/bullet_obj_data.h"
#include "frame/logic_enums.h"
#include "frame/multicast_event.h"

namespace ns_bullet {

class bullet_mgr {
 public:
  static constexpr float SHAKE_AMOUNT = 0.2f;
  using record_ptr = std::shared_ptr<bullet_obj_data>;

  static bullet_mgr& instance();

  // Refused for a missing record or an attack below 1. An instant hit takes
  // the target's rectangle now. The make event comes after the delay on the
  // frame timer (type BULLET), within this call below one frame.
  bool make_bullet(record_ptr in_record, int32_t in_delay_frame);
  // The frame timer's callback: the first object is the record.
  void make_bullet(const logic::enums::obj_list& in_objects);
  // The hit: the living target goes to the hit path; the main target shakes the camera.
  bool attack(const bullet_obj_data* in_record) const;
  bool dispatch_make(record_ptr in_record);
  bool dispatch_reset();
  static bool check_make_skill(const bullet_obj_data*) { return false; }

  std::shared_ptr<bullet_data> get_data(int32_t in_bullet_index) const;
  std::shared_ptr<bullet_unit_data> get_bullet_unit_data(int32_t in_bullet_unit_type) const;
  // 1 for the durian ball and for a boss's bullets, 0.6 for all others.
  static float calc_scale(int32_t in_bullet_index, bool in_is_boss, float in_y);

  multicast_event<void(record_ptr)> event_make;
  multicast_event<void()> event_reset;

 private:
  bullet_mgr() = default;
};

}  // namespace ns_bullet
