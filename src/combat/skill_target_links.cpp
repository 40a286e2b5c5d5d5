/*
 * Holds the one shared set of links, built on first use.
 */
#include "combat/skill_target_links.h"

namespace ns_unit {

skill_target_links& skill_target_links::instance() {
  static skill_target_links links;
  return links;
}

}  // namespace ns_unit
