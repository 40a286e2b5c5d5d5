#pragma once
// The skill kind a unit uses its skill with, as the unit and its states use
// it. The combat kinds implement it and the skill-kind maker (through the
// unit links) builds one per unit.

namespace ns_unit {

class unit_skill_abstract {
 public:
  virtual ~unit_skill_abstract() = default;

  virtual bool refresh_target() = 0;
  virtual bool is_enable_use() const = 0;
  virtual void reset() = 0;
  virtual void do_after_skill_ani() = 0;
  // The revival kind checks its skill every 10 s.
  virtual bool is_revival_kind() const { return false; }
};

}  // namespace ns_unit
