#include "frame/custom_callback.h"

namespace ns_custom::callback {

CustomCallback::~CustomCallback() {
  // A destroyed listener is never called again, even by a dispatch under way.
  life_.end();
}

bool CustomCallback::add_event() {
  if (did_add_event_) return false;
  did_add_event_ = true;
  return true;
}

bool CustomCallback::remove_event() {
  if (!did_add_event_) return false;
  did_add_event_ = false;
  subscriptions_.clear();
  return true;
}

void CustomCallback::dispose() { remove_event(); }

}  // namespace ns_custom::callback
