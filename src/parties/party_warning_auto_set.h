#pragma once
// The four automatic fixes of the party warning, each on the scene's current
// set: the local stores change without a request per change, then one
// automatic-set request reports them. Candidates go highest level first.
// False when a fix stops at one of its conditions.
#include <cstdint>

namespace ns_party::warning {

// Fills the empty party slots, then the joker slots, with owned heroes outside the set.
bool auto_set_party(int32_t in_scene);
// Gives the set's heroes (party, then jokers) soldiers nobody in the scene employs.
bool auto_set_soldier(int32_t in_scene);
// Fills the empty deck slots with owned cards of kinds the deck lacks; slot 4
// takes only monster cards, the others no monster card.
bool auto_set_card(int32_t in_scene);
// Auto-equip of the set's heroes: suitable items, empty slots only; true when
// at least one item went on.
bool auto_set_equipment(int32_t in_scene);

}  // namespace ns_party::warning
