/*
 * Creates the chosen controls from their templates under the HUD root and hands back pointers to
 * them. Each option gates its own group, and a group that is off leaves its pointers null. The
 * joker group differs: one template is made, and its other two parts are looked up inside it.
 */
#include "battle/controls/battle_controls.h"

#include <string_view>

#include "battle/controls/battle_controls_templates.h"
#include "battle/controls/joker.h"
#include "battle/controls/joker_control.h"
#include "battle/controls/joker_list.h"
#include "battle/controls/scroll_control.h"
#include "battle/controls/skill_control.h"
#include "battle/controls/sleep_mode_button.h"
#include "battle/controls/speed_change.h"
#include "battle/controls/tactics_attack.h"
#include "battle/controls/tactics_move.h"
#include "engine/templates.h"

namespace ns_scene_ingame {

namespace {

// Null when nothing was made or when the made object has no T; in the second case the object is
// still left under the parent.
template <class T>
T* make_control(engine::game_object& in_parent, std::string_view in_path) {
  engine::game_object* made = engine::instantiate(in_path, &in_parent);
  return made != nullptr ? made->get_component<T>() : nullptr;
}

// Accepts a null root, so the result of a failed joker bar can be passed straight in.
template <class T>
T* find_in(engine::game_object* in_root, std::string_view in_child) {
  engine::game_object* found = in_root != nullptr ? in_root->find_child(in_child) : nullptr;
  return found != nullptr ? found->get_component<T>() : nullptr;
}

}  // namespace

battle_controls build_battle_controls(engine::game_object& in_hud_root, const battle_controls_options& in_options) {
  battle_controls made;
  if (in_options.speed) {
    made.speed = make_control<speed_change>(in_hud_root, control_paths::SPEED_CHANGE);
    made.skill = make_control<skill_control>(in_hud_root, control_paths::SKILL_CONTROL);
  }
  if (in_options.sleep) made.sleep = make_control<ns_scene_game::sleep_mode>(in_hud_root, control_paths::SLEEP_MODE);
  if (in_options.tactics) {
    made.attack = make_control<tactics_attack>(in_hud_root, control_paths::TACTICS_ATTACK);
    made.move = make_control<tactics_move>(in_hud_root, control_paths::TACTICS_MOVE);
  }
  if (in_options.jokers) {
    made.joker_help = make_control<joker>(in_hud_root, control_paths::JOKER);
    // The list and the toggle are children built by the bar's template, so the names below must
    // match the ones given there. Without a bar both stay null.
    engine::game_object* bar = made.joker_help != nullptr ? made.joker_help->owner() : nullptr;
    made.jokers = find_in<joker_list>(bar, "joker_list");
    made.joker_auto = find_in<joker_control>(bar, "joker_control");
  }
  if (in_options.camera) made.camera = make_control<scroll_control>(in_hud_root, control_paths::SCROLL_CONTROL);
  return made;
}

}  // namespace ns_scene_ingame
