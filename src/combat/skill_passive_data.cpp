/*
 * Forwards the probability question to ability_mgr by the carried ability index.
 */
#include "combat/skill_passive_data.h"

#include "abilities/ability_mgr.h"

namespace ns_skill {

bool skill_passive_data::is_prob_independent() const {
  return ns_ability::ability_mgr::is_prob_independant(ability_index_);
}

}  // namespace ns_skill
