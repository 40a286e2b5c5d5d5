#pragma once
// Base of every plain object that listens to events.
//
// It subscribes to nothing itself: subclasses subscribe in their `add_event`
// override and unsubscribe in `remove_event`, each calling the base first and
// stopping when it returns false, so subscribing twice subscribes once.
// Handlers connected through `listen` are undone by the base's `remove_event`
// and, at the latest, when the object is destroyed. Handlers subscribed with
// `multicast_event::subscribe` are never called once the object is destroyed,
// even by a dispatch under way (its `listener_life()` ends first), but the
// subclass still unsubscribes them in `remove_event`.

#include <memory>
#include <utility>
#include <vector>

#include "frame/disposable_interface.h"
#include "frame/listener_state.h"
#include "frame/multicast_event.h"

namespace ns_custom::callback {

class CustomCallback : public disposable_interface {
 public:
  ~CustomCallback() override;
  CustomCallback(const CustomCallback&) = delete;
  CustomCallback& operator=(const CustomCallback&) = delete;

  // The subclass's one-time set-up.
  virtual void init() = 0;
  // False when already subscribed (nothing changes); otherwise marks the
  // object subscribed and returns true.
  virtual bool add_event();
  // False when not subscribed (nothing changes); otherwise marks the object
  // unsubscribed, undoes every `listen` and returns true.
  virtual bool remove_event();
  // Unsubscribes through `remove_event` (the subclass's override runs).
  void dispose() override;

  bool did_add_event() const { return state_.did_add_event(); }
  const life_token& listener_life() const { return state_.life(); }

 protected:
  // See `make_custom_callback` for construction that ends with `init`.
  CustomCallback() = default;

  // Connects this object's handler and keeps the handle until `remove_event`.
  template <class Event, class T, class M>
  void listen(Event& in_event, T* in_self, M in_method) {
    state_.keep(in_event.connect(in_self, in_method));
  }

 private:
  listener_state state_;
};

// Builds a T and, when `in_is_init` is true, runs its `init` before handing it
// out. A base constructor cannot reach the most derived `init`, so this is the
// constructor argument `in_is_init` of the design; `init` runs after the
// subclass's constructor body.
template <class T, class... Params>
std::unique_ptr<T> make_custom_callback(bool in_is_init, Params&&... in_params) {
  auto obj = std::make_unique<T>(std::forward<Params>(in_params)...);
  if (in_is_init) obj->init();
  return obj;
}

}  // namespace ns_custom::callback
