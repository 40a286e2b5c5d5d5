/*
 * Holds the single shared set of links, empty until filled.
 */
#include "combat/unit_skill_links.h"

namespace ns_unit {

unit_skill_links& unit_skill_links::instance() {
  static unit_skill_links links;
  return links;
}

}  // namespace ns_unit
