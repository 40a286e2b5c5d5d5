#pragma once
// One state object of type T per app, for engine services that keep per-app
// state of their own (input, asynchronous loads, tweens, skeletons). It is
// made on first use in the current app and ticked at `in_phase`; the app's
// tick hook owns it, so it goes when the app goes, and a later app standing
// at the same address never inherits it.
#include <algorithm>
#include <cstdint>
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
  // The answer for the app asked last. Nothing can remove the hook that owns
  // the state, so it lives as long as that app, which its serial tells apart
  // from a later app at the same address.
  static uint64_t last_serial = 0;
  static T* last_state = nullptr;
  app* current = app::current();
  if (!current) return nullptr;
  if (last_state && current->serial() == last_serial) return last_state;
  std::erase_if(entries, [](const entry& e) { return e.state.expired(); });
  T* found = nullptr;
  for (const entry& e : entries)
    if (e.owner == current) found = e.state.lock().get();
  if (!found && in_create) {
    auto made = std::make_shared<T>();
    current->add_tick_hook(in_phase, [made, in_tick] { in_tick(*made); });
    entries.push_back({current, made});
    found = made.get();
  }
  if (found) {
    last_serial = current->serial();
    last_state = found;
  }
  return found;
}

}  // namespace engine::detail
