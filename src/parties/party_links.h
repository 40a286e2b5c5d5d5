#pragma once
// What the parties use of the subsystems built above them: the guild war
// (regions held by the player's guild team, their defence parties and decks),
// the arena and challenge modes (set names, unlock tests), the world map
// (stage names) and the soldier slots. The application fills them; an empty
// link answers "no region", false, -1 or empty text.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ns_ability {
class ability_stat_data;
}

namespace ns_party {

class party_info_abstract;

struct party_links {
  // Guild war: whether (scene, stage) is a region of the player's guild team.
  std::function<bool(int32_t in_scene, int32_t in_stage)> is_my_region;
  // Guild war: the stage when (scene, stage) is one of the player's regions, else -1.
  std::function<int32_t(int32_t in_scene, int32_t in_stage)> convert_stage_index_using_my_region;
  // Guild war: a region's defence party (not created); null without one.
  std::function<party_info_abstract*(int32_t in_stage)> region_party;
  // Guild war: the region whose defence party holds the hero (party or joker slot), -1 for none.
  std::function<int32_t(int32_t in_hero_index)> region_of_hero;
  // Guild war: the guild party store's check and placement for a region slot.
  std::function<bool(bool in_is_party_set, int32_t in_stage, int32_t in_slot, int32_t in_hero_index,
                     bool in_need_notice)>
      guild_check_set_enable;
  std::function<bool(bool in_is_party_set, int32_t in_stage, int32_t in_slot, int32_t in_hero_index,
                     bool in_is_send_server, bool in_need_fail_notice, bool in_is_do_after_process)>
      guild_set;
  // Guild war: takes the hero out of every region's defence party but the
  // stage; false when that failed. Empty: nothing to take out (true).
  std::function<bool(int32_t in_hero_index, int32_t in_except_stage)> guild_reset_slot;
  // Guild war: whether a card stands in a region's deck.
  std::function<bool(int32_t in_inventory_index)> is_card_in_region_deck;

  // Guild war: asks the server for the player's region defence parties of
  // the player's guild grade (stage -1: every region); false when not asked.
  std::function<bool(int32_t in_stage)> guild_party_get;

  // Whether a battle scene is locked now, asked without the refusal popups:
  // the world map's special place of the scene (the arena has one) whose
  // preceding stage is not cleared; the dungeon or dark eye row of the
  // scene whose preceding stage is not cleared; the infinity tower while it
  // cannot be played. Empty: not locked.
  std::function<bool(int32_t in_scene)> is_special_place_locked;
  std::function<bool(int32_t in_scene)> is_dungeon_locked;
  std::function<bool(int32_t in_scene)> is_dark_eye_locked;
  std::function<bool(int32_t in_scene)> is_infinity_tower_locked;
  // Dungeons and dark eye: raise the mode's enter event for the scene (its
  // select popup starts the battle); false when nobody listens.
  std::function<bool(int32_t in_scene)> dungeon_enter;
  std::function<bool(int32_t in_scene)> dark_eye_enter;

  // Arena: the name of an arena set (set 0 attack, 1 defence); empty otherwise.
  std::function<std::string(int32_t in_set)> arena_set_name;
  // World map: the display name of a stage.
  std::function<std::string(int32_t in_stage)> str_stage_name;

  // Soldiers: a hero's soldier assignment in a scene, as (soldier slot,
  // inventory index, position type) per slot in slot order.
  struct soldier_slot {
    int32_t slot = -1;
    int32_t inventory_index = -1;
    int32_t pos_type = -1;
  };
  std::function<std::vector<soldier_slot>(int32_t in_scene, int32_t in_hero_index)> soldier_slots;
  // Soldiers: the hero who has the soldier in the scene, -1 for nobody.
  std::function<int32_t(int32_t in_scene, int32_t in_inventory_index)> soldier_holder;
  // Soldiers: experience to an owned soldier (no cost, save or request); the gain.
  std::function<int32_t(int32_t in_inventory_index, int32_t in_exp)> soldier_add_exp;
  // Soldiers: save the soldier store; clear the scene's assignments; read
  // the assignment rows of a load answer.
  std::function<void()> soldier_save;
  std::function<void(int32_t in_scene)> soldier_reset_scene;
  std::function<int(const std::vector<std::string>* in_fields, int& io_index)> soldier_retrieve;
  // Soldiers: the soldier part of the team-wide buffs of a scene (no dispatch, forced).
  std::function<void(int32_t in_scene, int32_t in_team)> soldier_refresh_global_buff;
  // Soldiers: the soldier warning before a battle (a warning_type value; empty: OK).
  std::function<int32_t(int32_t in_scene, int32_t in_stage)> soldier_check_warning;

  // Team-wide buffs: drop the EQUIPMENT part (2) of a side's buffs in a
  // scene; offer a worn item's or a set's ability made by a hero (the buffs
  // keep the abilities flagged as team-wide).
  std::function<void(int32_t in_team, int32_t in_scene, int32_t in_part)> reset_global_part;
  std::function<void(int32_t in_scene, int32_t in_part, const ns_ability::ability_stat_data& in_ability,
                     int32_t in_team, int32_t in_maker_unit_id, int32_t in_hero_index)>
      add_global_buff;
  // Battle units: the id of the side's hero unit (-1 without one); ask every
  // unit to refresh its stats now, or only mark them for it.
  std::function<int32_t(int32_t in_team, int32_t in_hero_index)> hero_unit_id;
  std::function<void()> dispatch_refresh_stat;
  std::function<void()> reset_did_refresh_stat;

  static party_links& instance();
  void reset_to_defaults() { *this = party_links{}; }
};

}  // namespace ns_party
