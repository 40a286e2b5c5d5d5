/*
 * Keeps one shared set of links, built on first use.
 */
#include "parties/party_load_links.h"

namespace ns_party::load {

party_load_links& party_load_links::instance() {
  static party_load_links links;
  return links;
}

}  // namespace ns_party::load
