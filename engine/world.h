#pragma once
// Internal: the scene tree of one app, its component lists and its scene and
// template registrations. Game code uses engine/game_object.h, engine/scene.h
// and engine/templates.h instead.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/pass_list.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/templates.h"

namespace engine::detail {

class routine_scheduler;

class world {
 public:
  explicit world(routine_scheduler& in_scheduler) noexcept : scheduler_(in_scheduler) {}
  ~world();

  routine_scheduler& scheduler() noexcept { return scheduler_; }

  // --- tree ---
  game_object* create(std::string_view in_name, game_object* in_parent);
  void attach(game_object& in_object, std::unique_ptr<component> in_component);
  void set_active(game_object& in_object, bool in_active);
  void set_enabled(component& in_component, bool in_enabled);
  int set_parent(game_object& in_object, game_object* in_parent);
  const std::vector<std::unique_ptr<game_object>>& objects() const noexcept { return objects_; }
  // Changes whenever an object is made, changes parent or place among its
  // siblings, gains or loses a component or goes: what is read from the
  // tree's shape holds while it stays the same.
  uint64_t shape_serial() const noexcept { return shape_serial_; }
  // A change of shape made outside the world's own calls (a sibling moved).
  void note_shape_change() noexcept { ++shape_serial_; }

  // --- destroy ---
  void destroy(game_object& in_object);
  void destroy(component& in_component);
  // Queues the object for the destroy phase of the first frame whose scaled
  // time reaches in_due.
  void destroy_at(game_object& in_object, double in_due);
  // Moves the timed destroys that are due at scaled time in_now, in the
  // order they were asked for, to this frame's destroys.
  void queue_due_destroys(double in_now);
  // Tears down everything destroyed so far, including what that destroys.
  void run_destroys();
  // Destroys every object, kept or not (the app's end).
  void destroy_all();

  // --- frame passes ---
  void set_in_frame(bool in_in_frame) noexcept { in_frame_ = in_in_frame; }
  void run_starts();
  void run_updates();
  void run_late_updates();
  enum class pass { update, late_update };
  // Told by a component type's default update or late update: that type has
  // nothing to do in the pass and is no longer called there.
  void skip_pass(const component& in_component, pass in_pass);

  // --- templates and scenes ---
  int register_template(std::string_view in_path, template_builder in_builder);
  bool has_template(std::string_view in_path) const;
  std::vector<std::string> template_paths() const;
  game_object* instantiate(std::string_view in_path, game_object* in_parent);
  int register_scene(std::string_view in_name, scene_builder in_builder);
  bool has_scene(std::string_view in_name) const;
  // Records the scene to load; 0 for an unknown name (nothing changes).
  int request_scene(std::string_view in_name);
  // Outside a frame and outside any build, teardown or game callback: a load
  // may run at once.
  bool can_load_now() const noexcept;
  // Brackets calls into game code made outside the frame passes (wakes,
  // enables, disables, a routine's first step), so that nothing frees the
  // caller's objects under it.
  void enter_game_code() noexcept { ++game_code_depth_; }
  void leave_game_code() noexcept { --game_code_depth_; }
  bool in_game_code() const noexcept { return game_code_depth_ > 0; }
  // Loads the requested scene, if any; returns its name through the listeners.
  void run_scene_load(const std::function<void(const std::string&)>& in_loaded);
  const std::string& scene_name() const noexcept { return scene_name_; }

 private:
  struct pending_destroy {
    ref<game_object> object;
    ref<component> comp;
  };

  bool held(const game_object& in_object) const noexcept;
  void refresh(game_object& in_object);
  void mark_changes(game_object& in_object);
  void wake(component& in_component);
  void enable(component& in_component);
  void disable(component& in_component);
  void tear_down(game_object& in_object);
  void tear_down(component& in_component);
  void release_torn_down();
  void hold_wakes() noexcept { ++hold_depth_; }
  void release_wakes();
  void load_scene_now(const std::string& in_name);

  routine_scheduler& scheduler_;
  std::vector<std::unique_ptr<game_object>> objects_;  // creation order
  std::vector<game_object*> roots_;
  uint64_t shape_serial_ = 1;
  std::vector<game_object*> changed_;  // the refreshes under way, outermost first (see refresh)
  pass_list updates_;
  pass_list late_updates_;
  std::vector<ref<component>> start_queue_;
  std::vector<pending_destroy> destroy_queue_;
  struct timed_destroy {
    ref<game_object> object;
    double due;
  };
  std::vector<timed_destroy> timed_destroys_;  // in call order
  std::vector<ref<game_object>> held_objects_;
  int hold_depth_ = 0;
  int game_code_depth_ = 0;
  bool in_frame_ = false;
  bool destroying_now_ = false;
  bool any_torn_down_ = false;
  bool loading_ = false;
  std::map<std::string, template_builder, std::less<>> templates_;
  std::map<std::string, scene_builder, std::less<>> scenes_;
  std::string scene_name_;
  std::string requested_scene_;
  bool scene_requested_ = false;
};

}  // namespace engine::detail
