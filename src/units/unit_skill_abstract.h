#pragma once
// The skill kind a unit uses its skill with, as the unit, its states and
// skill use (`util_skill`) reach it. The kinds themselves belong to the units'
// use of their skills; the skill-kind maker (through the unit links) builds
// one per unit.
#include <cstdint>
#include <memory>
#include <vector>

namespace ns_skill {
class skill_effect_data;
}

namespace ns_unit {

class unit;
class unit_revival_data;

class unit_skill_abstract {
 public:
  virtual ~unit_skill_abstract() = default;

  virtual bool refresh_target() = 0;
  virtual bool is_enable_use() const = 0;
  virtual void reset() = 0;
  virtual void do_after_skill_ani() = 0;
  // The revival kind checks its skill every 10 s.
  virtual bool is_revival_kind() const { return false; }
  // A revival kind asked by its side after a unit of the side died: true when it
  // may revive that unit now (it keeps the unit's place and id).
  virtual bool check_enable_after_unit_dead(const unit_revival_data*) { return false; }

  // 1 when the use went on (the base form hands it to the skill objects), else 0.
  virtual int use_skill(const std::vector<unit*>* in_targets, bool in_need_notice,
                        std::shared_ptr<ns_skill::skill_effect_data> in_skill_effect_data, int32_t in_target_type) = 0;
  virtual void dispose() = 0;
  // An active kind's last refreshed targets; null for the other kinds.
  virtual const std::vector<unit*>* target_list() const = 0;
  virtual int32_t target_type() const = 0;
};

}  // namespace ns_unit
