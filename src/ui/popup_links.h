#pragma once
// What the popups use of the services around them (the game's pause, the busy
// indicator, the button-click sound, the back-key stack), gathered in one
// place so the popup code reads the same whichever of them exists yet.
#include "ui/popup_enum.h"

namespace ns_popup::links {

// The game's pause (settings and session state).
bool is_pause();
// Sets the game's pause.
void set_pause(bool in_is_pause);
// The loading screen's busy indicator.
void show_indicator();
void hide_indicator();
// The common button-click effect.
void play_click_sound();
// The back-key stack's (POPUP, index) entry: added on top (an equal entry is
// moved there), or removed.
void back_stack_add(popup_enum::index in_index);
void back_stack_remove(popup_enum::index in_index);

}  // namespace ns_popup::links
