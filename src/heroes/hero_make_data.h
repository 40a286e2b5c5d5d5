/*
 * Packs the values for creating a hero unit into the general unit make data.
 */
#pragma once
// Make data of a hero battle unit.
#include "units/unit_make_data.h"

namespace ns_unit::hero {

class hero_make_data final : public ns_unit::unit_make_data {
 public:
  // The base takes the squad before the hero index, the reverse of this list; both are int32_t, so
  // a swapped pair still compiles.
  hero_make_data(int32_t in_id, int32_t in_hero_index, int32_t in_squad_id, int32_t in_lv, int32_t in_awakening_lv,
                 int32_t in_transcedence_lv, int32_t in_star, float in_live_duration, team_type in_team,
                 unit_enum::make_type in_make_type, int32_t in_maker_id)
      : unit_make_data(unit_enum::HERO, in_id, in_squad_id, in_hero_index, in_lv, in_awakening_lv, in_transcedence_lv,
                       in_star, in_team, in_make_type, in_maker_id, in_live_duration) {}
};

}  // namespace ns_unit::hero
