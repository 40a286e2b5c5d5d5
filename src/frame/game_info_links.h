#pragma once
// What the settings and session state needs of higher subsystems, filled once
// at start-up by the composition (app/). A link left empty answers as absent:
// not an arena scene, no list scroll, no buff (ratio 0), the uid ungrouped,
// and a call that does nothing.
#include <functional>
#include <string>

#include "frame/shared_enums.h"

struct game_info_links {
  // Scene manager: the current scene is an arena (PvP) scene.
  std::function<bool()> is_pvp_scene;
  // Scene manager: the party index of the current battle scene.
  std::function<int()> current_scene_party_index;
  // Popup manager: hide the toast popup NOTICE.
  std::function<void()> hide_notice;
  // Notice manager: tell the player the settings could not be written.
  std::function<void()> show_save_fail_notice;
  // Notice manager: tell the player the settings are written again after a failure.
  std::function<void()> show_save_ok_notice;
  // Camera utilities: stop any camera shake.
  std::function<void()> stop_camera_shake;
  // World map manager: select the filter written under the stage nodes.
  std::function<void(map::map_enum::filter_type)> select_map_filter;
  // List view: a list scroll is in progress.
  std::function<bool()> is_list_scrolling;
  // Session's string utility: the uid in groups of four joined with "-".
  std::function<std::string(const std::string&)> uid_seperate;
  // Global buff manager: my team's team-wide ratio of GOLD_ADD and of
  // GOLD_ADD_WHEN_FAIL for a battle scene (unit TEAM, index 0, no filters).
  std::function<float(int in_scene_index)> team_gold_add_ratio;
  std::function<float(int in_scene_index)> team_gold_add_when_fail_ratio;
};
