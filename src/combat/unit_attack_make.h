#pragma once
// Base of the summoning attack kinds: how many summons may be alive at once
// and how many one attack makes, with the defaults the abilities add to.
#include <cstdint>

#include "combat/unit_attack_base.h"

namespace ns_unit {

class unit_attack_make : public unit_attack_base {
 public:
  unit_attack_make(unit& io_owner, int32_t in_max_count, int32_t in_max_count_one_time)
      : unit_attack_base(io_owner) {
    init_max_count(in_max_count, in_max_count_one_time);
  }

  kind attack_kind() const override { return kind::MAKE; }
  // The list stays empty; the counts are refreshed.
  void reset() override { refresh_max_count(); }
  // The defaults, plus the whole part of UNIT_ATTACK_MAKE_COUNT_ADD per attack.
  virtual void refresh_max_count();
  void reset_max_count();
  void init_max_count(int32_t in_max_count, int32_t in_max_count_one_time);

  int32_t max_count() const { return max_count_; }
  int32_t max_count_one_time() const { return max_count_one_time_; }

 protected:
  int32_t max_count_ = -1;
  int32_t max_count_one_time_ = -1;
  int32_t max_count_default_ = -1;
  int32_t max_count_one_time_default_ = -1;
};

}  // namespace ns_unit
