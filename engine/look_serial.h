#pragma once
// What a frame draws changes only through the engine's setters: a
// transform, a graphic's look, an object's name, tag or flags, a camera, a
// figure's animation. Each setter that changes a value counts it here, so a
// window whose count and tree shape (the world's shape serial) stand still
// has nothing new to draw and need not even look. One count for the
// process: a change in one app only has another app's window look again.
//
// A second count, the place count, goes up only for what can change where a
// tap lands or which control takes it: a transform, a rectangle, an active
// or enabled flag, a canvas, scaler or camera, and the tap flags (a
// button's or group's interactable, a group's blocks-raycasts, a graphic's
// raycast target). A text or a colour leaves it, so a countdown's second
// is drawn without the controls under it being looked at again. A place
// change is a look change too.
#include <cstdint>
#include <utility>

namespace engine {

namespace detail {
inline uint64_t look_changes = 1;
inline uint64_t place_changes = 1;
}  // namespace detail

inline uint64_t look_serial() noexcept { return detail::look_changes; }
inline void note_look_change() noexcept { ++detail::look_changes; }
inline uint64_t place_serial() noexcept { return detail::place_changes; }
inline void note_place_change() noexcept {
  ++detail::place_changes;
  ++detail::look_changes;
}

// Sets the field, counting a change only when the value differs (game code
// sets the same label or place every frame).
template <class T, class U>
void set_look(T& io_field, U&& in_value) {
  if (io_field == in_value) return;
  io_field = std::forward<U>(in_value);
  note_look_change();
}

// The same for a field that can move a tap (see above).
template <class T, class U>
void set_place(T& io_field, U&& in_value) {
  if (io_field == in_value) return;
  io_field = std::forward<U>(in_value);
  note_place_change();
}

}  // namespace engine
