/*
 * Keeps one weather object under its owner, replacing it when a template arrives and destroying it
 * on disposal.
 */
#include "combat/particle_world.h"

#include "combat/particle_mgr.h"
#include "engine/game_object.h"
#include "engine/templates.h"

namespace ns_particle {

bool particle_world::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(particle_mgr::instance().event_reset, this, &particle_world::onReset);
  return true;
}

void particle_world::onReset(int32_t in_unit_id) {
  // A reset for a single unit has an id of 0 or more and leaves the weather alone.
  if (in_unit_id >= 0 || current_type_ == type::NONE) return;
  current_type_ = type::NONE;
  dispose_current_obj();
}

std::string particle_world::get_path(type in_type) {
  switch (in_type) {
    case type::RAIN: return "particle/world/rain";
    case type::SNOW: return "particle/world/snow";
    default: return {};
  }
}

void particle_world::onLoadComplete(const std::string&, const ns_factory::object_template* in_template,
                                    const logic::enums::obj_list&) {
  if (in_template == nullptr) return;
  // The old object goes first, so two are never held at once.
  dispose_current_obj();
  current_obj_ = engine::instantiate(in_template->path, owner());
}

void particle_world::dispose_current_obj() {
  // The reference may already be empty, and then there is nothing to destroy.
  if (engine::game_object* current = current_obj_.get()) engine::destroy(current);
  current_obj_ = nullptr;
}

void particle_world::dispose() {
  ComponentCustomCallback::dispose();
  dispose_current_obj();
}

}  // namespace ns_particle
