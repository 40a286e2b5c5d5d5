#pragma once
// Placing a screen's parts in their parent's rectangle, so a layout reads
// the same at every screen size: stretched over the whole parent, or pinned
// at a point of it (a corner, an edge's middle, the centre). y points up: a
// part pinned at a TOP anchor moves down with a negative offset. Templates
// make their parts here, keep decoration out of the pointer's way and lay
// out a row or grid once it is filled, so every screen is placed one way.
#include <string_view>

#include "engine/vec.h"

namespace engine {
class button;
class image;
class game_object;
class rect_transform;
}  // namespace engine

namespace ns_ui {

// Named points of a parent's rectangle, as shares of its size, for pinning.
namespace at {
inline constexpr engine::vec2 TOP_LEFT{0.0f, 1.0f};
inline constexpr engine::vec2 TOP{0.5f, 1.0f};
inline constexpr engine::vec2 TOP_RIGHT{1.0f, 1.0f};
inline constexpr engine::vec2 LEFT{0.0f, 0.5f};
inline constexpr engine::vec2 MIDDLE{0.5f, 0.5f};
inline constexpr engine::vec2 RIGHT{1.0f, 0.5f};
inline constexpr engine::vec2 BOTTOM_LEFT{0.0f, 0.0f};
inline constexpr engine::vec2 BOTTOM{0.5f, 0.0f};
inline constexpr engine::vec2 BOTTOM_RIGHT{1.0f, 0.0f};
}  // namespace at

// The object's rectangle (added when missing) covers its parent's.
engine::rect_transform* stretch_over_parent(engine::game_object& io_obj);
// The object's rectangle (added when missing) covers its parent's height
// and the share of its width from in_from to in_to (0..1): a row's column.
engine::rect_transform* span_in_parent(engine::game_object& io_obj, float in_from, float in_to);
// Anchors at in_anchor (shares of the parent's size, 0..1 each), the
// rectangle's in_size, the rectangle's own point at in_anchor (its corner
// or edge's middle that faces the parent's) in_offset away from that point.
engine::rect_transform* pin_in_parent(engine::game_object& io_obj, engine::vec2 in_anchor, engine::vec2 in_offset,
                                      engine::vec2 in_size);
// The same for a part whose own parts were pinned in it already: a
// rectangle keeps its parts' positions when it is resized, so each part
// under it is put back at its anchors afterwards.
engine::rect_transform* repin_in_parent(engine::game_object& io_obj, engine::vec2 in_anchor, engine::vec2 in_offset,
                                        engine::vec2 in_size);

// A new child "in_name" of in_parent with a fresh rectangle (the parent's
// centre, the default size): a template's part before it is pinned.
engine::game_object* add_part(engine::game_object& in_parent, std::string_view in_name);
// The same, pinned at once (see pin_in_parent).
engine::game_object* add_pinned(engine::game_object& in_parent, std::string_view in_name, engine::vec2 in_anchor,
                                engine::vec2 in_offset, engine::vec2 in_size);
// Makes the graphics of a decoration (a text, a picture, a badge, and what
// it holds) no raycast targets, so it never stands between a tap and the
// control under it. Graphics on a control (an object that takes clicks or
// drags, an input field, a drop-down) and below one stay targets. Returns
// how many graphics it changed.
int make_decoration(engine::game_object& io_obj);
// Makes the object a clear tap area: an invisible picture over its
// rectangle that takes taps, and the button they reach. Every clear tap
// area is made this way.
engine::button* make_clear_tap(engine::game_object& io_obj);
// Makes the image a selection frame: over its parent's whole rectangle, an
// outline in the selection's colour that leaves what it frames in view, and
// no tap target. Every selection frame is made this way.
engine::image* make_selection_frame(engine::image& io_frame);
// A list's start position (its first item's place from the view's centre)
// that puts the first item of in_item's size in the view's top left corner:
// a list lays out from its centre otherwise, so items past the half lie
// outside its mask, where no tap reaches them.
engine::vec3 first_item_at_top_left(engine::vec2 in_view, engine::vec2 in_item);
// Lays out a row, grid or list after it was filled: runs the layout
// controllers and grid places at and under the object now, deepest first,
// so its items never share one spot until a later frame. Returns how many ran.
int rebuild_filled(engine::game_object& io_obj);
// Makes the object (an open list of options) draw and take taps in front of
// whatever was laid out after it: a canvas of its own, one sorting order
// above the one it stands on.
void put_in_front(engine::game_object& io_obj);

}  // namespace ns_ui
