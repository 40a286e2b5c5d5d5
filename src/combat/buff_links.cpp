/*
 * Keeps the one shared link set; without a link, dropping the target of a unit without data does
 * nothing.
 */
#include "combat/buff_links.h"

#include "units/unit.h"

namespace ns_unit {

buff_links& buff_links::instance() {
  static buff_links links;
  return links;
}

void buff_links::drop_target(unit& io_unit) const {
  if (reset_target) {
    reset_target(io_unit);
  } else if (io_unit.data() != nullptr) {
    io_unit.data()->reset_target();
  }
}

}  // namespace ns_unit
