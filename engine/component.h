#pragma once
// engine::component: behaviour attached to a game object. Game components
// derive from it and override the life-cycle calls they need; the engine
// makes every call, in this order for one component:
//   awake       once, when its object is first active in the hierarchy
//               (at once when added to an active object; after the whole
//               template or scene has been built when made by one)
//   on_enable   after awake, and whenever it becomes enabled and active again
//   start       once, in the next start phase, before its first update
//   update      every frame while enabled and active (creation order)
//   late_update every frame after the routines (creation order)
//   on_disable  when it stops being enabled and active (also before destroy)
//   on_destroy  once, at the end of the frame it was destroyed in, if it woke
// A component that never woke (its object was never active) gets neither
// on_disable nor on_destroy. Create components with game_object::add_component.
#include <memory>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"

namespace engine {

class game_object;
namespace detail {
class world;
}

class component : public object {
 public:
  component() = default;
  ~component() override;

  // The object this component is attached to; never null while the component exists.
  game_object* owner() const noexcept { return owner_; }

  bool enabled() const noexcept { return enabled_; }
  // Enables or disables; the change calls on_enable / on_disable when the
  // object is active. Disabling stops the component's routines.
  void set_enabled(bool in_enabled);
  // Enabled, awake (true from awake() on) and its object active in the hierarchy.
  bool is_active_and_enabled() const noexcept;
  // Destroyed this frame (destroy takes effect at the end of the frame).
  bool is_destroying() const noexcept { return destroying_; }

  // Runs the routine's first step now and resumes it in later frames. Refused
  // (an empty handle, the routine not run) when the routine is empty, the
  // component is disabled, its object is not active in the hierarchy, or
  // either is being destroyed. Allowed from awake() on.
  routine_handle start_routine(routine in_routine);
  // Stops one routine of this component and empties the handle; harmless on
  // an empty or ended handle.
  void stop_routine(routine_handle& in_handle);
  // Stops every routine started on this component.
  void stop_all_routines();

  // Lookups on the owner (see game_object for their contracts).
  template <class T>
  T* get_component() const;
  template <class T>
  T* get_component_in_parent(bool in_include_inactive = false) const;
  template <class T>
  T* get_component_in_children(bool in_include_inactive = false) const;

 protected:
  virtual void awake() {}
  virtual void on_enable() {}
  virtual void start() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}

 private:
  friend class game_object;
  friend class detail::world;

  // Overridden by components that need them. The defaults tell the world
  // that this type has nothing to do in that pass, so it is no longer called
  // there; being private, they are reached only through a type that does
  // not override them, never as a derived class's base call.
  virtual void update();
  virtual void late_update();

  game_object* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabled_called_ = false;  // on_enable ran and on_disable has not yet
  bool started_ = false;
  bool start_queued_ = false;
  bool destroying_ = false;
  bool updating_ = false;   // in this frame's update and late update passes
  bool torn_down_ = false;  // on_destroy has run; freed with the next release
  std::vector<std::shared_ptr<detail::routine_state>> routines_;
};

}  // namespace engine

#include "engine/game_object.h"
