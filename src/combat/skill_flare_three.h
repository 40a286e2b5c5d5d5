#pragma once
// The three flares: a per-target plain object that shows its flares, applies
// the use and starts over three times before it reports completion once.
#include <cstdint>

#include "combat/skill_obj_normal.h"

namespace ns_skill_obj {

class skill_obj_pink_flare_three : public skill_obj_normal_each {
 public:
  static constexpr int32_t MAX_COUNT = 3;

  bool reset() override;
  int32_t count() const { return count_; }

 protected:
  bool complete() override;

 private:
  int32_t count_ = -1;
};

}  // namespace ns_skill_obj
