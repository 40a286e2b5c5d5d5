#pragma once
// What reward names and pictures ask of the subsystems that own the items:
// one registration each owner fills when it is built. An empty entry makes
// the reward show its type's name and the common reward sprite. Units',
// equipment's and trophies' sprites come from ns_ui::picture_links.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/sprite.h"
#include "goods/reward_data.h"

namespace ns_reward {

struct reward_name_links {
  using name_of = std::function<std::string(int32_t in_index)>;
  using sprite_of = std::function<engine::sprite_ptr(int32_t in_index)>;

  // --- heroes and soldiers ---
  name_of hero_name;
  name_of hero_free_name;  // by pick type
  name_of soldier_name;
  // --- equipment ---
  name_of equipment_name;       // by equipment index
  name_of equipment_free_name;  // by pick type
  sprite_of equipment_free_symbol;  // the grade symbol of a pick type; null: none
  name_of equipment_analyze_name;
  sprite_of equipment_analyze_pic;
  name_of equipment_type_name;  // "EQUIPMENT" for types outside the four
  name_of equipment_base_name;  // by base equipment index
  // The base equipment of a hidden item; -1 when the item is missing.
  std::function<int32_t(int32_t in_hidden_index)> hidden_base_equipment;
  // --- cards ---
  name_of card_name;
  name_of card_free_name;
  // --- materials (boss, equipment, card and upgrade materials, soul stones) ---
  std::function<std::string(int32_t in_type, int32_t in_index)> ingredient_name;
  std::function<engine::sprite_ptr(int32_t in_type, int32_t in_index)> ingredient_pic;
  // UPGRADE_INGREDIENT and SOUL_STONE write their own amounts.
  std::function<std::string(int32_t in_type, int32_t in_index, int64_t in_value)> ingredient_name_value;
  // --- recipes: the reward a recipe makes; null when the recipe is missing ---
  std::function<reward_data_ptr(int32_t in_recipe_index)> recipe_reward;
  // --- trophies and story notes ---
  std::function<bool(int32_t in_list_index)> trophy_list_exists;
  name_of story_note_name;

  static reward_name_links& instance();
};

}  // namespace ns_reward
