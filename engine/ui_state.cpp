#include "engine/ui_state.h"

#include <memory>
#include <vector>

#include "engine/app.h"

namespace engine::detail {
namespace {

// One entry per app that has used input or the UI kit. The weak pointer
// expires when that app's hooks (which own the state) go, so a later app at
// the same address never inherits it.
struct anchor {
  const app* owner = nullptr;
  std::weak_ptr<ui_state> state;
};

std::vector<anchor>& anchors() {
  static std::vector<anchor> list;
  return list;
}

}  // namespace

void take_input_snapshot(ui_state& in_state) {
  in_state.snap = in_state.live;
  in_state.live.down.fill(false);
  in_state.live.up.fill(false);
  in_state.live.wheel = 0.0f;
}

ui_state* current_ui() {
  app* a = app::current();
  if (!a) return nullptr;
  auto& list = anchors();
  std::erase_if(list, [](const anchor& an) { return an.state.expired(); });
  for (const anchor& an : list)
    if (an.owner == a) return an.state.lock().get();
  auto made = std::make_shared<ui_state>();
  ui_state* raw = made.get();
  a->add_tick_hook(tick_phase::input, [held = made] { take_input_snapshot(*held); });
  list.push_back({a, made});
  return raw;
}

}  // namespace engine::detail
