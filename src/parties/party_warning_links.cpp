/*
 * Holds the one shared set of popup openers, created on first use.
 */
#include "parties/party_warning_links.h"

namespace ns_party::warning {

party_warning_links& party_warning_links::instance() {
  static party_warning_links links;
  return links;
}

}  // namespace ns_party::warning
