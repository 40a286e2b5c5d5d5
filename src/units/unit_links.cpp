/*
 * Provides the single, shared, mutable table of links.
 */
#include "units/unit_links.h"

namespace ns_unit {

unit_links& unit_links::instance() {
  // Built on first call, every entry empty.
  static unit_links links;
  return links;
}

}  // namespace ns_unit
