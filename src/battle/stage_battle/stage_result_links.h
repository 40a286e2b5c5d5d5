#pragma once
// What the stage results need of later subsystems, filled once at start-up
// (app/). An empty link answers as absent: no dungeon entrance (-1), no
// review request, a plain scene change to the world map.
#include <cstdint>
#include <functional>

#include "frame/multicast_event.h"

namespace ns_scene_game {

struct stage_result_links {
  static stage_result_links& instance();

  // Dungeons: the world map stage that leads into the dungeon of a scene (-1 without one).
  std::function<int32_t(int32_t in_scene_index)> dungeon_stage_index;
  // Services: ask for the store-review request when it is due.
  std::function<void()> review_check_show_request;
  // Stage battle: leave for the world map through the battle's controller,
  // which also sends the clears held for a batch; whether the scene changed.
  std::function<bool()> go_world_map;
};

// What later subsystems raise toward the stage results.
struct stage_result_events {
  static stage_result_events& instance();

  // Stories: the story-note viewer raises this when it hides.
  multicast_event<void()> event_story_note_viewer_hide;
};

}  // namespace ns_scene_game
