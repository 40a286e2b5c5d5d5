/*
 * Builds three kinds of standing pictures: world bodies with a sprite, tiled backdrops and
 * one-image UI templates. The backdrop goes through world_patch for its plain colour and for each
 * picture copy alike, so position, scale and sorting are set in one place. The template only
 * captures its inputs; its components are added when the builder runs on a root.
 */
#include "ui/picture_template.h"

#include <string>
#include <utility>

#include "engine/art_set.h"
#include "engine/game_object.h"
#include "engine/ui_art_frame.h"
#include "engine/renderer.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "ui/part_looks.h"
#include "ui/ui_place.h"

namespace ns_ui {

bool make_common_prop(engine::sprite_renderer& io_body, std::string_view in_sprite) {
  engine::sprite_ptr picture = common_picture(in_sprite);
  // The tint changes only on a miss; a found picture keeps the colour the renderer already had.
  if (!picture) io_body.set_color(GROUND_COLOR);
  io_body.set_sprite(std::move(picture));
  return io_body.get_sprite() != nullptr;
}

engine::game_object* world_patch(engine::game_object& io_parent, const char* in_name, engine::vec2 in_center,
                                 engine::vec2 in_size, engine::color in_color, int in_order) {
  engine::game_object* obj = engine::create_object(in_name, &io_parent);
  obj->set_local_position({in_center.x, in_center.y, 0.0f});
  obj->set_local_scale({in_size.x, in_size.y, 1.0f});
  auto* body = obj->add_component<engine::sprite_renderer>();
  body->set_color(in_color);
  body->set_sorting_order(in_order);
  return obj;
}

void build_backdrop(engine::game_object& io_parent, const char* in_name, std::string_view in_picture,
                    engine::vec2 in_center, engine::vec2 in_size, float in_aspect, std::optional<engine::color> in_color,
                    int in_order) {
  if (engine::art_set::current().state(in_picture) != engine::art_state::art) {
    if (in_color) world_patch(io_parent, in_name, in_center, in_size, *in_color, in_order);
    return;
  }
  const float width = in_size.y * in_aspect, left = in_center.x - in_size.x / 2.0f, right = left + in_size.x;
  const engine::color shade = in_color.value_or(engine::color{1, 1, 1, 1});
  // Copies start at the left edge and the last may overhang the right one: a 10 by 4 box centred
  // at 0 with aspect 1.5 gets copies centred at -2 and 4, reaching 7. The step is height times
  // aspect, so both must be positive for x to advance.
  for (float x = left; x < right; x += width) {
    engine::game_object* copy =
        world_patch(io_parent, in_name, {x + width / 2.0f, in_center.y}, {width, in_size.y}, shade, in_order);
    copy->add_component<engine::art_frame>()->set_picture(in_picture);
  }
}

engine::template_builder picture_template(std::string_view in_sprite, std::optional<engine::vec2> in_size) {
  if (in_sprite.empty()) return {};
  // The name is copied into the builder because the caller's view may be gone when it runs.
  return [sprite = std::string(in_sprite), in_size](engine::game_object& io_root) {
    if (in_size)
      io_root.add_component<engine::rect_transform>()->set_size(*in_size);
    else
      stretch_over_parent(io_root);
    make_common_picture(*io_root.add_component<engine::image>(), sprite);
  };
}

}  // namespace ns_ui
