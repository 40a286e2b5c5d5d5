#pragma once
// ns_unit::unit_model_abstract: the unit's animation model as the unit sees
// it. It plays the unit's animations by name, reports the two animation
// events that carry game logic ("attack", "skill") and the ends of the
// animations the unit waits for, tints, fades, mirrors and speeds the
// skeleton and gives the bone positions where bullets leave and hits land.
// The base answers every query with a neutral value.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/vec.h"
#include "frame/custom_callback.h"
#include "frame/multicast_event.h"

namespace ns_unit {

class unit;

class unit_model_abstract : public ns_custom::callback::CustomCallback {
 public:
  using pos_list = std::vector<engine::vec2>;
  using delegate_attack = void(const pos_list& in_bullet_pos_list);
  using delegate_skill = void(int32_t in_value);
  using delegate_ani_end = void();
  using delegate_named_ani_end = void(const std::string& in_ani_name);

  explicit unit_model_abstract(unit* in_unit) : unit_(in_unit) {}

  multicast_event<delegate_attack> event_attack;
  multicast_event<delegate_ani_end> event_attack_ani_end;
  multicast_event<delegate_skill> event_skill;
  multicast_event<delegate_ani_end> event_skill_ani_end;
  multicast_event<delegate_ani_end> event_dead_ani_end;
  multicast_event<delegate_ani_end> event_hurt_ani_end;
  multicast_event<delegate_ani_end> event_appear_ani_end;
  multicast_event<delegate_named_ani_end> event_ani_end;

  virtual bool set_color(float in_r, float in_g, float in_b, float in_a) = 0;
  virtual bool set_alpha(float in_alpha) = 0;
  virtual bool set_flip(bool in_is_flip) = 0;
  virtual bool resume() = 0;
  virtual bool stop() = 0;
  virtual bool ani_start(const std::string& in_name, bool in_is_loop, bool in_use_blending) = 0;
  virtual bool ani_idle(bool in_use_blending) = 0;
  virtual bool ani_dead() = 0;
  virtual bool ani_walk() = 0;
  virtual bool ani_run() = 0;
  virtual bool ani_attack() = 0;
  virtual bool ani_skill() = 0;
  virtual bool ani_hurt() = 0;
  virtual bool ani_appear() = 0;
  virtual bool set_speed(float in_speed) = 0;
  // Null when there is nothing to give.
  virtual const pos_list* get_bullet_pos_list() = 0;
  virtual const pos_list* get_skill_bullet_pos_list() = 0;
  virtual engine::vec2 get_hit_pos() const = 0;
  virtual engine::vec2 get_skill_hit_pos() const = 0;
  virtual bool has_ani(const std::string&) const { return false; }
  virtual std::string current_ani_name() const { return {}; }
  virtual bool is_normal_ani_ing() const { return false; }
  virtual bool is_hurt_ani_ing() const { return false; }
  virtual bool is_skill_ani_ing() const { return false; }
  virtual bool is_attack_ani_ing() const { return false; }
  virtual void set_sorting_order(int) {}

  // Each raises its event; false when nobody listens (and for an empty name).
  bool dispatch_attack(const pos_list& in_pos_list) const { return event_attack.dispatch(in_pos_list); }
  bool dispatch_skill(int32_t in_value) const { return event_skill.dispatch(in_value); }
  bool dispatch_attack_ani_end() const { return event_attack_ani_end.dispatch(); }
  bool dispatch_skill_ani_end() const { return event_skill_ani_end.dispatch(); }
  bool dispatch_dead_ani_end() const { return event_dead_ani_end.dispatch(); }
  bool dispatch_hurt_ani_end() const { return event_hurt_ani_end.dispatch(); }
  bool dispatch_appear_ani_end() const { return event_appear_ani_end.dispatch(); }
  bool dispatch_ani_end(const std::string& in_name) const {
    return !in_name.empty() && event_ani_end.dispatch(in_name);
  }

 protected:
  unit* const unit_;
};

}  // namespace ns_unit
