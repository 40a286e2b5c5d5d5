/*
 * Creates the shared manager on first use and returns it.
 */
#include "arena/pvp/pvp_connect_mgr.h"

namespace ns_pvp {

pvp_connect_mgr& pvp_connect_mgr::instance() {
  static pvp_connect_mgr mgr;
  return mgr;
}

}  // namespace ns_pvp
