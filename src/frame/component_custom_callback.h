#pragma once
// Base of every engine component that listens to events: the same flag,
// `add_event` / `remove_event` protocol and `listen` handles as CustomCallback.
// When the engine destroys the component it disposes itself (`on_destroy`), so
// a destroyed component never stays subscribed, and from then on no dispatch
// calls it, not even one under way. Subclasses that override `on_destroy`
// call this base's `on_destroy`.

#include <vector>

#include "engine/component.h"
#include "frame/disposable_interface.h"
#include "frame/listener_state.h"
#include "frame/multicast_event.h"

namespace ns_custom::callback {

class ComponentCustomCallback : public engine::component, public disposable_interface {
 public:
  ~ComponentCustomCallback() override;

  // False when already subscribed; otherwise marks the object subscribed, true.
  virtual bool add_event();
  // False when not subscribed; otherwise marks it unsubscribed, undoes every
  // `listen` and returns true.
  virtual bool remove_event();
  // Unsubscribes through `remove_event` (the subclass's override runs).
  void dispose() override;

  bool did_add_event() const { return state_.did_add_event(); }
  const life_token& listener_life() const { return state_.life(); }

 protected:
  ComponentCustomCallback() = default;

  // Disposes, then ends the listener's life.
  void on_destroy() override;

  // Connects this object's handler and keeps the handle until `remove_event`.
  template <class Event, class T, class M>
  void listen(Event& in_event, T* in_self, M in_method) {
    state_.keep(in_event.connect(in_self, in_method));
  }

 private:
  listener_state state_;
};

}  // namespace ns_custom::callback
