#pragma once
// The templates of the in-battle controls, built in code: one per control
// ("prefab/ingame/controls/..."), the tactic list items and the GAME_SPEED
// popup. Each control's template holds its widgets and binds its buttons.
#include <string_view>

namespace ns_scene_ingame {

struct control_paths {
  static constexpr std::string_view SPEED_CHANGE = "prefab/ingame/controls/speed_change";
  static constexpr std::string_view SKILL_CONTROL = "prefab/ingame/controls/skill_control";
  static constexpr std::string_view SLEEP_MODE = "prefab/ingame/controls/sleep_mode";
  static constexpr std::string_view TACTICS_ATTACK = "prefab/ingame/controls/tactics_attack";
  static constexpr std::string_view TACTICS_MOVE = "prefab/ingame/controls/tactics_move";
  static constexpr std::string_view JOKER = "prefab/ingame/controls/joker";
  static constexpr std::string_view SCROLL_CONTROL = "prefab/ingame/controls/scroll_control";
};

// Registers every template not yet registered; the number registered now.
int register_battle_control_templates();

}  // namespace ns_scene_ingame
