/*
 * Holds the one shared set of links and turns an unset link into -1 or nothing.
 */
#include "abilities/tactics_links.h"

#include "frame/scene_enum.h"

namespace ns_tactics {

tactics_links& tactics_links::instance() {
  static tactics_links links;
  return links;
}

int tactics_links::default_hero_index() const {
  const std::vector<int> heroes = get_owned_heroes();
  return heroes.empty() ? -1 : heroes.front();
}

std::optional<std::string> tactics_links::get_hero_name(int in_hero) const {
  if (!hero_name) return std::nullopt;
  return hero_name(in_hero);
}

std::optional<std::vector<int>> tactics_links::get_party_heroes(int in_scene, int in_stage) const {
  const bool is_region = in_scene == ns_scene::scene_enum::GUILD_BATTLE && in_stage >= 0 && is_guild_my_region &&
                         is_guild_my_region(in_stage);
  // Once the region is the player's, its answer is final: a missing defence party gives nothing
  // and doesn't fall back to the scene's party. Stage -1 in GUILD_BATTLE reads the scene's party.
  if (is_region) return guild_party_heroes ? guild_party_heroes(in_stage) : std::nullopt;
  return party_heroes ? party_heroes(in_scene) : std::nullopt;
}

}  // namespace ns_tactics
