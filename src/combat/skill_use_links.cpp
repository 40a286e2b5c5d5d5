/*
 * Keeps one shared set of entries, created at the first call.
 */
#include "combat/skill_use_links.h"

namespace ns_unit {

skill_use_links& skill_use_links::instance() {
  static skill_use_links links;
  return links;
}

}  // namespace ns_unit
