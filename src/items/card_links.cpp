/*
 * Holds the one card_links object that all callers of instance share.
 */
#include "items/card_links.h"

namespace ns_card {

card_links& card_links::instance() {
  static card_links links;
  return links;
}

}  // namespace ns_card
