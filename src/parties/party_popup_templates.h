#pragma once
// Registers the object trees of the popups built here (party load, load
// exception, warning, unequip, object making's equipment selection) and the
// object-making condition row. The count registered.
namespace ns_party {

int register_party_popup_templates();

}  // namespace ns_party
