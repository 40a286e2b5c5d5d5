/*
 * Holds the one shared table of links, built on first use.
 */
#include "units/unit_kind_links.h"

namespace ns_unit {

unit_kind_links& unit_kind_links::instance() {
  static unit_kind_links links;
  return links;
}

}  // namespace ns_unit
