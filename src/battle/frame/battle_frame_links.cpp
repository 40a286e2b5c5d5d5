/*
 * Keeps the one shared link set and empties it by assigning a fresh one.
 */
#include "battle/frame/battle_frame_links.h"

namespace ns_scene_ingame {

battle_frame_links& battle_frame_links::instance() {
  static battle_frame_links links;
  return links;
}

void battle_frame_links::reset_to_defaults() { *this = battle_frame_links(); }

}  // namespace ns_scene_ingame
