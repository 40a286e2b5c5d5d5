/*
 * Keeps one world_map_links, built with empty links on first use.
 */
#include "world_map/world_map_links.h"

namespace map {

world_map_links& world_map_links::instance() {
  static world_map_links links;
  return links;
}

}  // namespace map
