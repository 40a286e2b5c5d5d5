#pragma once
// ns_unit::unit_model_spine: the skeletal model of every battle unit. It
// binds once, at construction, to the skeleton on the unit's model object
// (the child that carries it) and collects the bones bullet1..5,
// skill_bullet1..5, "hit" and "skill_hit". Events and completions come from
// the skeleton wrapper in the frame's skeletons phase, so the unit's handlers
// run there; "defense_ready" completing starts a looping "defense" itself.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/skeleton.h"
#include "ui/model_spine.h"
#include "units/unit_model_abstract.h"

namespace ns_unit {

class unit_model_spine : public unit_model_abstract {
 public:
  static constexpr const char* ANI_IDLE = "idle";
  static constexpr const char* ANI_RUN = "run";
  static constexpr const char* ANI_ATTACK = "attack";
  static constexpr const char* ANI_SKILL = "skill";
  static constexpr const char* ANI_HURT = "damage";
  static constexpr const char* ANI_DEAD = "death";
  static constexpr const char* ANI_APPEAR = "appear";
  static constexpr const char* ANI_DEFENSE_READY = "defense_ready";
  static constexpr const char* ANI_DEFENSE = "defense";
  static constexpr const char* ANI_SKILL_LOOP = "skill_loop";
  static constexpr const char* ANI_BOOM_READY = "boom_ready";
  static constexpr const char* ANI_BOOM = "boom";
  static constexpr const char* ANI_DROP = "drop";
  static constexpr const char* EVENT_ATTACK = "attack";
  static constexpr const char* EVENT_SKILL = "skill";
  static constexpr int BULLET_BONE_MAX = 5;

  // Stores the unit, binds (`init`) and subscribes (`add_event`).
  explicit unit_model_spine(unit* in_unit);
  ~unit_model_spine() override;

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

  bool set_color(float in_r, float in_g, float in_b, float in_a) override;
  bool set_alpha(float in_alpha) override;
  bool set_flip(bool in_is_flip) override;
  bool resume() override;
  bool stop() override;
  bool ani_start(const std::string& in_name, bool in_is_loop, bool in_use_blending) override;
  bool ani_idle(bool in_use_blending) override { return ani_start(ANI_IDLE, true, in_use_blending); }
  bool ani_dead() override { return ani_start(ANI_DEAD, false, true); }
  bool ani_walk() override { return ani_start(ANI_IDLE, true, true); }
  bool ani_run() override { return ani_start(ANI_RUN, true, true); }
  bool ani_attack() override { return ani_start(ANI_ATTACK, false, true); }
  bool ani_skill() override { return ani_start(ANI_SKILL, false, true); }
  bool ani_hurt() override { return ani_start(ANI_HURT, false, true); }
  bool ani_appear() override { return ani_start(ANI_APPEAR, false, false); }
  bool set_speed(float in_speed) override;
  const pos_list* get_bullet_pos_list() override { return read_positions(bullet_bone_list_); }
  const pos_list* get_skill_bullet_pos_list() override { return read_positions(skill_bullet_bone_list_); }
  engine::vec2 get_hit_pos() const override;
  engine::vec2 get_skill_hit_pos() const override;
  bool has_ani(const std::string& in_name) const override;
  std::string current_ani_name() const override;
  bool is_normal_ani_ing() const override { return current_ani_name() == ANI_IDLE; }
  bool is_hurt_ani_ing() const override { return current_ani_name() == ANI_HURT; }
  bool is_skill_ani_ing() const override { return current_ani_name() == ANI_SKILL; }
  bool is_attack_ani_ing() const override { return current_ani_name() == ANI_ATTACK; }
  void set_sorting_order(int in_order) override;

  model::model_spine* model() const { return model_.get(); }
  size_t bullet_bone_count() const { return bullet_bone_list_.size(); }
  size_t skill_bullet_bone_count() const { return skill_bullet_bone_list_.size(); }

  void onEvent(const std::string& in_name, int32_t in_value);
  void onComplete(const std::string& in_name);

 private:
  using bone_list = std::vector<const engine::skeleton_bone*>;
  bone_list collect_bones(const char* in_prefix) const;
  const pos_list* read_positions(const bone_list& in_bones);

  std::unique_ptr<model::model_spine> model_;
  bone_list bullet_bone_list_;
  bone_list skill_bullet_bone_list_;
  const engine::skeleton_bone* hit_bone_ = nullptr;
  const engine::skeleton_bone* skill_hit_bone_ = nullptr;
  std::optional<pos_list> positions_;  // the last positions read, handed out by pointer
};

}  // namespace ns_unit
