/*
 * Creates the shared links, with all entries empty, on first use.
 */
#include "arena/pvp/pvp_links.h"

namespace ns_pvp {

pvp_links& pvp_links::instance() {
  static pvp_links links;
  return links;
}

}  // namespace ns_pvp
