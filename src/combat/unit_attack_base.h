#pragma once
// What every normal-attack kind shares: its owner, the targets of the current
// attack (each with the rectangle it had when chosen) and whether the hit of
// the current attack has been released.
#include <vector>

#include "units/unit_attack_abstract.h"
#include "units/unit_target_data.h"

namespace ns_unit {

class unit_attack_base : public unit_attack_abstract {
 public:
  explicit unit_attack_base(unit& io_owner) : unit_(&io_owner) {}

  // Not the owner, present and hurt-enabled; false otherwise.
  virtual bool target_add(unit* in_unit);
  // Every present unit in order; true whenever the list is not empty.
  virtual bool target_add(const std::vector<unit*>& in_units);
  // The skill's hits leave as this kind's projectiles; false when nothing fits.
  virtual bool attack_using_skill(int32_t in_skill_index, const std::vector<unit*>& in_targets,
                                  const std::vector<engine::vec2>& in_bullet_pos_list) = 0;

  bool attack_target_reset() override {
    attack_target_list_.clear();
    return true;
  }
  bool is_attack() const override { return is_attack_; }
  void reset() override { attack_target_list_.clear(); }
  virtual void dispose() {
    unit_ = nullptr;
    attack_target_list_.clear();
  }

  unit* owner() const { return unit_; }
  const std::vector<unit_target_data>& attack_target_list() const { return attack_target_list_; }

 protected:
  unit* unit_;
  std::vector<unit_target_data> attack_target_list_;
  bool is_attack_ = false;
};

}  // namespace ns_unit
