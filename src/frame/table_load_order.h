#pragma once
// The fixed order in which start-up loads the 51 static tables. Each table
// lives in its own subsystem and joins its step here (at start-up, before the
// data-loading state); a step nobody joined loads nothing, so its table is
// simply empty and the order of the others never changes. Attachment tables
// (26, 42, 48, 51) come right after the tables whose models they extend.
#include <array>
#include <functional>
#include <string_view>

#include "frame/local_data_abstract.h"

struct table_step {
  int step;                      // 1-based position in the load order
  std::string_view table_class;  // the owning subsystem's table class
  std::string_view tag;          // the table's tag
  std::string_view resource;     // the text resource it reads
  bool staging;                  // serves only the loading of later tables
};

inline constexpr std::array<table_step, 51> table_steps = {{
    {1, "ns_buff::local_data", "buff data", "data/buff", false},
    {2, "ns_ability::local_data", "ability data", "data/ability", false},
    {3, "ns_skill::local_active_data", "skill active data", "data/skill_active", true},
    {4, "ns_skill::local_passive_data", "skill passive data", "data/skill_passive", true},
    {5, "ns_skill::local_data", "skill data", "data/skill", false},
    {6, "ns_bullet::local_data", "bullet data", "data/bullet", false},
    {7, "ns_bullet::local_bullet_unit_data", "bullet_unit data", "data/bullet_unit", false},
    {8, "ns_unit::hero::local_data", "hero data", "data/hero", false},
    {9, "ns_unit::monster::local_data", "monster data", "data/monster", false},
    {10, "ns_unit::game_obj::local_data", "game_obj data", "data/game_obj", false},
    {11, "ns_unit::soldier::local_data", "soldier data", "data/soldier", false},
    {12, "ns_tactics::local_base_data", "tactics base data", "data/tactics_base", false},
    {13, "ns_tactics::local_data_attack", "tactics attack data", "data/tactics_attack", false},
    {14, "ns_tactics::local_data_skill_attack", "tactics skill_attack data", "data/tactics_skill_attack", false},
    {15, "ns_tactics::local_data_heal", "tactics hehal data", "data/tactics_heal", false},
    {16, "ns_tactics::local_data_buff", "tactics buff data", "data/tactics_buff", false},
    {17, "ns_tactics::local_data_debuff", "tactics debuff data", "data/tactics_debuff", false},
    {18, "ns_tactics::local_data_move", "tactics move data", "data/tactics_move", false},
    {19, "ns_tactics::local_data_move_defense", "tactics move_defense data", "data/tactics_move_defense", false},
    {20, "ns_tactics::local_type1_data", "tactics type1 data", "data/tactics_type1", false},
    {21, "ns_tactics::local_type2_data", "tactics type2 data", "data/tactics_type2", false},
    {22, "ns_tactics::local_type3_data", "tactics type3 data", "data/tactics_type3", false},
    {23, "ns_tactics::local_all_attack_data", "tactics all attack data", "data/tactics_all_attack", false},
    {24, "ns_tactics::local_all_move_data", "tactics all move data", "data/tactics_all_move", false},
    {25, "ns_card::local_normal_data", "card normal_data", "data/card_normal", true},
    {26, "ns_card::local_normal_data_ability", "card normal_ability_data", "data/card_normal_ability", true},
    {27, "ns_card::local_monster_data", "card monster_data", "data/card_monster", true},
    {28, "ns_card::local_data", "card data", "data/card", false},
    {29, "ns_equipment::local_ability_data", "equipment ability data", "data/equipment_ability", true},
    {30, "ns_equipment::local_stat_weapon_data", "equipment stat weapon data", "data/equipment_stat_weapon", true},
    {31, "ns_equipment::local_stat_shield_data", "equipment stat shield data", "data/equipment_stat_shield", true},
    {32, "ns_equipment::local_stat_ring_data", "equipment stat ring data", "data/equipment_stat_ring", true},
    {33, "ns_equipment::local_stat_necklace_data", "equipment stat necklace data", "data/equipment_stat_necklace", true},
    {34, "ns_equipment::local_base_data", "equipment base data", "data/equipment_base", false},
    {35, "ns_equipment::local_data", "equipment data", "data/equipment", false},
    {36, "ns_equipment::local_set_data", "equipment set data", "data/equipment_set", false},
    {37, "ns_equipment::local_deck_data", "equipment deck data", "data/equipment_deck", false},
    {38, "ns_equipment::local_hidden_data", "equipment hidden data", "data/equipment_hidden", false},
    {39, "ns_equipment_sub::local_data", "equipment_sub data", "data/equipment_sub", false},
    {40, "ns_reward_box_key::local_data", "reward_box_key data", "data/reward_box_key", false},
    {41, "ns_reward_box::local_data", "reward_box data", "data/reward_box", false},
    {42, "ns_reward_box::local_data_reward", "reward_box_reward data", "data/reward_box_reward", false},
    {43, "ns_boss_ingredient::local_data", "boss_ingredinet data", "data/boss_ingredient", false},
    {44, "ns_shop::local_data", "shop data", "data/shop", false},
    {45, "ns_trophy::local_data", "trophy data", "data/trophy", false},
    {46, "ns_trophy::local_reward_list_data", "trophy reward list data", "data/trophy_reward_list", false},
    {47, "ns_obj_make::local_data", "obj_make data", "data/obj_make", false},
    {48, "ns_obj_make::local_condition_data", "obj_make condition_data", "data/obj_make_condition", false},
    {49, "ns_mission::daily::local_data", "mission_daily data", "data/mission_daily", false},
    {50, "ns_mission::mission::local_data", "mission data", "data/mission", false},
    {51, "ns_mission::mission::local_level_data", "mission_level data", "data/mission_level", false},
}};

// The staging tables, by step, in the order they are released once every
// table is loaded: skill active and passive, the equipment ability and four
// stat tables, then the three card staging tables.
inline constexpr std::array<int, 10> staging_release_order = {3, 4, 29, 30, 31, 32, 33, 25, 26, 27};

class table_load_order {
 public:
  static table_load_order& instance();

  // Puts the table at the step whose resource and tag are the table's own;
  // `in_after_load` (optional) runs right after that step's load, whatever
  // its result (the card table's check). 1 when joined (again, for the same
  // table); 0 when no step matches or another table holds the step.
  int join(local_json_data::local_data_base& in_table, std::function<void()> in_after_load = {});

  // Loads every joined table in step order, ignoring the results (a missing
  // text leaves its table empty and loading goes on), then releases the
  // staging tables. Returns 1.
  int load_all();

  // The table that joined step `in_step` (1..51); null when none did.
  local_json_data::local_data_base* table_at(int in_step) const;

  // Forgets every joined table (tests that join tables of their own).
  void reset();

 private:
  struct slot {
    local_json_data::local_data_base* table = nullptr;  // tables are single instances
    std::function<void()> after_load;
  };

  table_load_order() = default;

  std::array<slot, table_steps.size()> slots_{};
};
