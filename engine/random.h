#pragma once
// A seedable uniform random source. The sequence depends only on the seed
// (its own generator, no std distributions, whose results differ between
// standard libraries), so a seed replays the same everywhere. The app keeps
// two: the logic source, which decides battles and rolls, and the
// presentation source (sound choice, particle scatter), so turning effects
// off never changes what the logic draws.
#include <cstdint>

namespace engine {

class random_source {
 public:
  explicit random_source(uint64_t in_seed = 1) noexcept { seed(in_seed); }

  // Restarts the sequence of in_seed.
  void seed(uint64_t in_seed) noexcept;
  // The next raw 32 bits.
  uint32_t next_u32() noexcept;
  // An integer in [in_min, in_max); in_min when the range is empty (in_max <= in_min).
  int32_t range(int32_t in_min, int32_t in_max) noexcept;
  // A float in [in_min, in_max], both ends included; either order of the ends.
  float range(float in_min, float in_max) noexcept;
  // A float in [0, 1], both ends included.
  float value() noexcept;

 private:
  uint64_t state_[2] = {};
};

// The current app's sources; without an app, process-wide fallbacks.
random_source& logic_random() noexcept;
random_source& presentation_random() noexcept;

}  // namespace engine
