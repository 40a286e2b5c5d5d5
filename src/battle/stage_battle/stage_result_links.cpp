/*
 * Holds the two shared objects as function-local statics, each built on its first instance() call.
 */
#include "battle/stage_battle/stage_result_links.h"

namespace ns_scene_game {

stage_result_links& stage_result_links::instance() {
  static stage_result_links links;
  return links;
}

stage_result_events& stage_result_events::instance() {
  static stage_result_events events;
  return events;
}

}  // namespace ns_scene_game
