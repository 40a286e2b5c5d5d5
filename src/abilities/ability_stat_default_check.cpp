// The load check of fixed numbers with a level-up rule.
#include "abilities/ability_mgr.h"
#include "abilities/ability_paired_data.h"

namespace ns_ability {

bool ability_stat_default_data::check_exception() const {
  if (level_up_type() != ability_enum::levelup_type::NONE && !(level_up_value() > 0.0f)) return true;
  return ability_mgr::instance().check_exception(&numbers_, -1);
}

}  // namespace ns_ability
