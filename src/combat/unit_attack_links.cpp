/*
 * Holds the one shared set of hooks, created on first use.
 */
#include "combat/unit_attack_links.h"

namespace ns_unit {

unit_attack_links& unit_attack_links::instance() {
  static unit_attack_links links;
  return links;
}

}  // namespace ns_unit
