/*
 * Routes the subscribe protocol into one shared listener_state. The destructor ends the listener's
 * life itself, which covers a component deleted without on_destroy having run.
 */
#include "frame/component_custom_callback.h"

namespace ns_custom::callback {

ComponentCustomCallback::~ComponentCustomCallback() { state_.end_life(); }

bool ComponentCustomCallback::add_event() { return state_.mark_added(); }

bool ComponentCustomCallback::remove_event() { return state_.mark_removed(); }

void ComponentCustomCallback::dispose() { remove_event(); }

void ComponentCustomCallback::on_destroy() {
  dispose();
  state_.end_life();
}

}  // namespace ns_custom::callback
