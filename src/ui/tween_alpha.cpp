#include "ui/tween_alpha.h"

#include <utility>

#include "engine/game_object.h"
#include "engine/renderer.h"

namespace {

// The colour of the object's renderer's material; nothing without a renderer.
void set_color_material(engine::game_object* in_game_obj, const engine::color& in_color) {
  if (!in_game_obj) return;
  if (auto* r = in_game_obj->get_component<engine::renderer>()) r->set_material_color(in_color);
}

}  // namespace

void tween_alpha::play(engine::tween_params in_params) {
  set_color_material(owner(), engine::color{1.0f, 1.0f, 1.0f, alpha_from_});
  engine::tween_fade(owner(), alpha_to_, std::move(in_params));
}
