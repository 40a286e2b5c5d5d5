/*
 * Runs the popup reset held by scene_links, if one is set.
 */
#include "frame/scene_abstract.h"

#include "frame/scene_links.h"

namespace ns_scene {

int scene_abstract::check_exception() {
  if (const auto& reset = scene_links::instance().reset_popups) reset();
  return 1;
}

}  // namespace ns_scene
