/*
 * Holds the one shared set of links, created on first use.
 */
#include "parties/party_links.h"

namespace ns_party {

party_links& party_links::instance() {
  static party_links links;
  return links;
}

}  // namespace ns_party
