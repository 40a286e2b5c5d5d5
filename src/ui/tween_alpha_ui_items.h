#pragma once
// Shared by the two UI fades: the UI graphics a fade covers.
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"

namespace tween_alpha_ui_items {

// With in_is_include_children every UI graphic of the object and of all its
// descendants, inactive ones included, depth first; else the object's own
// graphic (none when it has none).
inline std::vector<engine::ref<engine::graphic>> collect(const engine::game_object* in_object,
                                                         bool in_is_include_children) {
  std::vector<engine::ref<engine::graphic>> items;
  if (!in_object) return items;
  if (in_is_include_children) {
    for (engine::graphic* g : in_object->get_components_in_children<engine::graphic>(true)) items.emplace_back(g);
  } else if (engine::graphic* g = in_object->get_component<engine::graphic>()) {
    items.emplace_back(g);
  }
  return items;
}

}  // namespace tween_alpha_ui_items
