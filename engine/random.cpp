#include "engine/random.h"

#include "engine/app.h"

namespace engine {

namespace {

// splitmix64 spreads any seed (0 included) over the generator's state.
uint64_t splitmix64(uint64_t& io_x) noexcept {
  uint64_t z = (io_x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint64_t rotl(uint64_t in_x, int in_k) noexcept { return (in_x << in_k) | (in_x >> (64 - in_k)); }

}  // namespace

void random_source::seed(uint64_t in_seed) noexcept {
  uint64_t x = in_seed;
  state_[0] = splitmix64(x);
  state_[1] = splitmix64(x);
}

// xoroshiro128+, upper 32 bits (its low bits are the weak ones).
uint32_t random_source::next_u32() noexcept {
  const uint64_t s0 = state_[0];
  uint64_t s1 = state_[1];
  const uint64_t result = s0 + s1;
  s1 ^= s0;
  state_[0] = rotl(s0, 24) ^ s1 ^ (s1 << 16);
  state_[1] = rotl(s1, 37);
  return static_cast<uint32_t>(result >> 32);
}

int32_t random_source::range(int32_t in_min, int32_t in_max) noexcept {
  if (in_max <= in_min) return in_min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(in_max) - in_min);
  // Rejection keeps every value equally likely: draws from the incomplete
  // top block of 2^32 values are thrown back.
  const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t draw;
  do {
    draw = next_u32();
  } while (draw >= limit);
  return static_cast<int32_t>(in_min + static_cast<int64_t>(draw % span));
}

float random_source::value() noexcept {
  // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1.
  return static_cast<float>(next_u32() >> 8) / 16777215.0f;
}

float random_source::range(float in_min, float in_max) noexcept {
  const float t = value();
  const float r = in_min + (in_max - in_min) * t;
  // Rounding can step just past an end; clamp into the closed range.
  const float lo = in_min < in_max ? in_min : in_max;
  const float hi = in_min < in_max ? in_max : in_min;
  return r < lo ? lo : (r > hi ? hi : r);
}

random_source& logic_random() noexcept {
  static random_source fallback(1);
  app* a = app::current();
  return a ? a->logic_random() : fallback;
}

random_source& presentation_random() noexcept {
  static random_source fallback(2);
  app* a = app::current();
  return a ? a->presentation_random() : fallback;
}

}  // namespace engine
