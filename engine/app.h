#pragma once
// engine::app: owns the scene tree, the routines, the frame time, the scene
// and template registrations, the application services and the random
// sources, and ticks them all, one frame per step(), in this fixed order:
//
//   1. input        tick hooks of tick_phase::input (the input snapshot first)
//   2. time         frame count + 1, scaled and unscaled time advance
//   3. starts       start() of components that woke since the last frame,
//                   in the order they woke (and ones those starts wake)
//   4. updates      update() of every started, enabled, active component,
//                   in creation order
//   5. routines     routines waiting on next_frame / wait_seconds /
//                   wait_seconds_realtime whose wait is over, in start order
//   6. late updates late_update(), in creation order
//   7. systems      tick hooks of tick_phase::tweens, ::skeletons,
//                   ::async_loads, ::http, in that order; within a phase the
//                   engine's own system first (the tweens, the skeletons,
//                   the loads), however late it was made, then the other
//                   hooks in the order registered
//   8. end of frame routines waiting on end_of_frame, in start order
//   9. destroys     objects and components destroyed this frame, in the order
//                   destroy() was called: on_disable, on_destroy, then gone
//  10. scene load   the scene asked for this frame, if any: every object not
//                   kept across loads is destroyed, the scene is built and
//                   the scene listeners are told its name
//
// Nothing else decides the order of game code within a frame. Only one app
// is current at a time: the one constructed last that still exists.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app_services.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/templates.h"
#include "engine/time.h"

namespace engine {

class game_object;
namespace detail {
class world;
class routine_scheduler;
class hook_list;
}  // namespace detail

enum class tick_phase { input, tweens, skeletons, async_loads, http, END };

struct app_config {
  uint64_t logic_seed = 1;
  uint64_t presentation_seed = 2;
  // The services to use; null: a local_app_services.
  std::unique_ptr<app_services> services;
};

class app {
 public:
  using tick_hook = std::function<void()>;
  using scene_listener = std::function<void(const std::string& in_scene_name)>;

  explicit app(app_config in_config = {});
  // Destroys every object (on_disable, on_destroy) and stops every routine.
  ~app();
  app(const app&) = delete;
  app& operator=(const app&) = delete;

  // The current app, null when none exists.
  static app* current() noexcept;

  // Runs one frame whose unscaled time is in_unscaled_dt seconds (negative
  // or non-finite counts as 0) and during which in_wall_dt seconds passed on
  // the wall clock (negative: the unscaled time). Refused (0) when called
  // from inside a frame or from game code the engine is calling (an awake,
  // an on_enable, ...).
  int step(float in_unscaled_dt, double in_wall_dt = -1.0);

  struct run_options {
    int64_t frames = -1;     // stop after this many frames; -1: until quit
    // true: each frame is 1/target fps, no sleeping; the wall clock still
    // advances by the time that really passed.
    bool fixed_step = false;
    // Called after each frame (a window draws and reads its events here, the
    // headless play waits for the server's answers); false stops the loop.
    // Its time counts into the next frame's wall time. Empty: nothing is called.
    std::function<bool()> after_frame = nullptr;
  };
  // The frame loop: steps until the services' quit or the frame count, with
  // a real clock paced to the target frame rate (60 by default) unless
  // fixed_step. Returns the number of frames run.
  int64_t run(const run_options& in_options);

  // Tick hooks run at their phase (see the order above). Returns an id > 0;
  // 0 for an empty hook or phase END. Removing is harmless for unknown ids
  // and allowed from inside a hook (1 when removed, else 0).
  int add_tick_hook(tick_phase in_phase, tick_hook in_hook);
  int remove_tick_hook(int in_id);
  // Told the name of each scene once it is built.
  void add_scene_listener(scene_listener in_listener);

  // Scenes (engine/scene.h): registration and loading, the same as the free functions.
  int register_scene(std::string_view in_name, scene_builder in_builder);
  int load_scene(std::string_view in_name);
  const std::string& scene_name() const noexcept;

  const frame_time& time() const noexcept { return *time_; }
  // The speed set last; it takes effect at the next frame's time advance.
  float time_scale() const noexcept { return requested_scale_; }
  // See engine/time.h.
  int set_time_scale(float in_scale) noexcept;
  app_services& services() noexcept { return *services_; }
  random_source& logic_random() noexcept { return logic_random_; }
  random_source& presentation_random() noexcept { return presentation_random_; }
  // A number no other app of this process has had: tells a new app apart
  // from a destroyed one that stood at the same address.
  uint64_t serial() const noexcept { return serial_; }
  // True between the start and the end of a step.
  bool in_frame() const noexcept { return in_frame_; }
  // Objects that exist now, being destroyed or not.
  int object_count() const noexcept;

  // Internals for the engine's own sources.
  // As add_tick_hook for an engine system (detail::per_app_state): it runs
  // before every other hook of its phase, so what those hooks see of it does
  // not depend on whether it was made before or after them.
  int add_system_hook(tick_phase in_phase, tick_hook in_hook);
  detail::world& world() noexcept { return *world_; }
  detail::routine_scheduler& scheduler() noexcept { return *scheduler_; }

 private:
  void run_hooks(tick_phase in_phase);
  void advance_time(float in_unscaled_dt, double in_wall_dt) noexcept;
  void notify_scene(const std::string& in_name);

  app* previous_;
  std::unique_ptr<app_services> services_;
  random_source logic_random_;
  random_source presentation_random_;
  std::unique_ptr<frame_time> time_;
  std::unique_ptr<detail::routine_scheduler> scheduler_;
  std::unique_ptr<detail::world> world_;
  std::unique_ptr<detail::hook_list> hooks_;
  std::vector<scene_listener> scene_listeners_;
  float requested_scale_ = 1.0f;
  bool in_frame_ = false;
  uint64_t serial_;
};

}  // namespace engine
