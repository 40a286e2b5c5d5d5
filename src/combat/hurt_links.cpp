/*
 * Holds the one shared set of links, created empty on first use.
 */
#include "combat/hurt_links.h"

namespace ns_unit {

hurt_links& hurt_links::instance() {
  static hurt_links links;
  return links;
}

}  // namespace ns_unit
