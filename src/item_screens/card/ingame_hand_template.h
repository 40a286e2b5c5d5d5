#pragma once
// The battle hand's tree: five cards side by side at the foot of the battle
// HUD, each a tap area over a card body that rises when ready, with its
// countdown, glow and flash.
namespace engine {
class game_object;
}

namespace ns_card_ui::ingame {

class ingame_list;

inline constexpr int HAND_SIZE = 5;

// Builds the hand on io_root (a HUD child the caller places) and answers it.
ingame_list* build_card_hand(engine::game_object& io_root);

}  // namespace ns_card_ui::ingame
