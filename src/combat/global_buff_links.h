#pragma once
// What the team-wide buff store asks of the parts built beside and above it,
// filled in app/. Empty: no leader, no hero or soldier type, and a source
// that does not rebuild its part.
#include <cstdint>
#include <functional>

#include "combat/global_buff_enum.h"

namespace ns_global_buff {

struct global_buff_links {
  // Units (unit manager): the leader hero of the maker in the scene's party
  // (a hero leads itself); -1 for none.
  std::function<int32_t(int32_t in_scene_index, const global_buff_maker& in_maker)> maker_leader_index;
  // Heroes: the hero type of a hero, the soldier type of a soldier; -1 for other kinds.
  std::function<int32_t(int32_t in_unit_type, int32_t in_unit_index)> unit_sub_type;

  // The sources, each rebuilding its own part of the side's buffs in the scene.
  std::function<void(int32_t in_scene_index, int32_t in_team)> compute_chemistry;  // abilities
  std::function<void(int32_t in_scene_index, int32_t in_team, bool in_use_unit_id)> refresh_heroes;
  std::function<void(int32_t in_scene_index, int32_t in_team, bool in_use_unit_id)> refresh_soldiers;
  std::function<void(int32_t in_scene_index, int32_t in_team, bool in_use_unit_id)> refresh_equipment;
  std::function<void(int32_t in_scene_index, int32_t in_team)> refresh_cards;
  std::function<void(int32_t in_scene_index, int32_t in_team)> refresh_trophies;
  std::function<void(int32_t in_scene_index, int32_t in_team)> refresh_chemistry;
  // Guild war: the link bonus and the region buffs of the side for that region.
  std::function<void(int32_t in_scene_index, int32_t in_team, int32_t in_region_index)> refresh_guild_connect;
  std::function<void(int32_t in_scene_index, int32_t in_team, int32_t in_region_index)> refresh_guild_stage;

  static global_buff_links& instance();
  void reset_to_defaults() { *this = global_buff_links{}; }
};

}  // namespace ns_global_buff
