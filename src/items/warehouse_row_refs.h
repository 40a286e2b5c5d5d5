#pragma once
// The warehouse rows' look-up of their named children.
#include "engine/game_object.h"
#include "engine/ref.h"

namespace ns_warehouse::manage {

// The T of the child in_name of in_root; null when either is missing.
template <class T>
engine::ref<T> child_of(const engine::game_object* in_root, const char* in_name) {
  engine::game_object* obj = in_root->find_child(in_name);
  return engine::ref<T>(obj ? obj->get_component<T>() : nullptr);
}

}  // namespace ns_warehouse::manage
