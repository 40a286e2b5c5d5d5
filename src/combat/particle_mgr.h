#pragma once
// ns_particle::particle_mgr: where any code asks for a particle, at a point
// (after an optional delay of game time on the frame timer) or on a unit (at
// once, optionally attached). It raises events; the particle list of the
// battle scene listens. Kinds outside 0..13 make nothing.
#include <cstdint>
#include <string>

#include "combat/effect_enum.h"
#include "frame/logic_enums.h"
#include "frame/multicast_event.h"

namespace ns_unit {
class unit;
}

namespace ns_particle {

class particle_mgr {
 public:
  static constexpr const char* TAG = "particle.particle_mgr";
  static constexpr float APPEAR_VOLUME = 2.0f;
  using delegate_make = void(int32_t in_type, float in_x, float in_y, float in_scale, ns_unit::unit* in_unit,
                             bool in_use_parent);
  using delegate_hide = void(int32_t in_type, ns_unit::unit* in_unit);
  using delegate_reset = void(int32_t in_unit_id);

  static particle_mgr& instance();

  multicast_event<delegate_make> event_make;
  multicast_event<delegate_hide> event_hide;
  multicast_event<delegate_reset> event_reset;

  bool show_particle(int32_t in_type, float in_x, float in_y, float in_delay_sec, float in_scale);
  bool show_particle(int32_t in_type, ns_unit::unit* in_unit, bool in_use_parent);
  bool dispatch_make(int32_t in_type, float in_x, float in_y, float in_scale, ns_unit::unit* in_unit,
                     bool in_use_parent);
  bool show_particle_buff(ns_unit::unit* in_unit, int32_t in_buff_index, bool in_use_parent);
  bool hide_particle_buff(ns_unit::unit* in_unit, int32_t in_buff_index);
  // The circle of a buff: BUFF_CIRCLE (my side) or BUFF_CIRCLE_ENEMY for a
  // good buff, DEBUFF_CIRCLE for a bad one, -1 otherwise.
  static int32_t get_type(int32_t in_buff_index, int32_t in_team, bool in_is_boss);
  bool dispatch_hide(int32_t in_type, ns_unit::unit* in_unit);
  bool dispatch_reset(int32_t in_unit_id);
  bool show_particle_appear(ns_unit::unit* in_unit) { return show_particle(particle_enum::APPEAR_CIRCLE, in_unit, true); }
  bool show_particle_appear(float in_x, float in_y) {
    return show_particle(particle_enum::APPEAR_CIRCLE, in_x, in_y, 0.0f, 1.0f);
  }
  static std::string get_filename(int32_t in_type);
  static bool is_valid_type(int32_t in_type) { return in_type >= 0 && in_type < particle_enum::END; }

  void onShow(const logic::enums::obj_list& in_values);

 private:
  particle_mgr() = default;
};

}  // namespace ns_particle
