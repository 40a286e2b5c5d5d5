/*
 * Drives the engine frame by frame: run() paces calls to step(), and step() advances the clock,
 * then hands control in turn to the world, the routine scheduler and the tick hooks. The scheduler
 * is built on the frame_time that advance_time() rewrites once per frame. The free functions at
 * the end go through g_current and answer -1, false, empty or null when no app exists.
 */
#include "engine/app.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

#include "engine/routine_scheduler.h"
#include "engine/template_paths.h"
#include "engine/world.h"

namespace engine {

namespace detail {

// Tick hooks per phase: the engine's systems first, then the other hooks,
// each in the order registered. A system is made on first use, and the
// hooks around it must not see it earlier or later in the frame for being
// made before or after them. Removal only clears an entry; the lists are
// compacted after their phase has run. Each entry has a place of its own, so
// a running hook stays where it is when it adds hooks, and a frame's walk
// reads one pointer per hook.
class hook_list {
 public:
  // An id of 0 marks a removed entry still waiting to be erased; ids handed out start at 1.
  struct entry {
    int id;
    app::tick_hook hook;
  };

  int add(tick_phase in_phase, app::tick_hook in_hook, bool in_is_system) {
    const int id = ++last_id_;
    auto& lists = in_is_system ? systems_ : hooks_;
    lists[static_cast<size_t>(in_phase)].push_back(std::make_unique<entry>(entry{id, std::move(in_hook)}));
    return id;
  }

  int remove(int in_id) {
    for (auto* lists : {&systems_, &hooks_})
      for (auto& phase : *lists)
        for (auto& e : phase)
          if (e->id == in_id && in_id > 0) {
            // The hook itself stays alive here: it may be the one running, and destroying it
            // mid-call would take its captures away.
            e->id = 0;
            removed_ = true;
            return 1;
          }
    return 0;
  }

  void run(tick_phase in_phase) {
    run_list(systems_[static_cast<size_t>(in_phase)]);
    run_list(hooks_[static_cast<size_t>(in_phase)]);
    // Erasing waits until both walks are over, because shifting entries would upset their indices;
    // every phase is swept, as a hook may remove one from another phase.
    if (removed_) {
      for (auto* lists : {&systems_, &hooks_})
        for (auto& phase : *lists) std::erase_if(phase, [](const std::unique_ptr<entry>& e) { return e->id == 0; });
      removed_ = false;
    }
  }

 private:
  using list = std::vector<std::unique_ptr<entry>>;
  using phase_lists = list[static_cast<size_t>(tick_phase::END)];

  static void run_list(list& io_list) {
    // Hooks added by a hook wait for the next frame.
    const size_t n = io_list.size();
    for (size_t i = 0; i < n; ++i) {
      entry& e = *io_list[i];
      if (e.id != 0) e.hook();
    }
  }

