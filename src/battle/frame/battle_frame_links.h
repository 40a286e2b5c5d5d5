#pragma once
// What the battle frame needs of the battle sides and of later subsystems,
// filled once at start-up by the composition (app/). A link left empty answers
// as absent: no role change, no joker, no revival record, no mission, no
// guild stage (-1).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "frame/shared_enums.h"
#include "frame/unit_dead_data.h"
#include "units/unit_revival_data.h"

namespace ns_scene_ingame {

// A side's role in a battle, as the sides answer `battle_type`.
struct side_role {
  enum value : int { NONE = -1, OFFENSE = 0, DEFENSE = 1 };
};

// What a stage banner shows for a special mode: its text and its battle type icon.
struct stage_banner {
  std::string text;
  int32_t battle_type = -1;
};

struct battle_frame_links {
  using team_type = ns_team::team_enum::team_type;

  static battle_frame_links& instance();
  void reset_to_defaults();

  // Sides: set the side's role (`ns_team::team_enum::battle_type`) for a new battle.
  std::function<bool(team_type in_team, int in_battle_type)> reset_init;
  // Sides: the side's joker takes the dead hero's place.
  std::function<bool(team_type in_team, const ns_unit::unit_dead_data& in_dead_data)> joker_use;
  // Sides: takes the stored revival record of that dead unit out of the side.
  std::function<std::optional<ns_unit::unit_revival_data>(team_type in_team, int32_t in_unit_id)>
      pop_dead_unit_revival_data;
  // Sides: the side's unit list of the record's type brings the unit back.
  std::function<bool(team_type in_team, ns_unit::unit_revival_data& io_record)> revival;
  // Missions: report a value to the mission a monster index maps to (none: skipped).
  std::function<void(int32_t in_monster_index, int32_t in_value)> mission_count_monster;
  // Guild: the guild's last played stage index, for the guild scenes' global buffs.
  std::function<int32_t()> guild_last_played_stage_index;
  // Dungeons: the dungeon of that scene, named with the player's last played level of it.
  std::function<std::optional<stage_banner>(int32_t in_scene_index)> dungeon_banner;
  // Infinity tower: the current floor's banner (none below floor 1).
  std::function<std::optional<stage_banner>()> infinity_tower_banner;
  // Guild: the guild's last played stage without level; OFFENSE when a guild team holds it.
  std::function<std::optional<stage_banner>()> guild_banner;
  // Soldiers: the overview of an owned soldier.
  std::function<bool(int32_t in_inventory_index)> show_soldier_overview_have;
};

}  // namespace ns_scene_ingame
