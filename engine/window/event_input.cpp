/*
 * Translates one SDL event into calls on the engine's input state. feed_event picks the branch by
 * event type; mouse buttons and keys go through helpers that first map SDL's code to a key_code
 * and return 0, feeding nothing, when there is no mapping. Nothing is stored here, so events must
 * be fed in the order they arrive.
 */
#include "engine/window/event_input.h"

#include "engine/input.h"
#include "engine/input_text.h"

namespace engine::window {

namespace {

// With a height of 768, the top row y = 0 gives 767.5 and the bottom row y = 767 gives 0.5, so a
// pixel inside the window never lands on its edge.
vec2 engine_point(int in_x, int in_y, int in_height) {
  // The pixel's centre, with y counted from the bottom.
  return {static_cast<float>(in_x) + 0.5f, static_cast<float>(in_height - in_y) - 0.5f};
}

bool mouse_key(Uint8 in_button, key_code& out) {
  switch (in_button) {
    case SDL_BUTTON_LEFT: out = key_code::mouse0; return true;
    case SDL_BUTTON_RIGHT: out = key_code::mouse1; return true;
    case SDL_BUTTON_MIDDLE: out = key_code::mouse2; return true;
    default: return false;
  }
}

// Known keys without a key_code of their own become other, so that they still count as a key
// press; only SDLK_UNKNOWN is refused.
bool keyboard_key(SDL_Keycode in_key, key_code& out) {
  switch (in_key) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: out = key_code::escape; return true;
    case SDLK_RETURN: case SDLK_KP_ENTER: out = key_code::enter; return true;
    case SDLK_TAB: out = key_code::tab; return true;
    case SDLK_LCTRL: out = key_code::left_control; return true;
    case SDLK_RCTRL: out = key_code::right_control; return true;
    case SDLK_SPACE: out = key_code::space; return true;
    case SDLK_UNKNOWN: return false;
    default:
      // The letter keycodes are the lower-case letters themselves.
      if (in_key >= SDLK_a && in_key <= SDLK_z) {
        out = letter_key(static_cast<char>(in_key));
        return true;
      }
      out = key_code::other;
      return true;
  }
}

int feed_mouse_button(const SDL_MouseButtonEvent& in_event, int in_height) {
  key_code key{};
  if (!mouse_key(in_event.button, key)) return 0;
  const bool down = in_event.state == SDL_PRESSED;
  // The pointer moves before the key changes, so a click is seen at its own position even if no
  // motion event came first.
  input::feed_pointer(engine_point(in_event.x, in_event.y, in_height));
  input::feed_key(key, down);
  if (key == key_code::mouse0) input::feed_touch_count(down ? 1 : 0);
  return 1;
}

int feed_key_event(const SDL_KeyboardEvent& in_event) {
  const bool down = in_event.state == SDL_PRESSED;
  // A Backspace press goes to the text side alone and returns before any key is fed.
  if (down && in_event.keysym.sym == SDLK_BACKSPACE) return input::feed_backspace();
  key_code key{};
  if (!keyboard_key(in_event.keysym.sym, key)) return 0;
  // Enter ends the focused field's editing before the screens see the key.
  if (down && key == key_code::enter) input::feed_end_edit();
  input::feed_key(key, down);
  return 1;
}

}  // namespace

int feed_event(const SDL_Event& in_event, int in_window_height, const std::function<void()>& in_on_close) {
  switch (in_event.type) {
    case SDL_MOUSEMOTION:
      input::feed_pointer(engine_point(in_event.motion.x, in_event.motion.y, in_window_height));
      return 1;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return feed_mouse_button(in_event.button, in_window_height);
    case SDL_MOUSEWHEEL: {
      // A flipped wheel reports its amounts negated, so the sign turns them back: a flipped -1 is
      // fed as +1.
      const float sign = in_event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      input::feed_wheel(sign * in_event.wheel.preciseY);
      return 1;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return feed_key_event(in_event.key);
    case SDL_TEXTINPUT:
      return input::feed_text(in_event.text.text);
    case SDL_QUIT:
      // An empty handler is allowed; the event still counts as handled.
      if (in_on_close) in_on_close();
      return 1;
    default:
      return 0;
  }
}

}  // namespace engine::window
