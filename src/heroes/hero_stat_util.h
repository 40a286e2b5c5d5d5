#pragma once
// The hero stat pipeline: table row, growth, worn items' stats, the hero's
// abilities (worn items, skill, grow abilities, team-wide buffs reaching it)
// and the buffs rebuilt from them. Also the heroes' part of the team-wide
// buffs: each party hero's team-wide skill and grow abilities for its side.
#include <cstdint>
#include <unordered_map>

#include "frame/shared_enums.h"
#include "heroes/hero_links.h"

namespace ns_unit::hero {

class hero_data;
class hero_info;

class util_stat {
 public:
  using team_type = ns_team::team_enum::team_type;

  // 1 when computed; 0 (nothing changed) without stats or container, for level or star below 1 or without row.
  int refresh_stat(const hero_stat_request& in_request) const;
  // The skill's entry and every grow ability the star, awakening and transcendence unlock.
  int refresh_ability_using_grow(ns_ability::ability_container* in_ability_data, const hero_data* in_row,
                                 int32_t in_star, int32_t in_awakening, int32_t in_transcedence, team_type in_team,
                                 int32_t in_unit_id) const;
  // The stat buffs rebuilt from the abilities and the party chemistry; the permanent ones stay.
  static void refresh_buff_stat(ns_unit::unit_stat& io_stat, const ns_ability::ability_container& in_abilities,
                                int32_t in_scene, team_type in_team, int32_t in_hero_index);
  // The grow abilities unlocked up to the three counts, in grow order; with team-wide ones when asked.
  template <class Fn>
  static void each_grow_ability(const hero_data& in_row, int32_t in_star, int32_t in_awakening,
                                int32_t in_transcedence, Fn in_fn);

 private:
  bool base_stat(const hero_stat_request& in_request, const hero_data& in_row) const;
  void stat_buff_stat_obj(const hero_stat_request& in_request) const;
  void refresh_ability(const hero_stat_request& in_request, const hero_data& in_row) const;
};

class util_buff {
 public:
  static constexpr const char* TAG = "ns_unit.hero.util_buff";
  using team_type = ns_team::team_enum::team_type;

  // My side's party for the party screens' current battle scene.
  int refresh_global_buff(bool in_need_dispatch, bool in_need_force, bool in_use_unit_id);
  int refresh_global_buff(int32_t in_scene, team_type in_team, bool in_need_dispatch, bool in_need_force,
                          bool in_use_unit_id);
  // One battle hero joining a battle under way.
  int refresh_global_buff_item(const ns_unit::unit* in_unit) const;
  int refresh_global_buff_item(int32_t in_scene, team_type in_team, const hero_info& in_hero,
                               int32_t in_maker_unit_id) const;

 private:
  // Per scene: refreshed once already.
  std::unordered_map<int32_t, bool> did_refresh_;
};

}  // namespace ns_unit::hero

namespace ns_unit::hero {

// The one stat pipeline and team-wide buff rule of the heroes (the facade's rule objects).
util_stat& hero_stat_rules();
util_buff& hero_buff_rules();

}  // namespace ns_unit::hero
