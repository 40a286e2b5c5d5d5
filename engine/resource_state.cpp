/*
 * Finds the current app's resource_state through per_app_state, with complete_due_loads as its
 * async_loads step.
 */
#include "engine/resource_state.h"

#include <vector>

#include "engine/per_app_state.h"

namespace engine {
namespace detail {
resource_state* current_resources() {
  return per_app_state<resource_state>(tick_phase::async_loads, [](resource_state& s) { complete_due_loads(s); });
}

}  // namespace detail
}  // namespace engine
