#include "network/logout_resets.h"

namespace ns_platform {

logout_resets& logout_resets::instance() {
  static logout_resets resets;
  return resets;
}

int logout_resets::set_reset(int in_owner, std::function<void()> in_reset) {
  if (in_owner < 0 || in_owner >= END) return 0;
  resets_[static_cast<std::size_t>(in_owner)] = std::move(in_reset);
  return 1;
}

bool logout_resets::has_reset(int in_owner) const {
  return in_owner >= 0 && in_owner < END && static_cast<bool>(resets_[static_cast<std::size_t>(in_owner)]);
}

int logout_resets::reset_all() const {
  int ran = 0;
  for (const auto& reset : resets_) {
    if (!reset) continue;
    reset();
    ++ran;
  }
  return ran;
}

}  // namespace ns_platform
