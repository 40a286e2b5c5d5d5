/*
 * Creates the one shared set of links on first use, with its entries still empty.
 */
#include "ui/tutorial_links.h"

namespace ns_tutorial {

tutorial_links& tutorial_links::instance() {
  static tutorial_links links;
  return links;
}

}  // namespace ns_tutorial
