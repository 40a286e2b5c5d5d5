/*
 * Holds the one shared set of factories; a reset replaces it whole, leaving each factory empty.
 */
#include "battle/sides/side_links.h"

namespace ns_team {

side_links& side_links::instance() {
  static side_links links;
  return links;
}

void side_links::reset_to_defaults() { *this = side_links(); }

}  // namespace ns_team
