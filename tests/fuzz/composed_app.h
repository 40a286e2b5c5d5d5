#pragma once
// The client composed as main composes it (every registration and link),
// without a window or a transport that is polled, for targets that feed
// outside input to the real handlers.
#include <memory>

#include "engine/app.h"
#include "engine/app_services.h"
#include "scene_registration.h"

namespace fuzz_support {

inline std::unique_ptr<engine::app> make_composed_app() {
  engine::app_config config;
  config.services = std::make_unique<engine::local_app_services>();
  auto app = std::make_unique<engine::app>(std::move(config));
  client::register_scenes(*app);
  return app;
}

}  // namespace fuzz_support
