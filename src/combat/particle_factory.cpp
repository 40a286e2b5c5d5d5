/*
 * Makes a particle in two steps: make packs the request into a value list and asks for the
 * template, and onLoadComplete unpacks the list, builds the instance, places it and reports it.
 * Placement and sizing are static, so the particle list can put a pooled item in place through the
 * same code without a load.
 */
#include "combat/particle_factory.h"

#include <algorithm>
#include <any>
#include <memory>
#include <vector>

#include "combat/particle_mgr.h"
#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "frame/util_mgr.h"
#include "units/unit.h"

namespace ns_particle {

namespace {

// A unit without data or bottom rectangle counts as width 0, which calc_scale then raises to its
// lower limit.
float btm_width(const ns_unit::unit& in_unit) {
  const auto* data = in_unit.data();
  return data && data->btm_rect() ? data->btm_rect()->width() : 0.0f;
}

float btm_x(const ns_unit::unit& in_unit) {
  const auto* data = in_unit.data();
  return data && data->btm_rect() ? data->btm_rect()->center_x() : 0.0f;
}

}  // namespace

bool particle_factory::make(int32_t in_type, float in_x, float in_y, float in_scale, ns_unit::unit* in_unit,
                            bool in_use_parent) {
  const std::string filename = particle_mgr::get_filename(in_type);
  if (filename.empty()) return false;
  // The order is fixed by onLoadComplete, which reads these values back by index 0 to 5. A value
  // added here needs a new index there and a higher VALUE_COUNT.
  auto values = std::make_shared<std::vector<std::any>>(std::vector<std::any>{
      in_type, in_x, in_y, in_scale, engine::ref<ns_unit::unit>(in_unit), in_use_parent});
  return make_internal(PATH_FORMAT + filename, values, false, false) == 1;
}

int particle_factory::onLoadComplete(const std::string& in_path, const ns_factory::object_template& in_item,
                                     const logic::enums::obj_list& in_obj_list) {
  factory_abstract::onLoadComplete(in_path, in_item, in_obj_list);
  if (!in_obj_list || in_obj_list->size() < VALUE_COUNT) return 0;
  engine::game_object* made = engine::instantiate(in_item.path);
  if (made == nullptr) return 0;
  // Without a particle system the item would neither play nor start its alive check, so it would
  // never report its end. The instance is destroyed instead.
  if (made->get_component<engine::particle_system>() == nullptr) {
    engine::report(TAG, "no particle system on " + in_path);
    engine::destroy(made);
    return 0;
  }
  const util_mgr& u = util_mgr::instance();
  auto* item = made->get_or_add_component<particle_item>();
  item->set_particle_type(u.convert_to_type<int32_t>(in_obj_list, 0, -1));
  // The object is meant for the pool, so when it dies out it must hide and report, not destroy
  // itself.
  item->only_deactivate = true;
  const auto who = u.convert_to_type<engine::ref<ns_unit::unit>>(in_obj_list, 4, {});
  // Stored before the event goes out, because the list's handler reads last_placed() during
  // dispatch. A particle that could not be placed is reported too, so that the list can pool it.
  last_placed_ = set_info(item, u.convert_to_type<float>(in_obj_list, 1, 0.0f),
                          u.convert_to_type<float>(in_obj_list, 2, 0.0f),
                          u.convert_to_type<float>(in_obj_list, 3, 0.0f), who.get(),
                          u.convert_to_type<bool>(in_obj_list, 5, false));
  return dispatch_complete(item);
}

bool particle_factory::set_info(particle_item* in_item, float in_x, float in_y, float in_scale,
                                ns_unit::unit* in_unit, bool in_use_parent) {
  if (in_item == nullptr) return false;
  engine::game_object* object = in_item->owner();
  const bool is_soul = in_item->particle_type() == particle_enum::EXPLOSION_SOUL1;
  if (in_unit != nullptr) {
    // On a unit the kind's own size replaces the scale that was passed in.
    in_scale = calc_scale(in_item->particle_type(), in_unit);
    const float lift = is_soul ? in_unit->height_half() : 0.0f;
    if (in_use_parent) {
      object->set_parent(in_unit->owner(), false);
      object->set_local_position({btm_x(*in_unit), lift, POS_Z_UNIT});
      if (in_scale <= 0.0f) return false;
      in_item->set_scale(in_scale);
      in_item->set_unit_id(in_unit->id());
      return true;
    }
    const engine::vec3 p = in_unit->owner()->position();
    in_x = p.x;
    in_y = p.y + lift;
  }
  // A reused particle may still hang under the unit of its last play, so it is detached before it
  // gets a world position.
  if (object->parent() != nullptr) object->set_parent(nullptr, true);
  object->set_position({in_x, in_y, POS_Z});
  if (in_scale <= 0.0f) return false;
  in_item->set_scale(in_scale);
  // Placed at a unit's position or not, it does not follow one, so a hide or reset by unit id
  // passes it over.
  in_item->set_unit_id(-1);
  return true;
}

float particle_factory::calc_scale(int32_t in_type, const ns_unit::unit* in_unit) {
  if (in_unit == nullptr || !particle_mgr::is_valid_type(in_type)) return 0.0f;
  switch (in_type) {
    case particle_enum::BUFF_CIRCLE:
    case particle_enum::BUFF_CIRCLE_ENEMY:
    case particle_enum::DEBUFF_CIRCLE:
    // Twice the bottom width within limits: 0.6 gives 1.2, 1.0 is cut from 2.0 to 1.5, and 0
    // becomes 0.1, the smallest scale particle_item accepts.
    case particle_enum::APPEAR_CIRCLE: return std::clamp(2.0f * btm_width(*in_unit), 0.1f, 1.5f);
    case particle_enum::EXPLOSION_SOUL1:
    case particle_enum::EXPLOSION_TAIL_FIRE:
    case particle_enum::EXPLOSION_TAIL_PINK: return std::clamp(in_unit->width(), 0.5f, 1.2f);
    default: return 1.0f;
  }
}

// Agrees with set_info, which lifts this one type by half the unit's height.
particle_enum::pos_type particle_factory::get_pos_type(int32_t in_type) {
  return in_type == particle_enum::EXPLOSION_SOUL1 ? particle_enum::pos_type::CENTER : particle_enum::pos_type::BTM;
}

}  // namespace ns_particle
