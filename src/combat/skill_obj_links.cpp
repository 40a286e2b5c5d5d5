/*
 * Creates the one shared set of links on first use.
 */
#include "combat/skill_obj_links.h"

namespace ns_skill_obj {

skill_obj_links& skill_obj_links::instance() {
  static skill_obj_links links;
  return links;
}

}  // namespace ns_skill_obj
