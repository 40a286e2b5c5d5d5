/*
 * Holds the one shared set of links, made on first use.
 */
#include "combat/ability_engine_links.h"

namespace ns_unit {

ability_engine_links& ability_engine_links::instance() {
  static ability_engine_links links;
  return links;
}

}  // namespace ns_unit
