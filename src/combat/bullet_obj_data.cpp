#include "combat/bullet_obj_data.h"

#include "units/unit.h"

namespace ns_bullet {

// The attacker is kept only weakly.
bullet_obj_data::bullet_obj_data(values in_values) : values_(std::move(in_values)), from_(values_.from) {
  values_.from = nullptr;
}

ns_unit::unit* bullet_obj_data::from() const { return static_cast<ns_unit::unit*>(from_.get()); }

}  // namespace ns_bullet
