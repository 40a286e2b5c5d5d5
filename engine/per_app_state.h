#pragma once
// One state object of type T per app, for engine services that keep per-app
// state of their own (input, asynchronous loads, tweens, skeletons). It is
// made on first use in the current app and ticked at `in_phase`, before the
// phase's other hooks however late it was made; the app's tick hook owns it,
// so it goes when the app goes, and a later app standing at the same address
// never inherits it.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/app.h"

namespace engine::detail {

// The answer for the app asked last, per state type and tick. Nothing can
// remove the hook that owns the state, so it lives as long as that app, which
// its serial tells apart from a later app at the same address. Constant
// initialised, so the many asks per frame test no guard.
template <class T, class Tick>
struct last_per_app_state {
  static inline uint64_t serial = 0;
  static inline T* state = nullptr;
};

// The look-up of an app not asked last: finds its T, or makes it and its hook.
template <class T, class Tick>
[[gnu::noinline]] T* find_per_app_state(app& in_current, tick_phase in_phase, Tick in_tick, bool in_create) {
  struct entry {
    const app* owner;
    std::weak_ptr<T> state;
  };
  static std::vector<entry> entries;
  std::erase_if(entries, [](const entry& e) { return e.state.expired(); });
  T* found = nullptr;
  for (const entry& e : entries)
    if (e.owner == &in_current) found = e.state.lock().get();
  if (!found && in_create) {
    auto made = std::make_shared<T>();
    in_current.add_system_hook(in_phase, [made, in_tick] { in_tick(*made); });
    entries.push_back({&in_current, made});
    found = made.get();
  }
  if (found) {
    last_per_app_state<T, Tick>::serial = in_current.serial();
    last_per_app_state<T, Tick>::state = found;
  }
  return found;
}

// The current app's T; null without a current app, or when it has none yet
// and `in_create` is false.
template <class T, class Tick>
T* per_app_state(tick_phase in_phase, Tick in_tick, bool in_create = true) {
  using last = last_per_app_state<T, Tick>;
  app* current = app::current();
  if (!current) return nullptr;
  if (last::state && current->serial() == last::serial) return last::state;
  return find_per_app_state<T>(*current, in_phase, in_tick, in_create);
}

}  // namespace engine::detail
