#pragma once
// The unit models the hero management screens stand in their cells: made by
// the unit manager under an anchor object, named "unit", and thrown away
// whole when the cell is redrawn.
#include <cstdint>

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
// Takes the model out of its parent and destroys it; null does nothing.
void dispose_model(ns_unit::unit_ui* in_model);

}  // namespace ns_hero_ui::manage
