/*
 * Keeps the screen size, the sorting layer resolver and the grey material name in the current
 * app's UI state, which each function looks up anew.
 */
#include "engine/ui_screen.h"

#include <cmath>

#include "engine/look_serial.h"
#include "engine/ui_state.h"

namespace engine {

vec2 screen_size() {
  const detail::ui_state* s = detail::current_ui();
  return s ? s->screen : detail::ui_state{}.screen;
}

int set_screen_size(vec2 in_size) {
  detail::ui_state* s = detail::current_ui();
  if (!s) return -1;
  // NaN compares false with everything, so the size checks alone would let it through.
  if (!std::isfinite(in_size.x) || !std::isfinite(in_size.y) || in_size.x < 1.0f || in_size.y < 1.0f) return 0;
  set_place(s->screen, in_size);
  return 1;
}

void set_sorting_layer_rank(std::function<int(std::string_view)> in_resolver) {
  if (detail::ui_state* s = detail::current_ui()) s->sorting_layer_rank = std::move(in_resolver);
}

int sorting_layer_rank(std::string_view in_layer_name) {
  const detail::ui_state* s = detail::current_ui();
  // Calling an empty std::function throws, so the resolver is tested before use.
  return s && s->sorting_layer_rank ? s->sorting_layer_rank(in_layer_name) : 0;
}

void set_grey_material(std::string_view in_name) {
  if (detail::ui_state* s = detail::current_ui()) s->grey_material = in_name;
}

bool is_grey_material(std::string_view in_name) {
  const detail::ui_state* s = detail::current_ui();
  // An unset material matches nothing, not even an empty in_name.
  return s && !s->grey_material.empty() && s->grey_material == in_name;
}

}  // namespace engine
