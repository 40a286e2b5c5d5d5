/*
 * Holds the one shared set of links, created on first use.
 */
#include "ui/option_links.h"

namespace option {

option_links& option_links::instance() {
  static option_links links;
  return links;
}

}  // namespace option
