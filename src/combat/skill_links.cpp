/*
 * Holds the one process-wide set of links, built on first use.
 */
#include "combat/skill_links.h"

namespace ns_skill {

skill_links& skill_links::instance() {
  static skill_links links;
  return links;
}

}  // namespace ns_skill
