/*
 * Holds the one shared set of links, empty until filled.
 */
#include "network/session_links.h"

namespace ns_network {

session_links& session_links::instance() {
  static session_links links;
  return links;
}

}  // namespace ns_network
