#pragma once
// What differs between the team-wide attack selector and the movement
// selector: their types and which battle types offer them, names, the store's
// choice and select event, tutorials, tags and the item template. The
// selector, list and item classes are written once over a family.
#include <string>
#include <string_view>
#include <type_traits>

#include "abilities/tactics_enum.h"
#include "frame/multicast_event.h"
#include "frame/shared_enums.h"
#include "ui/tutorial_enum.h"

namespace ns_scene_ingame {

enum class tactics_kind { ATTACK, MOVE };

template <tactics_kind KIND>
struct tactics_family {
  static constexpr bool IS_ATTACK = KIND == tactics_kind::ATTACK;
  using tactics_enum = ns_tactics::tactics_enum;
  using tuto = ns_tutorial::tutorial_enum;
  using type = std::conditional_t<IS_ATTACK, tactics_enum::all_attack_type, tactics_enum::all_move_type>;

  static constexpr int TYPE_END = IS_ATTACK ? int{tactics_enum::all_attack_type::END}
                                            : int{tactics_enum::all_move_type::END};
  static constexpr std::string_view TAG =
      IS_ATTACK ? "ns_scene_ingame.tactics_attack" : "ns_scene_ingame.tactics_move";
  static constexpr std::string_view TAG_SUB =
      IS_ATTACK ? "scene_game.tactics_attack_sub" : "scene_game.tactics_move_sub";
  static constexpr std::string_view TAG_SUB_ITEM =
      IS_ATTACK ? "scene_game.tactics_attack_sub_item" : "scene_game.tactics_move_sub_item";
  static constexpr std::string_view PATH_ITEM =
      IS_ATTACK ? "prefab/ingame/tactics/attack_sub_item" : "prefab/ingame/tactics/move_sub_item";
  static constexpr tuto::index TUTORIAL = IS_ATTACK ? tuto::TACTICS_ALL_ATTACK : tuto::TACTICS_ALL_MOVE;
  static constexpr tuto::state::value STATE_BTN =
      IS_ATTACK ? tuto::state::FIND_TACTICS_ATTACK_BTN : tuto::state::FIND_TACTICS_MOVE_BTN;
  static constexpr tuto::state::value STATE_SUB_BTN =
      IS_ATTACK ? tuto::state::FIND_TACTICS_ATTACK_SUB_BTN : tuto::state::FIND_TACTICS_MOVE_SUB_BTN;
  // Opening and closing the attack list hides and shows the movement
  // selector; the HUD shows and hides the movement selector itself.
  static constexpr bool RAISES_MOVE_VISIBLE = IS_ATTACK;

  // Attack: DEFENSE and VS leave out the offense-only types. Move: DEFENSE
  // offers every type, other battle types leave out the defense-only ones.
  static bool is_enable_type(map::map_enum::battle_type in_battle_type, int in_type);
  static std::string str_name(int in_type);
  // The table's name and description; false without a record.
  static bool get_record(int in_type, std::string& out_name, std::string& out_desc);
  // My side's choice for the current battle type, and storing a new one.
  static int current_type();
  static void set_type(int in_type);
  static multicast_event<void(int, int)>& select_event();
};

using tactics_attack_family = tactics_family<tactics_kind::ATTACK>;
using tactics_move_family = tactics_family<tactics_kind::MOVE>;

}  // namespace ns_scene_ingame
