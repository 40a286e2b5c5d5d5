#pragma once
// Typed text into the engine's input (see engine/input.h): the window layer
// and the tests feed the player's typing here, a character or a Backspace at
// a time, and it edits the focused input field at once (text is no key
// state, so it takes no snapshot).
#include <string_view>

namespace engine::input {

// Appends the text to the focused field; 1 when an active focused field took it, else 0.
int feed_text(std::string_view in_text);
// The focused field drops its last (UTF-8) character; 1 when an active focused field took it, else 0.
int feed_backspace();
// Enter: the focused field's editing ends (its end-of-editing listeners run); 1 when a field took it, else 0.
int feed_end_edit();

}  // namespace engine::input
