/*
 * Keeps one provider pointer per kind in a process-wide table, null until one is installed; the
 * table owns nothing.
 */
#include "engine/rewarded_video.h"

#include <array>

namespace engine {
namespace {

std::array<rewarded_video*, static_cast<size_t>(rewarded_video::kind::END)>& providers() {
  static std::array<rewarded_video*, static_cast<size_t>(rewarded_video::kind::END)> installed{};
  return installed;
}

// END is also the table's size, so it must never index it: for END, the getter answers null and
// the setter does nothing.
bool is_known(rewarded_video::kind in_kind) {
  return in_kind >= rewarded_video::kind::FIRST && in_kind < rewarded_video::kind::END;
}

}  // namespace

rewarded_video* rewarded_video_provider(rewarded_video::kind in_kind) {
  return is_known(in_kind) ? providers()[static_cast<size_t>(in_kind)] : nullptr;
}

void set_rewarded_video_provider(rewarded_video::kind in_kind, rewarded_video* in_provider) {
  if (is_known(in_kind)) providers()[static_cast<size_t>(in_kind)] = in_provider;
}

}  // namespace engine
