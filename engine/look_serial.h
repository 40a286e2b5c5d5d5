#pragma once
// What a frame draws changes only through the engine's setters: a
// transform, a graphic's look, an object's name, tag or flags, a camera, a
// figure's animation. Each setter that changes a value counts it here, so a
// window whose count and tree shape (the world's shape serial) stand still
// has nothing new to draw and need not even look. One count for the
// process: a change in one app only has another app's window look again.
#include <cstdint>
#include <utility>

namespace engine {

namespace detail {
inline uint64_t look_changes = 1;
}  // namespace detail

inline uint64_t look_serial() noexcept { return detail::look_changes; }
inline void note_look_change() noexcept { ++detail::look_changes; }

// Sets the field, counting a change only when the value differs (game code
// sets the same label or place every frame).
template <class T, class U>
void set_look(T& io_field, U&& in_value) {
  if (io_field == in_value) return;
  io_field = std::forward<U>(in_value);
  note_look_change();
}

}  // namespace engine
