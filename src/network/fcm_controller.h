#pragma once
// ns_platform::fcm::fcm_controller: the push-message component, attached at
// sign-in to the persistent object. This build registers with no push
// service and handles no message (engine::push() does nothing), so its
// subscriptions are empty.
#include <string_view>

#include "frame/component_custom_callback.h"

namespace ns_platform::fcm {

class fcm_controller final : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_platform.fcm.fcm_controller";

  // Nothing to subscribe; 1.
  bool add_event() override { return true; }
  bool remove_event() override { return true; }

 protected:
  void awake() override;
};

}  // namespace ns_platform::fcm
