#include "ui/touch_layer.h"

#include "engine/game_object.h"
#include "engine/ui_canvas.h"

namespace ns_ui {

bool touch_layer::add_on_click(listener in_listener) {
  if (!in_listener) return false;
  listeners_.push_back(std::move(in_listener));
  return true;
}

void touch_layer::on_pointer_click(const engine::pointer_event_data&) {
  if (!is_active_and_enabled() || !engine::canvas_group::interactable_at(owner())) return;
  // A listener may add listeners or destroy the layer: run the list as it stood.
  const std::vector<listener> snapshot = listeners_;
  for (const listener& fn : snapshot) fn();
}

}  // namespace ns_ui
