#include "engine/resource_state.h"

#include <vector>

#include "engine/app.h"

namespace engine {
namespace detail {
namespace {

// One entry per app that has used resources. The weak pointer expires when
// that app's hooks (which own the state) are destroyed, so a later app at the
// same address never inherits it; nested apps keep their own.
struct anchor {
  const app* owner = nullptr;
  std::weak_ptr<resource_state> state;
};

std::vector<anchor>& anchors() {
  static std::vector<anchor> list;
  return list;
}

}  // namespace

resource_state* current_resources() {
  app* a = app::current();
  if (!a) return nullptr;
  auto& list = anchors();
  std::erase_if(list, [](const anchor& an) { return an.state.expired(); });
  for (const anchor& an : list)
    if (an.owner == a) return an.state.lock().get();
  auto made = std::make_shared<resource_state>();
  resource_state* raw = made.get();
  a->add_tick_hook(tick_phase::async_loads, [held = made] { complete_due_loads(*held); });
  list.push_back({a, made});
  return raw;
}

}  // namespace detail
}  // namespace engine
