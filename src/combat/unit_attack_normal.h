#pragma once
// The plain normal attack: one main target, hit once per projectile position
// of the attack animation, or directly without projectiles. The k-th hit
// record of one call waits k frames (and k attack intervals of flight delay).
#include <cstdint>
#include <memory>
#include <vector>

#include "combat/make_bullet_args.h"
#include "combat/unit_attack_base.h"
#include "units/unit_bullet_info.h"

namespace ns_skill {
class skill_effect_data;
}

namespace ns_unit {

class unit_attack_normal : public unit_attack_base {
 public:
  using skill_record = std::shared_ptr<const ns_skill::skill_effect_data>;
  static constexpr int32_t GHOST_OBJ_INDEX = 6;

  unit_attack_normal(unit& io_owner, float in_attack_interval)
      : unit_attack_base(io_owner), attack_interval_(in_attack_interval) {}

  bool attack_ready(unit* in_target, bool in_is_multi_enable) override;
  bool attack_target_add(unit* in_target, bool in_is_multi_enable) override;
  bool attack_start(bool in_need_remove_target, int in_skill_index,
                    const std::vector<engine::vec2>& in_bullet_pos_list) override;
  bool attack_using_skill(int32_t in_skill_index, const std::vector<unit*>& in_targets,
                          const std::vector<engine::vec2>& in_bullet_pos_list) override;

  // The number of positions; a ghost object always hits directly.
  virtual int32_t get_bullet_count(const std::vector<engine::vec2>& in_bullet_pos_list) const;
  bool attack_direct(int32_t in_attack, int32_t in_skill_index, const skill_record& in_skill_record);
  bool attack_using_bullet(const std::vector<unit_bullet_info>& in_bullet_infos, int32_t in_attack,
                           int32_t in_skill_index, const skill_record& in_skill_record,
                           const std::vector<engine::vec2>& in_bullet_pos_list);
  // One projectile per target from one point, moving one bullet info on per target.
  bool attack_using_bullet_each(const std::vector<unit_bullet_info>& in_bullet_infos, int32_t in_attack,
                                int32_t in_skill_index, const skill_record& in_skill_record, float in_x, float in_y);
  // The owner's damage add ratio against that target (its abilities, read now).
  float calc_damage_add_ratio(const unit* in_target) const;
  float attack_interval() const { return attack_interval_; }

 protected:
  // The plain main-target choice: the list holds the target alone.
  bool choose_main_target(unit* in_target);
  bool is_ghost_obj() const;

 private:
  struct hit_common;
  bool has_owner_parts() const;
  hit_common make_common(int32_t in_attack) const;
  make_bullet_args make_args(const hit_common& in_common, unit* in_target, int32_t in_k,
                             float in_damage_add_ratio) const;

  float attack_interval_ = 0.05f;
};

}  // namespace ns_unit
