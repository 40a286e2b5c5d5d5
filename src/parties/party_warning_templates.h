#pragma once
// The object tree of PARTY_WARNING, registered with the popup templates:
// the lines item_party, item_soldier, item_card, item_equipment (each with
// txt, btn_auto, btn_manual; this order is the order of auto all's fixes),
// btn_start, btn_confirm, btn_auto_all. The count registered.
namespace ns_party {

int register_party_warning_templates();

}  // namespace ns_party
