#pragma once
// The templates of the tactics popups and of their list entries.
namespace engine {
class game_object;
}

namespace ns_tactics {

// The tactics editor's part (the hero list, the rules by action tab, the
// help) under in_part, as TACTICS_MANAGE and the hero management popup's
// tactics tab place it.
void build_tactics_part(engine::game_object& io_part);

// Registers TACTICS_SAVE, TACTICS_MANAGE and their entries. The number registered now.
int register_tactics_popup_templates();

}  // namespace ns_tactics
