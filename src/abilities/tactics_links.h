#pragma once
// What the tactics editor needs of the heroes, parties and guild war, which
// sit above this subsystem. The application's composition fills each link
// once those subsystems exist; an empty link answers as "nothing there".
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ns_tactics {

struct tactics_links {
  static tactics_links& instance();

  // The player's owned heroes in the hero store's order.
  std::function<std::vector<int>()> owned_heroes;
  // The owned hero's level; -1 when the player does not own it.
  std::function<int(int in_hero)> hero_lv;
  // The hero's name from the hero table; nothing when the table has no row.
  std::function<std::optional<std::string>(int in_hero)> hero_name;
  // The hero of each slot of the scene's current party set, in the party's
  // slot order (-1 for an empty slot); nothing when there is no party.
  std::function<std::optional<std::vector<int>>(int in_scene)> party_heroes;
  // Whether the region is held by the player's guild team.
  std::function<bool(int in_stage)> is_guild_my_region;
  // The heroes of a region's defence party, as `party_heroes` (not created
  // when missing).
  std::function<std::optional<std::vector<int>>(int in_stage)> guild_party_heroes;

  std::vector<int> get_owned_heroes() const { return owned_heroes ? owned_heroes() : std::vector<int>{}; }
  // The first owned hero; -1 when there is none.
  int default_hero_index() const;
  int get_hero_lv(int in_hero) const { return hero_lv ? hero_lv(in_hero) : -1; }
  std::optional<std::string> get_hero_name(int in_hero) const;
  // The party listed for (scene, stage): the region's defence party for
  // GUILD_BATTLE in one of the player's regions, else the scene's party.
  std::optional<std::vector<int>> get_party_heroes(int in_scene, int in_stage) const;
};

}  // namespace ns_tactics
