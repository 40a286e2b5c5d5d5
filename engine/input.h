#pragma once
// Injected input. Nothing reads a device: the client's window layer and the
// tests feed the live state (feed_*), and at the start of every frame, in the
// app's input phase, the live state is copied into a snapshot that every
// component reads for the whole frame. So two components asking the same
// question in one frame always get the same answer.
//
// Edges: a key that went down since the last snapshot reads key_down() for
// exactly one frame; one that went up reads key_up() for one frame. A press
// and release fed between two frames still shows both edges in the next
// frame (key() then reads false), so a quick tap is never lost.
//
// The device's back key is reported as key_code::escape, and the first touch
// as key_code::mouse0 with its position as the pointer position, so game code
// polls one key for mouse and finger alike.
//
// The state belongs to the current app and is made on first use; without an
// app the feeds do nothing and every read answers "nothing held".
#include <cstdint>

#include "engine/vec.h"

namespace engine {

// Mouse buttons, the few keys the game reads, and the letter keys and the
// two Control keys the developer tools read for their shortcuts.
enum class key_code {
  mouse0, mouse1, mouse2, escape, enter, tab,
  a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
  left_control, right_control,
  // Space, and any other keyboard key without a code of its own (digits,
  // arrows, function keys): enough for "press any key".
  space, other,
  END
};

// The letter's key (either case); END for anything else.
key_code letter_key(char in_letter);

namespace input {

// --- feeding (tests, the client's window layer) ---
// The key's live state. An out-of-range key is ignored.
void feed_key(key_code in_key, bool in_down);
// The pointer's live position in screen pixels, origin bottom left.
void feed_pointer(vec2 in_screen_pos);
// Fingers on the screen now (0 on desktop); negative counts as 0.
void feed_touch_count(int in_count);
// Adds wheel movement (vertical, positive away from the player); the
// snapshot takes the sum fed since the last frame and the feed restarts at 0.
void feed_wheel(float in_amount);
// Forgets every live key, touch and wheel amount (the pointer stays).
void feed_clear();

// --- reading (this frame's snapshot) ---
bool key(key_code in_key);
bool key_down(key_code in_key);
// Whether any key (mouse buttons included) went down since the last snapshot.
bool any_key_down();
bool key_up(key_code in_key);
vec2 pointer_position();
int touch_count();
float wheel();

}  // namespace input
}  // namespace engine
