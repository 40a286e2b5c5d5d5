#pragma once
// One state object of type T per app, for engine services that keep per-app
// state of their own (input, asynchronous loads, tweens, skeletons). It is
// made on first use in the current app and ticked at `in_phase`; the app's
// tick hook owns it, so it goes when the app goes, and a later app standing
// at the same address never inherits it.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/app.h"

namespace engine::detail {

// The current app's T; null without a current app, or when it has none yet
// and `in_create` is false.
template <class T, class Tick>
T* per_app_state(tick_phase in_phase, Tick in_tick, bool in_create = true) {
  struct entry {
    const app* owner;
    std::weak_ptr<T> state;
  };
  static std::vector<entry> entries;
  app* current = app::current();
  if (!current) return nullptr;
  std::erase_if(entries, [](const entry& e) { return e.state.expired(); });
  for (const entry& e : entries)
    if (e.owner == current) return e.state.lock().get();
  if (!in_create) return nullptr;
  auto made = std::make_shared<T>();
  current->add_tick_hook(in_phase, [made, in_tick] { in_tick(*made); });
  entries.push_back({current, made});
  return made.get();
}

}  // namespace engine::detail
