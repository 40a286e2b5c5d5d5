#pragma once
// ns_unit::unit_model_sprite: a unit drawn by one sprite. It can only mirror
// the sprite; every other operation does nothing and no event is raised.
#include "engine/ref.h"
#include "engine/renderer.h"
#include "units/unit_model_abstract.h"

namespace ns_unit {

class unit_model_sprite : public unit_model_abstract {
 public:
  explicit unit_model_sprite(unit* in_unit) : unit_model_abstract(in_unit) { init(); }

  // Takes the sprite renderer of the unit's objects.
  void init() override;
  bool set_flip(bool in_is_flip) override;
  bool is_flipped() const { return is_flip_; }

  bool set_color(float, float, float, float) override { return false; }
  bool set_alpha(float) override { return false; }
  bool resume() override { return false; }
  bool stop() override { return false; }
  bool ani_start(const std::string&, bool, bool) override { return false; }
  bool ani_idle(bool) override { return false; }
  bool ani_dead() override { return false; }
  bool ani_walk() override { return false; }
  bool ani_run() override { return false; }
  bool ani_attack() override { return false; }
  bool ani_skill() override { return false; }
  bool ani_hurt() override { return false; }
  bool ani_appear() override { return false; }
  bool set_speed(float) override { return false; }
  const pos_list* get_bullet_pos_list() override { return nullptr; }
  const pos_list* get_skill_bullet_pos_list() override { return nullptr; }
  engine::vec2 get_hit_pos() const override { return {}; }
  engine::vec2 get_skill_hit_pos() const override { return {}; }

 private:
  engine::ref<engine::sprite_renderer> renderer_;
  bool is_flip_ = false;
};

}  // namespace ns_unit
