#pragma once
// ns_particle::particle_item and particle_sub_item: the component every
// particle object carries, and the one on each part of it that follows the
// placement scale (by its own local scale, or by the start size of its
// particles). An item plays its system with children each time its object
// becomes active and checks every 0.5 s of game time whether the systems
// that play started died out; then it deactivates and raises event_complete
// (or destroys its object).
#include <cstdint>
#include <vector>

#include "combat/effect_enum.h"
#include "engine/component.h"
#include "engine/particle_system.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "frame/multicast_event.h"
#include "frame/pool_abstract.h"

namespace ns_particle {

class particle_sub_item : public engine::component {
 public:
  void set_scale_type(particle_enum::scale_type in_type) { scale_type_ = in_type; }
  void init();
  void set_origin_scale();
  void set_origin_minmax_curve();
  void set_scale(float in_scale);
  void set_scale_transform(float in_scale);
  void set_scale_start_size(float in_scale);

 protected:
  void awake() override { init(); }

 private:
  engine::ref<engine::particle_system> particle_system_;
  particle_enum::scale_type scale_type_ = particle_enum::scale_type::NONE;
  float origin_scale_ = 1.0f;
  float origin_start_size_min_ = 1.0f;
  float origin_start_size_max_ = 1.0f;
};

class particle_item : public engine::component, public ns_pool::pool_item {
 public:
  static constexpr float ALIVE_CHECK_SECONDS = 0.5f;
  static constexpr float SCALE_MIN = 0.1f;
  using delegate_complete = void(particle_item* in_item);

  multicast_event<delegate_complete> event_complete;
  bool only_deactivate = false;  // died out: deactivate and report (true) or destroy (false)

  // Set on the template: the parts that follow the scale.
  void add_sub_item(particle_sub_item* in_sub) { sub_list_.emplace_back(in_sub); }

  bool is_same_index(int in_index) const override { return in_index == particle_type_; }
  engine::game_object* get_game_obj() const override { return owner(); }
  engine::object* life_object() override { return this; }
  virtual void dispose() { event_complete.clear(); }

  void init();
  // Below 0.1 nothing changes.
  void set_scale(float in_scale);
  bool dispatch_complete() { return event_complete.dispatch(this); }

  int32_t particle_type() const { return particle_type_; }
  void set_particle_type(int32_t in_type) { particle_type_ = in_type; }
  int32_t unit_id() const { return unit_id_; }
  void set_unit_id(int32_t in_id) { unit_id_ = in_id; }
  bool is_event_complete_exist() const { return !event_complete.empty(); }
  engine::particle_system* system() const { return particle_system_.get(); }

 protected:
  void on_enable() override;
  void on_destroy() override { dispose(); }

 private:
  // Plays every system of the object and its parts, and keeps them for the checks.
  void play_systems();
  bool any_system_alive() const;
  engine::routine check_alive();

  bool did_init_ = false;
  engine::ref<engine::particle_system> particle_system_;
  // The systems the current play started: each check asks these instead of
  // walking the tree again (a cast per component of every part).
  std::vector<engine::ref<engine::particle_system>> playing_;
  int32_t particle_type_ = -1;
  int32_t unit_id_ = -1;
  std::vector<engine::ref<particle_sub_item>> sub_list_;
};

}  // namespace ns_particle
