#pragma once
// The unit models the hero management screens stand in their cells: made by
// the unit manager under an anchor object, named "unit", and thrown away
// whole when the cell is redrawn.
#include <cstdint>
#include <string_view>

#include "engine/vec.h"

namespace engine {
class game_object;
}
namespace ns_unit {
class unit_ui;
}

namespace ns_hero_ui::manage {

// The model at (0, 0) with the scale on every axis; null without a parent or for index -1.
ns_unit::unit_ui* make_model(int32_t in_unit_type, int32_t in_index, engine::game_object* in_parent, float in_scale,
                             int32_t in_anchor_preset, bool in_touch_enabled);
// The box a model stands in, pinned in its parent (see ns_ui::pin_in_parent):
// a model made at its parent's top left corner stands there by its feet, so
// the box holds that point, "feet", at its bottom middle, for the model's parent.
engine::game_object* add_figure_box(engine::game_object& io_parent, std::string_view in_name, engine::vec2 in_anchor,
                                    engine::vec2 in_offset, engine::vec2 in_size);
// The point "feet" at the bottom middle of a box placed on its own.
engine::game_object* add_feet(engine::game_object& io_box);
// The figure box's point the model is made under; null without one.
engine::game_object* feet_of(engine::game_object* in_box);
// Takes the model out of its parent and destroys it; null does nothing.
void dispose_model(ns_unit::unit_ui* in_model);

}  // namespace ns_hero_ui::manage
