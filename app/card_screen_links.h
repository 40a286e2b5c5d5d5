#pragma once

namespace client {

// The card screens joined to the client: their templates, the stage HUD's
// battle hand, the world map menu's card button and the scene label's stage names.
void connect_card_screen_links();

}  // namespace client
