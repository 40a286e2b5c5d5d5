/*
 * Adds frame time times ScrollSpeed to an offset and hands it to the renderer found at start.
 */
#include "ui/scroll_mapping.h"

#include "engine/game_object.h"
#include "engine/time.h"

void scroll_mapping::start() { material_ = get_component<engine::renderer>(); }

void scroll_mapping::update() {
  Target_Offset += engine::delta_time() * ScrollSpeed;
  if (material_) material_->set_main_texture_offset({Target_Offset, 0.0f});
}
