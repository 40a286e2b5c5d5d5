/*
 * Holds the single shared link table, constructed empty on first use.
 */
#include "units/unit_view_links.h"

namespace ns_unit {

unit_view_links& unit_view_links::instance() {
  static unit_view_links links;
  return links;
}

}  // namespace ns_unit
