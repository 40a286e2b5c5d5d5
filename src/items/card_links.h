#pragma once
// What the cards and decks ask of the subsystems above them (app/ fills it).
// An empty entry answers "absent": no row, -1, false, "", and for the guild
// war "not in a region deck" (every placement is a scene deck).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ns_ability {
class ability_stat_data;
}

namespace ns_card {

// A shop row's price (subsystem 18).
struct shop_cost_view {
  int32_t goods_type = -1;
  int64_t cost = 0;
};

struct card_links {
  // Units: whether a monster is a boss (monster index).
  std::function<bool(int32_t in_monster_index)> is_boss_monster;
  // Team-wide buffs (combat): clear a part of a side's scene buffs, add one
  // ability to it, and let the player's units recompute their stats.
  std::function<void(int32_t in_team, int32_t in_scene)> reset_card_part;
  std::function<void(int32_t in_team, int32_t in_scene, const ns_ability::ability_stat_data& in_ability)>
      add_card_buff;
  std::function<void()> reset_did_refresh_stat;
  // Shop (18): the rows CARD_PICK_NORMAL (11) and CARD_PICK_NORMAL_10 (12).
  std::function<std::optional<shop_cost_view>(int32_t in_shop_index)> shop_row;
  // Missions (19): a mission's value (mission index, added count).
  std::function<void(int32_t in_mission, int32_t in_value)> mission_set_value;
  // Guild war (13).
  std::function<int32_t()> guild_viewing_stage_index;
  std::function<int32_t(int32_t in_scene, int32_t in_stage)> convert_stage_index_using_my_region;
  std::function<bool(int32_t in_stage, int32_t in_inventory_index)> guild_is_equipped;  // stage -1: any guild deck
  std::function<int32_t(int32_t in_inventory_index)> guild_stage_of;                    // first region, -1 none
  std::function<int32_t(int32_t in_stage, int32_t in_inventory_index)> guild_slot_of;
  std::function<int32_t(int32_t in_stage, int32_t in_slot)> guild_inventory_at;
  std::function<bool(int32_t in_stage, int32_t in_slot, int32_t in_inventory_index, bool in_need_notice)>
      guild_check_equip_set_enable;
  std::function<bool(int32_t in_stage, int32_t in_slot, int32_t in_inventory_index, bool in_is_send_server,
                     bool in_is_show_fail_notice, bool in_is_refresh)>
      guild_equip_set;
  std::function<int32_t(int32_t in_inventory_index, int32_t in_except_stage, bool in_is_send_server)>
      guild_reset_slot;  // reset_result: 0 FAIL, 1 SUCC, 2 SUCC_EMPTY
  std::function<void()> guild_party_get;
  // World map (11): a region's display name.
  std::function<std::string(int32_t in_stage)> str_stage_name;
  // Equipment requests (9): the cost and yield texts of the blacksmith
  // records, and the next reinforcement chance of a card.
  std::function<float(int32_t in_inventory_index)> reinforcement_prob;
  // Ability use (combat, with the party's source hero): applies a battle
  // card's ability for a side (team); false when nothing acted.
  std::function<bool(const ns_ability::ability_stat_data& in_ability, int32_t in_team)> use_ability_using_card;
  // Units: the boss ingredient that reinforces the boss card of a monster; -1 without a row.
  std::function<int32_t(int32_t in_monster_index)> boss_ingredient_index;
  // Guild war (13): takes the card out of every region deck; true when anything was removed.
  std::function<bool(int32_t in_inventory_index)> guild_unequip_all;

  static card_links& instance();
  void reset_to_defaults() { *this = card_links{}; }
};

}  // namespace ns_card
