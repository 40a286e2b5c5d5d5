#pragma once
// The looks of pictures that stand alone: a template that is one picture,
// and a body in the world that shows one (a story scene's moon, an arena's
// candle). Each takes the name of its picture in the common atlas, drawn
// by its stand-in while it has no art; none is made without a look.
#include <optional>
#include <string_view>

#include "engine/color.h"
#include "engine/templates.h"
#include "engine/vec.h"

namespace engine {
class game_object;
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

// A world patch of plain colour: a sprite renderer without a sprite, the
// object scaled to the patch's size and centred at the point.
engine::game_object* world_patch(engine::game_object& io_parent, const char* in_name, engine::vec2 in_center,
                                 engine::vec2 in_size, engine::color in_color, int in_order);
// A backdrop in the world (a battle's sky or ground, the lobby's
// landscape) over the box of that centre and size: with the art set's
// picture of that name, copies of it side by side, each in_aspect times as
// wide as the box is high (upright copies draw as one blit each; a
// mirrored one would take the slow path of turned pictures); without, one patch of the colour over the box, or nothing without a
// colour. Each body is named in_name and sorts at in_order.
void build_backdrop(engine::game_object& io_parent, const char* in_name, std::string_view in_picture,
                    engine::vec2 in_center, engine::vec2 in_size, float in_aspect, std::optional<engine::color> in_color,
                    int in_order);

}  // namespace ns_ui
