/*
 * Holds the one shared set of links, created on first use.
 */
#include "battle/sides/reserved_mode_links.h"

namespace ns_team {

reserved_mode_links& reserved_mode_links::instance() {
  static reserved_mode_links links;
  return links;
}

}  // namespace ns_team
