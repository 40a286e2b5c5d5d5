#include "engine/ui_button.h"

#include <algorithm>

#include "engine/game_object.h"

namespace engine {

bool button::is_interactable() const {
  return interactable_ && is_active_and_enabled() && canvas_group::interactable_at(owner());
}

int button::add_on_click(listener in_listener) {
  if (!in_listener) return 0;
  listeners_.push_back({++last_id_, std::move(in_listener)});
  return last_id_;
}

int button::remove_on_click(int in_id) {
  return std::erase_if(listeners_, [in_id](const entry& e) { return e.id == in_id; }) > 0 ? 1 : 0;
}

int button::click() {
  if (!is_interactable()) return 0;
  // A listener may add or remove listeners (or destroy the button): run the list as it stood.
  const std::vector<entry> snapshot = listeners_;
  for (const entry& e : snapshot) e.fn();
  return 1;
}

void button::on_pointer_click(const pointer_event_data&) { click(); }

}  // namespace engine
