#pragma once
// What the skill objects ask of the parts built beside them: the
// after-sub-skill abilities. Filled in app/. An empty entry answers
// "absent": no ability runs.
#include <functional>

namespace ns_unit {
class unit;
}

namespace ns_skill_obj {

struct skill_obj_links {
  // Trigger-point abilities: after a non-attack skill took hold on a target.
  std::function<void(ns_unit::unit* in_from, ns_unit::unit& in_target)> after_skill_sub;

  static skill_obj_links& instance();
  void reset_to_defaults() { *this = skill_obj_links{}; }
};

}  // namespace ns_skill_obj
