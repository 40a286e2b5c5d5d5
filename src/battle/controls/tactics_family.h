#pragma once
// What differs between the team-wide attack selector and the movement
// selector: their types and which battle types offer them, names, the store's
// choice and select event, tutorials, tags and the item template. The
// selector, list and item classes are written once over a family.
#include <string>
#include <string_view>

#include "abilities/tactics_enum.h"
#include "frame/multicast_event.h"
#include "frame/shared_enums.h"
#include "ui/tutorial_enum.h"

namespace ns_scene_ingame {

struct tactics_attack_family {
  using type = ns_tactics::tactics_enum::all_attack_type;
  static constexpr int TYPE_END = ns_tactics::tactics_enum::all_attack_type::END;
  static constexpr std::string_view TAG = "ns_scene_ingame.tactics_attack";
  static constexpr std::string_view TAG_SUB = "scene_game.tactics_attack_sub";
  static constexpr std::string_view TAG_SUB_ITEM = "scene_game.tactics_attack_sub_item";
  static constexpr std::string_view PATH_ITEM = "prefab/ingame/tactics/attack_sub_item";
  static constexpr ns_tutorial::tutorial_enum::index TUTORIAL = ns_tutorial::tutorial_enum::TACTICS_ALL_ATTACK;
  static constexpr ns_tutorial::tutorial_enum::state::value STATE_BTN =
      ns_tutorial::tutorial_enum::state::FIND_TACTICS_ATTACK_BTN;
  static constexpr ns_tutorial::tutorial_enum::state::value STATE_SUB_BTN =
      ns_tutorial::tutorial_enum::state::FIND_TACTICS_ATTACK_SUB_BTN;
  // Opening and closing this list hides and shows the movement selector.
  static constexpr bool RAISES_MOVE_VISIBLE = true;

  // DEFENSE and VS leave out the offense-only types; other battle types offer all.
  static bool is_enable_type(map::map_enum::battle_type in_battle_type, int in_type);
  static std::string str_name(int in_type);
  // The table's name and description; false without a record.
  static bool get_record(int in_type, std::string& out_name, std::string& out_desc);
  static int current_type();
  static void set_type(int in_type);
  static multicast_event<void(int, int)>& select_event();
};

struct tactics_move_family {
  using type = ns_tactics::tactics_enum::all_move_type;
  static constexpr int TYPE_END = ns_tactics::tactics_enum::all_move_type::END;
  static constexpr std::string_view TAG = "ns_scene_ingame.tactics_move";
  static constexpr std::string_view TAG_SUB = "scene_game.tactics_move_sub";
  static constexpr std::string_view TAG_SUB_ITEM = "scene_game.tactics_move_sub_item";
  static constexpr std::string_view PATH_ITEM = "prefab/ingame/tactics/move_sub_item";
  static constexpr ns_tutorial::tutorial_enum::index TUTORIAL = ns_tutorial::tutorial_enum::TACTICS_ALL_MOVE;
  static constexpr ns_tutorial::tutorial_enum::state::value STATE_BTN =
      ns_tutorial::tutorial_enum::state::FIND_TACTICS_MOVE_BTN;
  static constexpr ns_tutorial::tutorial_enum::state::value STATE_SUB_BTN =
      ns_tutorial::tutorial_enum::state::FIND_TACTICS_MOVE_SUB_BTN;
  // The HUD shows and hides this selector itself.
  static constexpr bool RAISES_MOVE_VISIBLE = false;

  // DEFENSE offers every type; other battle types leave out the defense-only ones.
  static bool is_enable_type(map::map_enum::battle_type in_battle_type, int in_type);
  static std::string str_name(int in_type);
  static bool get_record(int in_type, std::string& out_name, std::string& out_desc);
  static int current_type();
  static void set_type(int in_type);
  static multicast_event<void(int, int)>& select_event();
};

}  // namespace ns_scene_ingame
