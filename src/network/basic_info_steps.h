#pragma once
// The basic-info answer's fixed order: 71 steps, each a reset or after-load
// call of an owning store (reads no field) or a reader of one list of the
// answer. The table below is the whole order; owners plug their call into
// their step through `basic_info_registry`. A step without a registered call
// still walks its list by the width given here and keeps nothing, so the
// shared read position is right for every later step.
//
// List shapes:
// - rows: fixed-width rows read with util_network::retrive_packet, then "end";
// - groups: the owner takes `width` fields at a time until "end" by itself;
// both have the same shape on the wire: a multiple of `width` fields, "end".
#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

#include "network/packet_types.h"

namespace ns_game {

enum class basic_info_kind { action, rows, groups };

struct basic_info_step {
  int step;  // 1-based position in the walk
  // The store operation that owns the step (on the player's store where the
  // owner keeps a player's and an opponent's).
  std::string_view owner;
  basic_info_kind kind;
  int width;  // fields per row or group; 0 for an action
};

inline constexpr std::size_t BASIC_INFO_STEP_COUNT = 71;

// The step number of the settings row, read by game_connect_mgr itself.
inline constexpr int BASIC_INFO_STEP_SETTINGS = 59;
// The step that clears the idle-mode values before they are read again.
inline constexpr int BASIC_INFO_STEP_RESET_OFFLINE_MODE = 69;

namespace basic_info_table {
using enum basic_info_kind;

inline constexpr std::array<basic_info_step, BASIC_INFO_STEP_COUNT> BASIC_INFO_STEPS = {{
    {1, "map::map_stat_info_mgr::reset_have_count", action, 0},
    {2, "ns_goods::goods_mgr::reset_goods", action, 0},
    {3, "ns_goods::goods_connect_mgr::goods_retrieve", rows, 3},
    {4, "ns_story::story_info_mgr::reset", action, 0},
    {5, "ns_story::story_connect_mgr::story_retrieve", rows, 1},
    {6, "ns_story_note::story_note_info_mgr::reset", action, 0},
    {7, "ns_story_note::story_note_connect_mgr::story_note_retrieve", rows, 1},
    {8, "ns_tutorial::tutorial_info_mgr::reset", action, 0},
    {9, "ns_tutorial::tutorial_connect_mgr::tuto_retrieve", rows, 1},
    {10, "map::stage_info_mgr::reset", action, 0},
    {11, "map::stage_connect_mgr::stage_retrieve", rows, 4},
    {12, "map::stage_connect_mgr::reward_retrieve", rows, 2},
    {13, "map::stage_info_mgr::set_after_load", action, 0},
    {14, "ns_dungeon::dungeon_info_mgr::reset", action, 0},
    {15, "ns_dungeon::dungeon_connect_mgr::dungeon_retrieve", rows, 4},
    {16, "ns_party::party_info_mgr::reset", action, 0},
    {17, "ns_party::party_connect_mgr::party_retrieve", rows, 4},
    {18, "ns_party::party_connect_mgr::joker_retrieve", groups, 4},
    {19, "ns_party::party_connect_mgr::set_retrieve", groups, 2},
    {20, "ns_unit::hero::hero_info_mgr::reset", action, 0},
    {21, "ns_unit::hero::hero_connect_mgr::hero_retrieve", rows, 9},
    {22, "ns_unit::soldier::soldier_info_mgr::reset", action, 0},
    {23, "ns_unit::soldier::soldier_connect_mgr::inventory_retrieve", rows, 1},
    {24, "ns_unit::soldier::soldier_connect_mgr::soldier_retrieve", rows, 16},
    {25, "ns_soldier_equip::soldier_equip_info_mgr::reset", action, 0},
    {26, "ns_soldier_equip::soldier_equip_connect_mgr::equip_retrieve", rows, 5},
    {27, "ns_card::card_info_mgr::reset_items", action, 0},
    {28, "ns_card::card_connect_mgr::inventory_retrieve", rows, 1},
    {29, "ns_card::card_connect_mgr::card_retrieve", rows, 6},
    {30, "ns_card::card_connect_mgr::card_ability_retrieve", rows, 7},
    {31, "ns_card::card_connect_mgr::card_stat_summoner_retrieve", rows, 6},
    {32, "ns_card::card_info_mgr::set_after_load", action, 0},
    {33, "ns_card_equip::card_equip_info_mgr::reset", action, 0},
    {34, "ns_card_equip::card_equip_connect_mgr::equip_retrieve", groups, 4},
    {35, "ns_card_equip::card_equip_connect_mgr::set_retrieve", groups, 2},
    {36, "ns_equipment::equipment_info_mgr::reset_items", action, 0},
    {37, "ns_equipment::equipment_connect_mgr::inventory_retrieve", rows, 1},
    {38, "ns_equipment::equipment_connect_mgr::equipment_retrieve", rows, 7},
    {39, "ns_equipment::equipment_connect_mgr::equipment_stat_retrieve", rows, 3},
    {40, "ns_equipment::equipment_connect_mgr::equipment_ability_retrieve", rows, 6},
    {41, "ns_equipment::equipment_info_mgr::set_after_load", action, 0},
    {42, "ns_equipment_equip::equipment_equip_info_mgr::reset", action, 0},
    {43, "ns_equipment_equip::equipment_equip_connect_mgr::equip_retrieve", rows, 4},
    {44, "ns_obj_make::obj_make_info_mgr::reset_items", action, 0},
    {45, "ns_obj_make::obj_make_connect_mgr::obj_make_retrieve", rows, 5},
    {46, "ns_obj_make::obj_make_connect_mgr::obj_make_equipment_retrieve", rows, 3},
    {47, "ns_obj_make::obj_make_mgr::check_start_timer", action, 0},
    {48, "ns_trophy::trophy_info_mgr::reset", action, 0},
    {49, "ns_trophy::trophy_connect_mgr::trophy_retrieve", rows, 2},
    {50, "ns_reward_box::reward_box_info_mgr::reset_items", action, 0},
    {51, "ns_reward_box::reward_box_connect_mgr::inventory_retrieve", rows, 1},
    {52, "ns_reward_box::reward_box_connect_mgr::reward_box_retrieve", rows, 4},
    {53, "ns_tactics::tactics_info_mgr::reset", action, 0},
    {54, "ns_tactics::tactics_connect_mgr::tactics_retrieve", rows, 5},
    {55, "ns_guild::guild_info_mgr::reset", action, 0},
    {56, "ns_guild::guild_connect_mgr::my_team_retrieve", rows, 2},
    {57, "ns_guild_card_equip::guild_card_equip_info_mgr::reset", action, 0},
    {58, "ns_guild_card_equip::guild_card_equip_connect_mgr::card_equip_retrieve", rows, 3},
    {59, "game_connect_mgr::etc_retrieve", rows, 13},
    {60, "ns_ad::ad_reward_data_mgr::reset", action, 0},
    {61, "ns_ad::ad_connect_mgr::reward_standard_retrieve", rows, 4},
    {62, "ns_message_box::message_box_connect_mgr::count_retrieve", rows, 1},
    {63, "ns_mission::daily::mission_daily_info_mgr::reset", action, 0},
    {64, "ns_mission::daily::mission_daily_connect_mgr::mission_daily_retrieve", rows, 3},
    {65, "ns_mission::mission::mission_info_mgr::reset", action, 0},
    {66, "ns_mission::mission::mission_connect_mgr::mission_retrieve", rows, 3},
    {67, "ns_attendance::attendance_info_mgr::reset", action, 0},
    {68, "ns_attendance::attendance_connect_mgr::reward_retrieve", rows, 4},
    {69, "game_info_mgr::reset_offline_mode", action, 0},
    {70, "ns_offline_mode::offline_mode_connect_mgr::offline_mode_retrieve", rows, 2},
    {71, "map::stage_connect_mgr::stage_reward11_retrieve", rows, 1},
}};

}  // namespace basic_info_table
using basic_info_table::BASIC_INFO_STEPS;

// The row of a step number; null outside 1..71.
const basic_info_step* find_basic_info_step(int in_step);

// A list step's call: reads its list from the shared position (the last
// field already consumed) and leaves the position on the list's "end".
// Its result is the owner's own; the walk does not chain on it.
using basic_info_reader = std::function<int(const lib_network::packet* in_fields, int& in_index)>;
// An action step's call: a reset or after-load of the owning store.
using basic_info_action = std::function<void()>;

// The calls plugged into the steps. The client's one registry is
// `instance()`; tests may make their own.
class basic_info_registry {
 public:
  static basic_info_registry& instance();

  // Plugs a reader into a list step (replacing any earlier one). -1 for a
  // step outside 1..71, 0 for an action step or an empty reader, else 1.
  int set_reader(int in_step, basic_info_reader in_reader);
  // Plugs a call into an action step. -1 outside 1..71, 0 for a list step
  // or an empty call, else 1.
  int set_action(int in_step, basic_info_action in_action);
  // Unplugs one step (-1 outside 1..71, else 1), or every step.
  int clear(int in_step);
  void clear_all();

  // The plugged calls; empty when none.
  const basic_info_reader& reader(int in_step) const;
  const basic_info_action& action(int in_step) const;

 private:
  std::array<basic_info_reader, BASIC_INFO_STEP_COUNT> readers_;
  std::array<basic_info_action, BASIC_INFO_STEP_COUNT> actions_;
};

}  // namespace ns_game
