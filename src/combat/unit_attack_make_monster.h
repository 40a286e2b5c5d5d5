#pragma once
// A summoning attack: each attack makes monsters of one kind on the
// attacker's side, behind it, up to the number allowed alive at once.
#include <cstdint>

#include "combat/unit_attack_make.h"

namespace ns_unit {

class unit_list_abstract;

class unit_attack_make_monster : public unit_attack_make {
 public:
  unit_attack_make_monster(unit& io_owner, int32_t in_max_count, int32_t in_max_count_one_time,
                           int32_t in_monster_index)
      : unit_attack_make(io_owner, in_max_count, in_max_count_one_time), monster_index_(in_monster_index) {}

  // Refused for a dead owner or when enough summons live; the target is not used.
  bool attack_ready(unit* in_target, bool in_is_multi_enable) override;
  bool attack_target_add(unit*, bool) override { return false; }
  bool attack_start(bool in_need_remove_target, int in_skill_index,
                    const std::vector<engine::vec2>& in_bullet_pos_list) override;
  bool attack_using_skill(int32_t, const std::vector<unit*>&, const std::vector<engine::vec2>&) override {
    return false;
  }

  virtual int32_t monster_index() const { return monster_index_; }
  virtual float new_pos_x() const;
  // Living summons of this owner's attacks of this kind on its side's monster list.
  virtual int32_t current_count() const;
  bool has_enough_count() const { return current_count() >= max_count_; }
  float live_duration() const { return live_duration_; }

 protected:
  bool make_obj();
  // Counts the owner's attack summons; any index when `in_index` is -1.
  int32_t count_summons(int32_t in_index) const;
  float new_pos_x_forward() const;

  int32_t monster_index_ = -1;
  float live_duration_ = -1.0f;
};

}  // namespace ns_unit
