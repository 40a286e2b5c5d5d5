#pragma once
// The templates of the tactics popups and their entries. TACTICS_MANAGE has
// no template yet, so showing it answers false.
namespace ns_tactics {

// Registers the save-slot popup and its slot entry. The number registered now.
int register_tactics_popup_templates();

}  // namespace ns_tactics
