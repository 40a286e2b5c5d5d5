#pragma once
// Reading the reward popups' parameters strictly: a parameter of another type
// refuses the popup (its content stays as it was).
#include <any>
#include <cstddef>

#include "frame/logic_enums.h"

namespace ns_reward {

// True when the list holds at least in_count parameters.
inline bool has_params(const logic::enums::obj_list& in_list, size_t in_count) {
  return in_list && in_list->size() >= in_count;
}

// The parameter as T; false when it holds another type.
template <class T>
bool read_param(const logic::enums::obj_list& in_list, size_t in_index, T& out_value) {
  const T* found = in_list && in_index < in_list->size() ? std::any_cast<T>(&(*in_list)[in_index]) : nullptr;
  if (!found) return false;
  out_value = *found;
  return true;
}

}  // namespace ns_reward
