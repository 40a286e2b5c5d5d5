#include "frame/component_custom_callback.h"

namespace ns_custom::callback {

ComponentCustomCallback::~ComponentCustomCallback() { life_.end(); }

bool ComponentCustomCallback::add_event() {
  if (did_add_event_) return false;
  did_add_event_ = true;
  return true;
}

bool ComponentCustomCallback::remove_event() {
  if (!did_add_event_) return false;
  did_add_event_ = false;
  subscriptions_.clear();
  return true;
}

void ComponentCustomCallback::dispose() { remove_event(); }

void ComponentCustomCallback::on_destroy() {
  dispose();
  life_.end();
}

}  // namespace ns_custom::callback
