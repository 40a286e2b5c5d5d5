#pragma once
// The start of a battle from the dungeon and dark eye select popups, once
// every check passed: the scene already running resets its battle (the game
// reset on the event hub; false when nobody listens) and the popup hides;
// another scene is switched to, with `io_is_clicked` set while the switch
// runs and cleared again when it was refused.
#include <cstdint>

namespace ns_popup {
class popup;
}

namespace ns_modes {

bool enter_battle_scene(ns_popup::popup& io_popup, bool& io_is_clicked, int32_t in_scene_index,
                        int32_t in_running_scene_index);

}  // namespace ns_modes
