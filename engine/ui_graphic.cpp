/*
 * Works out what a graphic shows and whether it can be hit, from its own values and the components
 * on and above its object, and gives images their names and clamped fill.
 */
#include "engine/ui_graphic.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/ui_canvas.h"
#include "engine/ui_rect_transform.h"

namespace engine {

// The factors multiply: a colour alpha of 0.5 in a group of 0.5, with the renderer alpha at 1,
// gives 0.25.
float graphic::visible_alpha() const { return color_.a * renderer_alpha_ * canvas_group::alpha_at(owner()); }

bool graphic::is_raycastable() const {
  return raycast_target_ && is_active_and_enabled() && get_component<rect_transform>() &&
         canvas_group::blocks_raycasts_at(owner());
}

canvas* graphic::get_canvas() const { return get_component_in_parent<canvas>(true); }

std::string_view shape_name(image_shape in_shape) noexcept {
  switch (in_shape) {
    case image_shape::arrow_left: return "arrow-left";
    case image_shape::arrow_right: return "arrow-right";
    case image_shape::arrow_up: return "arrow-up";
    case image_shape::arrow_down: return "arrow-down";
    case image_shape::none: break;
  }
  return {};
}

std::string_view image::sprite_name() const noexcept {
  return sprite_ ? std::string_view(sprite_->name) : std::string_view();
}

void image::set_fill_amount(float in_amount) noexcept {
  if (std::isnan(in_amount)) in_amount = 0.0f;
  set_look(fill_amount_, std::fmin(1.0f, std::fmax(0.0f, in_amount)));
}

}  // namespace engine
