/*
 * Holds the program's single set of record links, created empty on first use.
 */
#include "heroes/soldier_record_links.h"

namespace ns_unit::soldier {

soldier_record_links& soldier_record_links::instance() {
  static soldier_record_links links;
  return links;
}

}  // namespace ns_unit::soldier
