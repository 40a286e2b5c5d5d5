#include "units/unit_pool.h"

#include "engine/game_object.h"
#include "units/unit.h"

namespace ns_unit {

unit_pool& unit_pool::instance() {
  static unit_pool pool;
  return pool;
}

bool unit_pool::push(unit* in_unit) {
  // A unit is a component: it is its own life object.
  if (in_unit == nullptr || pool_abstract::push(in_unit, in_unit) == 0) return false;
  if (engine::game_object* obj = in_unit->get_game_obj()) obj->set_active(false);
  return true;
}

bool unit_pool::push(const std::vector<unit*>& in_units) {
  if (in_units.empty()) return false;
  for (unit* u : in_units) push(u);
  return true;
}

unit* unit_pool::pop(unit_enum::unit_type in_unit_type, int32_t in_unit_index) {
  ns_pool::pool_item* found = pop_if([in_unit_type, in_unit_index](const ns_pool::pool_item& in_item) {
    const auto* u = dynamic_cast<const unit*>(&in_item);
    return u != nullptr && u->unit_type() == in_unit_type && u->index() == in_unit_index;
  });
  return dynamic_cast<unit*>(found);
}

}  // namespace ns_unit
