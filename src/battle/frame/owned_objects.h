#pragma once
// Destroying the objects behind a list of component references, as the
// result lists do when they rebuild.
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"

namespace ns_scene_ingame {

template <class T>
void destroy_owners(std::vector<engine::ref<T>>& io_list) {
  for (const engine::ref<T>& each : io_list)
    if (T* held = each.get()) engine::destroy(held->owner());
  io_list.clear();
}

}  // namespace ns_scene_ingame
