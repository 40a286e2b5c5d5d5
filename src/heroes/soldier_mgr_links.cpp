/*
 * Holds the program's single set of facade links, created empty on first use.
 */
#include "heroes/soldier_mgr_links.h"

namespace ns_unit::soldier {

soldier_mgr_links& soldier_mgr_links::instance() {
  static soldier_mgr_links links;
  return links;
}

}  // namespace ns_unit::soldier
