/*
 * Keeps a non-owning pointer to the analytics service in use; null selects a local recorder built
 * on first use.
 */
#include "engine/analytics.h"

namespace engine {
namespace {

analytics* installed = nullptr;

}  // namespace

local_analytics& local_analytics_service() {
  static local_analytics local;
  return local;
}

analytics& analytics_service() { return installed ? *installed : local_analytics_service(); }

void set_analytics_service(analytics* in_service) { installed = in_service; }

}  // namespace engine
