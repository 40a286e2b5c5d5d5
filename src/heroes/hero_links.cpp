/*
 * Holds the one shared set of links, built on first use.
 */
#include "heroes/hero_links.h"

namespace ns_unit::hero {

hero_links& hero_links::instance() {
  static hero_links links;
  return links;
}

}  // namespace ns_unit::hero
