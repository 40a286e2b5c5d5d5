#pragma once
// What the card screens give the client at start-up: the card view and its
// icons, the stage select's card faces, the card manage popup, and the
// battle hand's builder.
namespace engine {
class game_object;
}

namespace ns_card_ui {

// The number of templates registered now.
int register_card_screen_templates();
// Builds the battle hand on a HUD child.
void build_battle_hand(engine::game_object& io_hand);

}  // namespace ns_card_ui
