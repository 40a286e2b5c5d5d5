/*
 * Gathers the registration of five template groups in one call and adds up their counts.
 */
#include "parties/party_popup_templates.h"

#include "parties/obj_make_condition.h"
#include "parties/obj_make_equipment_select_templates.h"
#include "parties/party_load_templates.h"
#include "parties/party_unequip_templates.h"
#include "parties/party_warning_templates.h"

namespace ns_party {

// C++ leaves the order of the calls within this sum open, so no group may rely on another being
// registered first.
int register_party_popup_templates() {
  return load::register_party_load_templates() + register_party_warning_templates() +
         unequip::register_party_unequip_templates() +
         ns_obj_make::equipment_select::register_obj_make_equipment_select_templates() +
         ns_obj_make::register_condition_templates();
}

}  // namespace ns_party
