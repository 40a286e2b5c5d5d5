/*
 * Creates the one ticket manager on first use; both constructor lists run in ticket order, D
 * before C.
 */
#include "items/equipment_analyze_mgr.h"

namespace ns_equipment_analyze {

equipment_analyze_mgr& equipment_analyze_mgr::instance() {
  static equipment_analyze_mgr mgr;
  return mgr;
}

equipment_analyze_mgr::equipment_analyze_mgr()
    : material_mgr_base({"equipment_analyze-0", "equipment_analyze-1"}, {"EQUIPMENT_ANALYZE_D", "EQUIPMENT_ANALYZE_C"}) {}

}  // namespace ns_equipment_analyze
