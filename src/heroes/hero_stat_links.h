#pragma once
// What the hero stat pipeline and the heroes' team-wide buffs ask of the
// subsystems beside and above them: the worn items' stats (equipment), the
// team-wide buffs reaching a hero and the store's HERO part (team-wide
// buffs), the party chemistry (abilities) and the party slots (parties).
// Filled in app/. An empty entry answers "none": no item stats, no
// team-wide buff, no chemistry, no party.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "abilities/unit_stat_data.h"
#include "frame/shared_enums.h"

namespace ns_ability {
class ability_container;
class ability_stat_data;
}  // namespace ns_ability
namespace ns_unit {
class unit;
class unit_stat;
struct unit_base_stat;
}  // namespace ns_unit

namespace ns_unit::hero {

struct hero_stat_links {
  using team_type = ns_team::team_enum::team_type;

  // Equipment: the stats with reinforcement of each worn item of the hero in the scene, in wear
  // order; none without a wear record.
  std::function<std::optional<std::vector<stat_data>>(team_type in_team, int32_t in_scene, int32_t in_hero_index)>
      worn_stats;
  // Team-wide buffs: every buff of both sides that reaches this hero in the scene, into its container.
  std::function<void(ns_ability::ability_container& io_abilities, team_type in_team, int32_t in_hero_index,
                     int32_t in_scene, ns_unit::unit* in_battle_unit)>
      global_buff_ability;
  // Abilities: the side's party chemistry onto the stats.
  std::function<void(ns_unit::unit_stat& io_stat, team_type in_team, int32_t in_scene, int32_t in_hero_index)>
      chemistry_buff;
  // Team-wide buffs: the store's HERO part of a scene and side: cleared, a hero's skill, one ability.
  std::function<void(int32_t in_scene, team_type in_team)> reset_hero_part;
  std::function<void(int32_t in_scene, team_type in_team, const ns_unit::unit_base_stat& in_base_stat,
                     int32_t in_maker_unit_id, int32_t in_hero_index)>
      add_global_skill;
  std::function<void(int32_t in_scene, team_type in_team, const ns_ability::ability_stat_data& in_ability,
                     int32_t in_maker_unit_id, int32_t in_hero_index)>
      add_global_ability;
  // Parties: the hero index of every slot of the scene's party in its current set; none without party.
  std::function<std::optional<std::vector<int32_t>>(team_type in_team, int32_t in_scene)> party_slots;

  static hero_stat_links& instance();
  void reset_to_defaults() { *this = hero_stat_links{}; }
};

}  // namespace ns_unit::hero
