#pragma once
// Revival kinds: the skill brings back a dead hero or soldier of the user's
// side, where it died. The kind holds the place and id of the unit to revive
// from the check that found it until the animation ends or the kind resets;
// the side revives it on the hub's `revival_one` event. The one-and-dead
// kind lets its user die after the animation.
#include "combat/unit_skill_plain.h"
#include "engine/vec.h"

namespace ns_unit {

class unit_skill_revival : public unit_skill_plain {
 public:
  unit_skill_revival(unit* in_unit, int32_t in_skill_index) : unit_skill_plain(in_unit, in_skill_index) {}
  bool is_revival_kind() const override { return true; }
  void reset() override;
  void do_after_skill_ani() override { unit_skill_revival::reset(); }

  engine::vec2 revival_pos() const { return revival_pos_; }
  int32_t revival_unit_id() const { return revival_unit_id_; }

 protected:
  // Only heroes and soldiers other than Momo, and of those the ones the user's target type names.
  bool is_proper_target(int32_t in_unit_type, int32_t in_unit_index, int32_t in_squad_id) const;
  void keep(const unit_revival_data& in_data) const;

  mutable engine::vec2 revival_pos_{};
  mutable int32_t revival_unit_id_ = -1;
};

class unit_skill_revival_one : public unit_skill_revival {
 public:
  explicit unit_skill_revival_one(unit* in_unit, int32_t in_skill_index);
  // The living user's side's last dead unit that its target type allows; its place and id are kept.
  bool is_enable_use() const override;
  bool check_enable_after_unit_dead(const unit_revival_data* in_dead_data) override;
  // Raises `revival_one` for the kept unit; what the hub answers.
  int use_skill(const std::vector<unit*>* in_targets, bool in_need_notice,
                std::shared_ptr<ns_skill::skill_effect_data> in_skill_effect_data, int32_t in_target_type) override;
};

class unit_skill_revival_one_and_dead : public unit_skill_revival_one {
 public:
  explicit unit_skill_revival_one_and_dead(unit* in_unit);
  void do_after_skill_ani() override;
};

}  // namespace ns_unit
