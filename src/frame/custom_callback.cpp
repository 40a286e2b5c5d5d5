#include "frame/custom_callback.h"

namespace ns_custom::callback {

CustomCallback::~CustomCallback() {
  // A destroyed listener is never called again, even by a dispatch under way.
  state_.end_life();
}

bool CustomCallback::add_event() { return state_.mark_added(); }

bool CustomCallback::remove_event() { return state_.mark_removed(); }

void CustomCallback::dispose() { remove_event(); }

}  // namespace ns_custom::callback