  phase_lists systems_;
  phase_lists hooks_;
  int last_id_ = 0;
  bool removed_ = false;
};

}  // namespace detail

namespace {

uint64_t next_serial() {
  static uint64_t last = 0;
  return ++last;
}
app* g_current = nullptr;
}

// Members build in declaration order, so the scheduler gets a finished frame_time and the world a
// finished scheduler. g_current changes only once all are built.
app::app(app_config in_config)
    : previous_(g_current),
      services_(in_config.services ? std::move(in_config.services) : std::make_unique<local_app_services>()),
      logic_random_(in_config.logic_seed),
      presentation_random_(in_config.presentation_seed),
      time_(std::make_unique<frame_time>()),
      scheduler_(std::make_unique<detail::routine_scheduler>(*time_)),
      world_(std::make_unique<detail::world>(*scheduler_)),
      hooks_(std::make_unique<detail::hook_list>()),
      serial_(next_serial()) {
  g_current = this;
}

app::~app() {
  // Objects go while the scheduler and g_current still stand, so on_disable and on_destroy code
  // can still reach them.
  world_->destroy_all();
  scheduler_->stop_all();
  world_.reset();
  scheduler_.reset();
  if (g_current == this) g_current = previous_;
}

app* app::current() noexcept { return g_current; }

int app::step(float in_unscaled_dt, double in_wall_dt) {
  if (in_frame_ || world_->in_game_code()) return 0;
  in_frame_ = true;
  world_->set_in_frame(true);

  run_hooks(tick_phase::input);
  // Time moves after the input hooks, so they still read the previous frame's time, and a time
  // scale they set already counts in this frame.
  advance_time(in_unscaled_dt, in_wall_dt);
  world_->run_starts();
  world_->run_updates();
  scheduler_->resume_waits();
  world_->run_late_updates();
  run_hooks(tick_phase::tweens);
  run_hooks(tick_phase::skeletons);
  run_hooks(tick_phase::async_loads);
  run_hooks(tick_phase::http);
  scheduler_->resume_end_of_frame();
  world_->queue_due_destroys(time_->time);
  world_->run_destroys();
  world_->run_scene_load([this](const std::string& in_name) { notify_scene(in_name); });

  world_->set_in_frame(false);
  in_frame_ = false;
  return 1;
}

// Bad input is replaced rather than refused, so the totals never run backwards. With dt 0.02,
// scale 0.5 and wall -1, delta is 0.01, unscaled_delta 0.02, and wall_time grows by 0.02.
void app::advance_time(float in_unscaled_dt, double in_wall_dt) noexcept {
  const float dt = std::isfinite(in_unscaled_dt) && in_unscaled_dt > 0.0f ? in_unscaled_dt : 0.0f;
  const double wall = std::isfinite(in_wall_dt) && in_wall_dt >= 0.0 ? in_wall_dt : static_cast<double>(dt);
  frame_time& t = *time_;
  t.frame_count += 1;
  t.scale = requested_scale_;
  t.unscaled_delta = dt;
  t.delta = dt * t.scale;
  t.time += static_cast<double>(t.delta);
  t.unscaled_time += static_cast<double>(dt);
  t.realtime += static_cast<double>(dt);
  t.wall_time += wall;
}

int64_t app::run(const run_options& in_options) {
  using clock = std::chrono::steady_clock;
  int64_t frames = 0;
  auto last = clock::now();
  // A count of -1 is never reached, so only a quit or after_frame ends the loop; 0 returns without
  // a step.
  while (frames != in_options.frames && !services_->quit_requested()) {
    const int fps = services_->target_frame_rate() > 0 ? services_->target_frame_rate() : 60;
    const auto frame_length = std::chrono::duration<double>(1.0 / fps);
    // Nothing is measured yet, so the first frame gets the nominal length, 1/60 s by default;
    // taking the clock after it keeps its own duration out of the second frame.
    if (frames == 0) {
      step(static_cast<float>(frame_length.count()));
      last = clock::now();
    } else if (in_options.fixed_step) {
      const auto now = clock::now();
      step(static_cast<float>(frame_length.count()), std::chrono::duration<double>(now - last).count());
      last = now;
    } else {
      const auto now = clock::now();
      step(std::chrono::duration<float>(now - last).count());
      last = now;
    }
    ++frames;
    if (in_options.after_frame && !in_options.after_frame()) break;
    // From the second frame on, last is when the step began, so work shortens the pause: at 50
    // fps, 5 ms of work leaves about 15 ms of sleep, and a frame over 20 ms gets none.
    if (!in_options.fixed_step)
      std::this_thread::sleep_until(last + std::chrono::duration_cast<clock::duration>(frame_length));
  }
  return frames;
}

int app::add_tick_hook(tick_phase in_phase, tick_hook in_hook) {
  // END is the size of the list arrays, so it would index past their last element; calling an
  // empty std::function would throw.
  if (!in_hook || in_phase == tick_phase::END) return 0;
  return hooks_->add(in_phase, std::move(in_hook), false);
}

int app::add_system_hook(tick_phase in_phase, tick_hook in_hook) {
  if (!in_hook || in_phase == tick_phase::END) return 0;
  return hooks_->add(in_phase, std::move(in_hook), true);
}

int app::remove_tick_hook(int in_id) { return hooks_->remove(in_id); }

void app::run_hooks(tick_phase in_phase) { hooks_->run(in_phase); }

void app::add_scene_listener(scene_listener in_listener) {
  if (in_listener) scene_listeners_.push_back(std::move(in_listener));
}

void app::notify_scene(const std::string& in_name) {
  // The size is read again each round, so a listener added by a listener hears of this scene too;
  // calling a copy keeps the function alive if that addition moves the vector's storage.
  for (size_t i = 0; i < scene_listeners_.size(); ++i) {
    scene_listener listener = scene_listeners_[i];
    listener(in_name);
  }
}

int app::register_scene(std::string_view in_name, scene_builder in_builder) {
  return world_->register_scene(in_name, std::move(in_builder));
}

// A result of 1 means the request was accepted, not that the scene is built: if the world cannot
// load now, step() carries it out at its end.
int app::load_scene(std::string_view in_name) {
  if (!world_->request_scene(in_name)) return 0;
  if (world_->can_load_now())
    world_->run_scene_load([this](const std::string& in_loaded) { notify_scene(in_loaded); });
  return 1;
}

const std::string& app::scene_name() const noexcept { return world_->scene_name(); }

int app::set_time_scale(float in_scale) noexcept {
  // Zero is allowed and freezes scaled time while unscaled time runs on; NaN or infinity would
  // spoil the running total for good.
  if (!std::isfinite(in_scale) || in_scale < 0.0f) return 0;
  requested_scale_ = in_scale;
  return 1;
}

int app::object_count() const noexcept { return static_cast<int>(world_->objects().size()); }

// --- free functions of scene.h and templates.h ---------------------------------

int register_scene(std::string_view in_name, scene_builder in_builder) {
  app* a = app::current();
  return a ? a->register_scene(in_name, std::move(in_builder)) : -1;
}

bool has_scene(std::string_view in_name) {
  app* a = app::current();
  return a && a->world().has_scene(in_name);
}

int load_scene(std::string_view in_name) {
  app* a = app::current();
  return a ? a->load_scene(in_name) : -1;
}

const std::string& active_scene_name() {
  // Static, so the returned reference stays valid when there is no app.
  static const std::string none;
  app* a = app::current();
  return a ? a->scene_name() : none;
}

int register_template(std::string_view in_path, template_builder in_builder) {
  app* a = app::current();
  return a ? a->world().register_template(in_path, std::move(in_builder)) : -1;
}

bool has_template(std::string_view in_path) {
  app* a = app::current();
  return a && a->world().has_template(in_path);
}

std::vector<std::string> template_paths() {
  app* a = app::current();
  return a ? a->world().template_paths() : std::vector<std::string>{};
}

game_object* instantiate(std::string_view in_path, game_object* in_parent) {
  app* a = app::current();
  return a ? a->world().instantiate(in_path, in_parent) : nullptr;
}

}  // namespace engine
