/*
 * Holds the one shared sub-weapon manager, built on first use.
 */
#include "combat/equipment_sub_mgr.h"

namespace ns_equipment_sub {

equipment_sub_mgr& equipment_sub_mgr::instance() {
  static equipment_sub_mgr mgr;
  return mgr;
}

}  // namespace ns_equipment_sub
