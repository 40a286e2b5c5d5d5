#pragma once
// What the reward overviews ask of the subsystems that own the items and of
// the places a where-to-obtain row moves to: one registration those
// subsystems fill when they are built. Every entry answers true when its
// popup or viewer opened; an empty entry opens nothing (false).
#include <cstdint>
#include <functional>
#include <string>

namespace ns_reward {

struct reward_overview_links {
  using show_of = std::function<bool(int32_t in_index)>;

  // --- owners' overviews ---
  show_of show_hero_free;       // by pick type
  show_of show_equipment;       // by equipment index
  show_of show_equipment_free;  // by pick type
  // A hidden item's overview: its base equipment and inventory index (-1: not owned).
  std::function<bool(int32_t in_base_index, int32_t in_inventory_index)> show_equipment_hidden;
  show_of show_equipment_have;  // a held item of the player's team, equipping on
  show_of show_card_free;       // by pick type
  show_of show_trophy;
  show_of show_trophy_random;
  std::function<bool(int32_t in_note_index)> is_story_note_owned;
  show_of show_story_note_viewer;  // story type VARO at that note
  show_of show_story_note_overview;
  show_of show_obj_make;  // by recipe index
  // --- move targets of the where-to-obtain rows ---
  show_of show_equipment_disassemble;
  show_of show_card_disassemble;
  show_of show_warehouse_obj_make;  // the warehouse on its object-making tab
  // The stage select for (stage index), then the map's move to it.
  show_of show_stage_select;
  show_of move_map_to_stage;
  show_of show_dungeon_select;    // by scene index
  std::function<bool()> show_pvp_select;
  // The guild enable request (send type, stage -1), leaving guild mode, whether the player has a guild team.
  std::function<bool(int32_t in_send_type)> guild_enable;
  std::function<void()> guild_mode_off;
  std::function<bool()> has_guild_team;
  // --- row texts ---
  std::function<std::string(int32_t in_stage_index, int32_t in_stage_level)> str_stage_name;
  std::function<std::string(int32_t in_scene_index)> str_dungeon_name;

  static reward_overview_links& instance();
};

}  // namespace ns_reward
