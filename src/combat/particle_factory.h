#pragma once
// ns_particle::particle_factory: loads "particle/{file}" without a loading
// check, makes sure the instance carries a particle_item, places and sizes
// it and hands it to the particle list.
#include <cstdint>
#include <string>

#include "combat/particle_item.h"
#include "frame/factory_abstract.h"

namespace ns_unit {
class unit;
}

namespace ns_particle {

class particle_factory : public ns_factory::factory_abstract<particle_item> {
 public:
  static constexpr const char* TAG = "particle.particle_factory";
  static constexpr const char* PATH_FORMAT = "particle/";
  static constexpr float POS_Z = -7.0f;
  static constexpr float POS_Z_UNIT = 0.0f;
  static constexpr int VALUE_COUNT = 6;
  using factory_abstract::factory_abstract;

  bool make(int32_t in_type, float in_x, float in_y, float in_scale, ns_unit::unit* in_unit, bool in_use_parent);
  // False when the scale (the kind's size on a unit, else the given one) is 0 or less; the particle has moved.
  static bool set_info(particle_item* in_item, float in_x, float in_y, float in_scale, ns_unit::unit* in_unit,
                       bool in_use_parent);
  static float calc_scale(int32_t in_type, const ns_unit::unit* in_unit);
  static particle_enum::pos_type get_pos_type(int32_t in_type);
  // Whether the particle handed on last was placed (a failed one goes back hidden).
  bool last_placed() const { return last_placed_; }

 protected:
  int onLoadComplete(const std::string& in_path, const ns_factory::object_template& in_item,
                     const logic::enums::obj_list& in_obj_list) override;

 private:
  bool last_placed_ = false;
};

}  // namespace ns_particle
