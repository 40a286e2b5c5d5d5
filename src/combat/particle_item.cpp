/*
 * Sizes the parts of a particle and runs the life of one play. Activation starts the systems and a
 * polling routine, which ends by hiding and reporting the object or by destroying it. Scales
 * multiply the sizes remembered at init, not the current ones, so an item that is reused many
 * times does not grow or shrink from play to play.
 */
#include "combat/particle_item.h"

#include "engine/game_object.h"

namespace ns_particle {

void particle_sub_item::init() {
  particle_system_ = get_component<engine::particle_system>();
  set_origin_scale();
  set_origin_minmax_curve();
}

// Only x is remembered, and set_scale_transform writes the result to all three axes, so a part
// with uneven axes becomes uniform.
void particle_sub_item::set_origin_scale() { origin_scale_ = owner()->local_scale().x; }

void particle_sub_item::set_origin_minmax_curve() {
  if (const engine::particle_system* system = particle_system_.get()) {
    origin_start_size_min_ = system->start_size_min();
    origin_start_size_max_ = system->start_size_max();
  }
}

void particle_sub_item::set_scale(float in_scale) {
  if (particle_system_.get() == nullptr) return;
  if (scale_type_ == particle_enum::scale_type::SCALE) set_scale_transform(in_scale);
  if (scale_type_ == particle_enum::scale_type::START_SIZE) set_scale_start_size(in_scale);
}

void particle_sub_item::set_scale_transform(float in_scale) {
  const float s = origin_scale_ * in_scale;
  owner()->set_local_scale({s, s, s});
}

void particle_sub_item::set_scale_start_size(float in_scale) {
  engine::particle_system* system = particle_system_.get();
  if (system == nullptr) return;
  const float upper = origin_start_size_max_ * in_scale;
  // A minimum of 0 or less takes the scaled maximum instead. With scale 0.5, sizes 1 to 2 become
  // 0.5 to 1, while 0 to 2 becomes 1 to 1.
  const float lower = origin_start_size_min_ <= 0.0f ? upper : origin_start_size_min_ * in_scale;
  system->set_start_size(lower, upper);
}

void particle_item::init() {
  if (did_init_) return;
  did_init_ = true;
  particle_system_ = get_component<engine::particle_system>();
}

void particle_item::on_enable() {
  init();
  engine::particle_system* system = particle_system_.get();
  if (system == nullptr) return;
  play_systems();
  start_routine(check_alive());
}

void particle_item::play_systems() {
  playing_.clear();
  for (engine::particle_system* p : owner()->get_components_in_children<engine::particle_system>(true)) {
    p->play(false);
    playing_.emplace_back(p);
  }
}

bool particle_item::any_system_alive() const {
  for (const auto& p : playing_)
    if (const engine::particle_system* system = p.get(); system != nullptr && system->is_alive(false)) return true;
  return false;
}

engine::routine particle_item::check_alive() {
  for (;;) {
    // Waiting comes first, so systems that have just started are not asked at once.
    co_await engine::wait_seconds(ALIVE_CHECK_SECONDS);
    if (particle_system_.get() == nullptr) co_return;
    if (any_system_alive()) continue;
    if (only_deactivate) {
      // Hidden before the report, so listeners receive an object that is already inactive.
      owner()->set_active(false);
      dispatch_complete();
    } else {
      engine::destroy(owner());
    }
    // The routine ends with the play; the next activation starts a new one.
    co_return;
  }
}

void particle_item::set_scale(float in_scale) {
  if (in_scale < SCALE_MIN) return;
  for (const auto& sub : sub_list_)
    if (particle_sub_item* part = sub.get()) part->set_scale(in_scale);
}

}  // namespace ns_particle
