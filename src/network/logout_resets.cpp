/*
 * Holds the one logout_resets object, built on the first instance() call.
 */
#include "network/logout_resets.h"

namespace ns_platform {

logout_resets& logout_resets::instance() {
  static logout_resets resets;
  return resets;
}

}  // namespace ns_platform
