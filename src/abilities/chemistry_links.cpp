/*
 * Provides the one shared chemistry_links, created on first use.
 */
#include "abilities/chemistry_links.h"

namespace ns_chemistry {

chemistry_links& chemistry_links::instance() {
  static chemistry_links links;
  return links;
}

}  // namespace ns_chemistry
