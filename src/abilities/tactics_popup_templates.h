#pragma once
// The templates of the tactics popups and of their list entries.
namespace ns_tactics {

// Registers TACTICS_SAVE, TACTICS_MANAGE and their entries. The number registered now.
int register_tactics_popup_templates();

}  // namespace ns_tactics
