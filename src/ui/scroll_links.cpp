/*
 * Holds the one shared scroll_links object and empties its entries on reset.
 */
#include "ui/scroll_links.h"

namespace ns_scroll {

scroll_links& scroll_links::instance() {
  static scroll_links links;
  return links;
}

void scroll_links::reset_to_defaults() { *this = scroll_links{}; }

}  // namespace ns_scroll
