#pragma once
// The looks of a template's parts that carry no art of their own. An image
// without a sprite is drawn as a patch of its colour, and a fresh colour is
// opaque white: a part a template builds without a picture gets its look
// here, one way for each kind, so none is painted as a white block.
//
//   panel      a popup's panel, or a panel laid over a screen
//   ground     a list's, a row's or a box's back: a shade under the panel's
//   cell       an entry on a ground (an empty inventory cell, a grid's square)
//   check      a chosen tab's or a ticked option's mark; over a picture, its outline
//   veil       a translucent dark cover over an entry that cannot be chosen
//   badge      a small mark in the badge colour ("new", an alarm)
//   arrow      a drawn arrow pointing its way, in the arrow colour
//   picture    a named sprite of the common atlas (a button's symbol),
//              drawn by its stand-in while it has no art
#include <string_view>

#include "engine/color.h"
#include "engine/sprite.h"
#include "engine/ui_graphic.h"

namespace engine {
class game_object;
class image;
}  // namespace engine

namespace ns_ui {

inline constexpr engine::color PANEL_COLOR{0.13f, 0.15f, 0.2f, 1.0f};
inline constexpr engine::color GROUND_COLOR{0.09f, 0.1f, 0.14f, 1.0f};
inline constexpr engine::color CELL_COLOR{0.17f, 0.2f, 0.27f, 1.0f};
inline constexpr engine::color BADGE_COLOR{0.9f, 0.25f, 0.2f, 1.0f};
inline constexpr engine::color CHECK_COLOR{0.95f, 0.8f, 0.3f, 1.0f};
inline constexpr engine::color VEIL_COLOR{0.0f, 0.0f, 0.0f, 0.5f};
// A picture's lock mark.
inline constexpr engine::color LOCK_COLOR{0.85f, 0.3f, 0.25f, 1.0f};

inline constexpr engine::color ARROW_COLOR = CHECK_COLOR;

// The ways the templates' arrows point.
namespace arrow {
inline constexpr engine::image_shape LEFT = engine::image_shape::arrow_left;
inline constexpr engine::image_shape RIGHT = engine::image_shape::arrow_right;
inline constexpr engine::image_shape UP = engine::image_shape::arrow_up;
inline constexpr engine::image_shape DOWN = engine::image_shape::arrow_down;
}  // namespace arrow

// The image becomes a panel: no sprite, the panel colour.
engine::image* make_panel(engine::image& io_panel);
// The image becomes a ground: no sprite, the ground colour.
engine::image* make_ground(engine::image& io_ground);
// The image becomes a cell on a ground: no sprite, the cell colour.
engine::image* make_cell(engine::image& io_cell);
// The image becomes a badge (a "new" mark, an alarm): the badge colour, no tap target.
engine::image* make_badge(engine::image& io_mark);
// The image becomes a check mark (a chosen tab's, a ticked option's): the check colour, no tap target.
engine::image* make_check_mark(engine::image& io_mark);
// The image becomes a mark over a picture (a completed day): an outline in
// the check colour that leaves what it marks in view, no tap target.
engine::image* make_mark_frame(engine::image& io_mark);
// The image becomes a veil: a translucent dark cover over what cannot be
// chosen, no tap target.
engine::image* make_veil(engine::image& io_veil);
// A "new" mark "symbol_new" in the parent's top right corner.
engine::image* add_new_mark(engine::game_object& in_parent);
// The image becomes an arrow pointing that way: no sprite, the arrow colour.
engine::image* make_arrow(engine::image& io_arrow, engine::image_shape in_way);
// The named picture of the common atlas; null while that atlas is not
// loaded (a screen built before the start-up loads it, as in a unit test).
engine::sprite_ptr common_picture(std::string_view in_sprite);
// The image shows the named picture of the common atlas (its stand-in
// while the picture has no art); false, and a ground, when the atlas lacks it.
bool make_common_picture(engine::image& io_image, std::string_view in_sprite);

}  // namespace ns_ui
