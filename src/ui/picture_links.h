#pragma once
// What the goods buttons and the unit and item pictures ask of the goods,
// reward, hero, soldier, party, equipment, ability and trophy subsystems, in
// one registration those subsystems fill when they are built. instance()
// starts with the answers the frame can give by itself (sprites of the
// common and portrait atlases, the level texts); every other entry is empty
// and answers "absent" (null sprite, no record, -1, false, ""). Tests set
// single entries and call reset_to_defaults after.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/sprite.h"
#include "ui/pic_enums.h"

namespace ns_ui {

// A reward entry as the goods button reads it.
struct reward_value {
  int32_t type = ns_reward::reward_enum::NONE;  // GOODS: index is a goods type
  int32_t index = -1;
  int64_t value = 0;
};

// An owned hero as a portrait reads it.
struct hero_record {
  int32_t index = -1;
  int32_t star = 1;
  int32_t awakening = 0;
};

// An owned soldier.
struct soldier_record {
  int32_t soldier_index = -1;
  int32_t lv = 1;
  int32_t inventory_index = -1;
  int32_t team = -1;
  bool is_lock = false;
};

// An owned equipment item.
struct equipment_record {
  int32_t base_index = -1;
  int32_t grade = ns_equipment::equipment_grade_enum::NONE;
  std::string name;
  int32_t reinforcement_lv = -1;
  int32_t inventory_index = -1;
  bool is_hidden = false;
  bool is_lock = false;
};

// A row of the equipment table, with its base row's name looked up.
struct equipment_row {
  int32_t base_index = -1;
  int32_t grade = ns_equipment::equipment_grade_enum::NONE;
};
struct equipment_base_row {
  int32_t index = -1;
  std::string name;
};

// A trophy row and the ability row its stat bonus names.
struct trophy_row {
  int32_t type = ns_trophy::trophy_enum::NONE;
  int32_t ability_index = -1;  // -1: the row carries no ability
};
struct ability_row {
  int32_t index = -1;
  int32_t base_index = -1;
  bool is_global_buff = false;
};

struct picture_links {
  template <class... A>
  using sprite_of = std::function<engine::sprite_ptr(A...)>;

  // --- goods buttons ---
  sprite_of<int32_t> goods_pic;               // by goods type
  sprite_of<const reward_value&> reward_pic;  // any reward type
  sprite_of<int32_t> reward_box_key_pic;      // by key index
  std::function<int32_t(int32_t)> reward_box_key_count;  // owned keys of an index
  std::function<void()> layout_refresh;        // ask layout groups to fit new texts

  // --- units ---
  sprite_of<int32_t> hero_pic;
  sprite_of<int32_t> soldier_pic;
  sprite_of<int32_t> monster_pic;
  std::function<std::string(int32_t in_unit_type, int32_t in_index)> unit_name;
  std::function<std::string(int32_t in_lv)> str_lv;                // "LV" text
  std::function<std::string(int32_t in_lv)> str_reinforcement_lv;  // "+{0}"
  std::function<std::optional<hero_record>(int32_t in_team, int32_t in_hero_index)> owned_hero;
  // Whether the hero stands in (or sits in a joker slot of) the current
  // party set of the scene, for the side.
  std::function<bool(int32_t in_team, int32_t in_scene_index, int32_t in_hero_index)> is_party;
  std::function<bool(int32_t in_team, int32_t in_scene_index, int32_t in_hero_index)> is_joker;
  // The battle scene whose party applies now.
  std::function<int32_t()> current_battle_scene_for_party;
  std::function<std::optional<soldier_record>(int32_t in_team, int32_t in_inventory_index)> owned_soldier;
  // The hero to whose slots the soldier is assigned in the scene; -1 when none.
  std::function<int32_t(int32_t in_team, int32_t in_scene_index, int32_t in_inventory_index)> soldier_hero;

  // --- equipment ---
  sprite_of<int32_t> equipment_pic;  // by base index
  std::function<std::optional<equipment_record>(int32_t in_team, int32_t in_inventory_index)> owned_equipment;
  std::function<std::optional<equipment_row>(int32_t in_equipment_index)> equipment_data;
  std::function<std::optional<equipment_base_row>(int32_t in_base_index)> equipment_base_data;
  // The hero wearing the item in the scene (-1: the scene it is worn in); -1 when none.
  std::function<int32_t(int32_t in_team, int32_t in_scene_index, int32_t in_inventory_index)> equipment_wearer;
  sprite_of<int32_t, int32_t> slot_symbol_pic;  // by equipment type and sub type

  // --- trophies ---
  sprite_of<int32_t> trophy_pic;
  std::function<std::string(int32_t)> trophy_name;
  std::function<std::optional<trophy_row>(int32_t)> trophy_data;
  std::function<std::optional<ability_row>(int32_t)> ability_data;
  std::function<int32_t(int32_t in_ability_index)> stat_type;  // -1: no stat
  sprite_of<int32_t> stat_icon;

  static picture_links& instance();
  void reset_to_defaults();
};

// The common-atlas sprite of a name; null when the atlas or the name is missing.
engine::sprite_ptr common_sprite(std::string_view in_name);
// The common-atlas sprite "reward_box_key-{grade}" for the key grades 0..5; null otherwise.
engine::sprite_ptr reward_box_key_sprite(int32_t in_key_index);

}  // namespace ns_ui
