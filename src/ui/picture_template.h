#pragma once
// The looks of pictures that stand alone: a template that is one picture,
// and a body in the world that shows one (a story scene's moon, an arena's
// candle). Each takes the name of its picture in the common atlas, drawn
// by its stand-in while it has no art; none is made without a look.
#include <optional>
#include <string_view>

#include "engine/templates.h"
#include "engine/vec.h"

namespace engine {
class sprite_renderer;
}  // namespace engine

namespace ns_ui {

// The world body shows the named picture of the common atlas; false, and a
// patch of the ground colour, when the atlas lacks it.
bool make_common_prop(engine::sprite_renderer& io_body, std::string_view in_sprite);
// The builder of a template that is one picture: an image showing the named
// picture of the common atlas, of that size at its parent's centre, or over
// the whole parent without a size. Empty for an empty name, so that its
// registration fails.
engine::template_builder picture_template(std::string_view in_sprite, std::optional<engine::vec2> in_size = std::nullopt);

}  // namespace ns_ui
