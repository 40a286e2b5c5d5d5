#pragma once
// Adds the in-battle controls to a battle HUD object, so the stage battle's
// HUD and the other modes' HUDs share them. The templates must be registered
// (register_battle_control_templates). The movement selector's object is
// what the HUD base takes as its `tactics_move` part.
#include "engine/game_object.h"

namespace ns_scene_game {
class sleep_mode;
}

namespace ns_scene_ingame {

class speed_change;
class skill_control;
class tactics_attack;
class tactics_move;
class joker;
class joker_list;
class joker_control;
class scroll_control;

struct battle_controls_options {
  bool speed = true;    // speed button and automatic skill toggle
  bool sleep = true;    // sleep button
  bool tactics = true;  // both team-wide tactic selectors
  bool jokers = true;   // joker bar with its toggle and help
  bool camera = true;   // camera-following toggle
};

// What was made; a control not asked for, or whose template is missing, is null.
struct battle_controls {
  speed_change* speed = nullptr;
  skill_control* skill = nullptr;
  ns_scene_game::sleep_mode* sleep = nullptr;
  tactics_attack* attack = nullptr;
  tactics_move* move = nullptr;
  joker* joker_help = nullptr;
  joker_list* jokers = nullptr;
  joker_control* joker_auto = nullptr;
  scroll_control* camera = nullptr;
};

battle_controls build_battle_controls(engine::game_object& in_hud_root, const battle_controls_options& in_options);

}  // namespace ns_scene_ingame
