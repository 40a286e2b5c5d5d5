#pragma once
// The object tree of PARTY_UNEQUIP and its option and hero cell templates,
// registered with the popup templates. The count registered.
namespace ns_party::unequip {

int register_party_unequip_templates();

}  // namespace ns_party::unequip
