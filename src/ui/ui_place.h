#pragma once
// Placing a screen's parts in their parent's rectangle, so a layout reads
// the same at every screen size: stretched over the whole parent, or pinned
// at a point of it (a corner, an edge's middle, the centre).
#include "engine/vec.h"

namespace engine {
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
// Anchors at in_anchor (shares of the parent's size, 0..1 each), the
// rectangle's in_size, the rectangle's own point at in_anchor (its corner
// or edge's middle that faces the parent's) in_offset away from that point.
engine::rect_transform* pin_in_parent(engine::game_object& io_obj, engine::vec2 in_anchor, engine::vec2 in_offset,
                                      engine::vec2 in_size);

}  // namespace ns_ui
