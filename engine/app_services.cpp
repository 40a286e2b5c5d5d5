/*
 * Names the operating system at compile time and hands callers the current app's services, or one
 * shared fallback without an app.
 */
#include "engine/app_services.h"

#include "engine/app.h"

namespace engine {

local_app_services::local_app_services() {
#if defined(_WIN32)
  os_name_ = "Windows";
#elif defined(__APPLE__)
  os_name_ = "macOS";
#else
  os_name_ = "Linux";
#endif
}

app_services& services() noexcept {
  static local_app_services fallback;
  app* a = app::current();
  return a ? a->services() : fallback;
}

}  // namespace engine
