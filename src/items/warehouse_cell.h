#pragma once
// One item of the warehouse's lists: its size, the gap between items (six
// columns and three rows fit a list's view) and its parts, so every tab's
// items are built alike.
#include "engine/vec.h"

namespace engine {
class game_object;
}  // namespace engine

namespace ns_warehouse::manage {

inline constexpr engine::vec2 ITEM_SIZE{104.0f, 104.0f};
inline constexpr float ITEM_GAP = 8.0f;

// The item's root rectangle, of the item size.
void size_cell(engine::game_object& io_root);
// A frame picture that takes the tap and a button on the object.
void add_cell_frame(engine::game_object& io_obj);
// A picture "in_name" a little inside its parent; decoration.
engine::game_object* add_cell_picture(engine::game_object& in_parent, const char* in_name);
// A text "in_name" across its parent at the anchor (an edge's middle or the
// centre); decoration.
engine::game_object* add_cell_text(engine::game_object& in_parent, const char* in_name, engine::vec2 in_anchor);

}  // namespace ns_warehouse::manage
