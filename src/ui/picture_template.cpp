#include "ui/picture_template.h"

#include <string>
#include <utility>

#include "engine/game_object.h"
#include "engine/renderer.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "ui/part_looks.h"
#include "ui/ui_place.h"

namespace ns_ui {

bool make_common_prop(engine::sprite_renderer& io_body, std::string_view in_sprite) {
  engine::sprite_ptr picture = common_picture(in_sprite);
  if (!picture) io_body.set_color(GROUND_COLOR);
  io_body.set_sprite(std::move(picture));
  return io_body.get_sprite() != nullptr;
}

engine::template_builder picture_template(std::string_view in_sprite, std::optional<engine::vec2> in_size) {
  if (in_sprite.empty()) return {};
  return [sprite = std::string(in_sprite), in_size](engine::game_object& io_root) {
    if (in_size)
      io_root.add_component<engine::rect_transform>()->set_size(*in_size);
    else
      stretch_over_parent(io_root);
    make_common_picture(*io_root.add_component<engine::image>(), sprite);
  };
}

}  // namespace ns_ui
