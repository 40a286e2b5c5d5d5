/*
 * Picks one party hero of a team for the current battle scene, either the first listed or, when a
 * source stat is given, the one with the highest value of it.
 */
#include "combat/util_ability_src.h"

#include <algorithm>

#include "frame/scene_mgr.h"
#include "units/unit_stat.h"

namespace ns_unit {

util_ability_src& util_ability_src::instance() {
  static util_ability_src made;
  return made;
}

namespace {

// A hero without stats counts as 0, so it can still be sorted and picked.
float stat_value(const ability_hero_facts& in_hero, int32_t in_stat_index) {
  return in_hero.stat != nullptr ? in_hero.stat->get_stat_value(in_stat_index) : 0.0f;
}

}  // namespace

std::optional<ability_hero_facts> util_ability_src::find_src(ns_team::team_enum::team_type in_team,
                                                             int32_t in_src_stat_index) const {
  const ability_engine_links& links = ability_engine_links::instance();
  if (in_team == ns_team::team_enum::NONE || !links.party_heroes) return std::nullopt;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the lookup still runs, with scene -1.
  const int32_t scene = scenes != nullptr ? scenes->current_battle_scene_index_for_party() : -1;
  std::vector<ability_hero_facts> heroes = links.party_heroes(in_team, scene);
  if (heroes.empty()) return std::nullopt;
  if (heroes.size() > 1 && in_src_stat_index != -1) {
    // Stable: among equal values the earlier party slot stays first.
    std::stable_sort(heroes.begin(), heroes.end(), [in_src_stat_index](const auto& in_a, const auto& in_b) {
      // Sorts in descending order: values 50, 80 and 80 put the second hero in front.
      return stat_value(in_a, in_src_stat_index) > stat_value(in_b, in_src_stat_index);
    });
  }
  return heroes.front();
}

}  // namespace ns_unit
