#pragma once
// What the scene manager and the scene bases need of higher subsystems, in
// one place that each of them fills once at start-up (app/ composes them).
// A link left empty answers as "absent": not a new player, no guild mode, no
// select popup shown, an empty name, and a call that does nothing.
#include <functional>
#include <string>
#include <string_view>

namespace ns_scene {

struct scene_links {
  // Back key: empty the back-key stack.
  std::function<void()> reset_back_key;
  // Session: the relogin path with a reason (popup, further sends stopped).
  std::function<int(std::string_view)> server_error;
  // Popup manager: cancel pending shows and forget the shown popups.
  std::function<void()> reset_popups;
  // Select popups: the dungeon and dark-eye select popups give the scene
  // they show (-1 while not shown); the arena and tower ones whether they show.
  std::function<int()> dungeon_select_scene;
  std::function<bool()> is_pvp_select_shown;
  std::function<int()> dark_eye_select_scene;
  std::function<bool()> is_infinity_tower_select_shown;
  // Arena and challenge tables: a dungeon's or dark eye's own name, and the
  // arena's label of a party set ("" when unknown).
  std::function<std::string(int)> battle_scene_table_name;
  std::function<std::string(int)> pvp_set_label;

  static scene_links& instance();
};

}  // namespace ns_scene
