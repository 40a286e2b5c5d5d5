/*
 * Fills the five holders from plain ratios; as the parameters are all floats, swapped arguments
 * would compile without any complaint.
 */
#include "units/stat_summoner_data.h"

namespace ns_unit {

stat_summoner_data::stat_summoner_data(float in_attack, float in_defense, float in_skill_attack, float in_skill_defense,
                                       float in_hp)
    : attack_ratio_e_(in_attack),
      defense_ratio_e_(in_defense),
      skill_attack_ratio_e_(in_skill_attack),
      skill_defense_ratio_e_(in_skill_defense),
      hp_ratio_e_(in_hp) {}

}  // namespace ns_unit
