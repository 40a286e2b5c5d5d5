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

unit* unit_pool::pop(unit_enum::unit_type in_unit_type, int32_t in_unit_index, const std::string& in_template_path) {
  ns_pool::pool_item* found = pop_if([&](const ns_pool::pool_item& in_item) {
    const auto* u = dynamic_cast<const unit*>(&in_item);
    if (u == nullptr || u->unit_type() != in_unit_type || u->index() != in_unit_index) return false;
    // A ghost's model and body come from the template of the unit it shows.
    return in_template_path.empty() || u->template_path().empty() || u->template_path() == in_template_path;
  });
  return dynamic_cast<unit*>(found);
}

}  // namespace ns_unit
