/*
 * Installs two callbacks that look up their managers when called: one gives an item's
 * reinforcement chance, the other opens the disassembly selection.
 */
#include "blacksmith_links.h"

#include "goods/reward_overview_links.h"
#include "items/blacksmith_mgr.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_links.h"
#include "items/equipment_mgr.h"

namespace client {

void connect_blacksmith_links() {
  ns_equipment::equipment_links::instance().reinforcement_prob = [](int32_t in_inventory_index) {
    const auto item = ns_equipment::equipment_info_mgr_my::instance().get_info_using_inventory_index(in_inventory_index);
    return ns_blacksmith::blacksmith_mgr::instance().get_reinforcement_prob(item.get());
  };
  ns_reward::reward_overview_links::instance().show_equipment_disassemble = [](int32_t) {
    // The integer argument is ignored, and only a result of exactly 1 counts as shown.
    return ns_equipment::equipment_mgr::instance().show_select_disassemble() == 1;
  };
}

}  // namespace client
