/*
 * Holds the one shared set of links, created on first use.
 */
#include "arena/tower/tower_links.h"

namespace ns_infinity_tower {

tower_links& tower_links::instance() {
  static tower_links links;
  return links;
}

}  // namespace ns_infinity_tower
