/*
 * On waking, subscribes through add_event, then has engine::push() register the device.
 */
#include "network/fcm_controller.h"

#include "engine/push.h"

namespace ns_platform::fcm {

void fcm_controller::awake() {
  add_event();
  engine::push().register_device();
}

}  // namespace ns_platform::fcm
