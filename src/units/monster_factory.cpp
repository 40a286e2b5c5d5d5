/*
 * Turns away make data of other unit types with null before the template factory builds anything.
 */
#include "units/monster_factory.h"

#include "units/monster_make_data.h"

namespace ns_unit::monster {

unit* monster_factory::make(const unit_make_data& in_make_data) {
  if (dynamic_cast<const monster_make_data*>(&in_make_data) == nullptr) return nullptr;
  return unit_template_factory::make(in_make_data);
}

}  // namespace ns_unit::monster
