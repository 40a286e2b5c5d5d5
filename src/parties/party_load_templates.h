#pragma once
// The object trees of PARTY_LOAD and PARTY_LOAD_EXCEPTION and the scene row
// template, registered with the popup templates. The count registered.
namespace ns_party::load {

int register_party_load_templates();

}  // namespace ns_party::load
